// ToolLabel: a toolbar's display-only tool: its caption with its picture
// beside it, as the coordinate read-out shows them.
#pragma once

#include <QIcon>
#include <QLabel>

namespace morvane {

class ToolLabel : public QLabel {
 public:
  explicit ToolLabel(QWidget* parent = nullptr);

  // The picture left of the caption; an empty icon shows the caption alone.
  void SetPicture(const QIcon& picture);
  const QIcon& Picture() const { return picture_; }
  // A fixed width that holds the picture and the widest caption to come,
  // so the tools beside it never move as the caption changes.
  void ReserveWidthFor(const QString& widestCaption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QIcon picture_;
};

}  // namespace morvane
