// FocusAfterDialogs: gives the keyboard back to the window a modal dialog
// came from once it closes. Without a window manager nobody else does, and
// Alt+F or the shortcuts would do nothing until the user clicks.
#pragma once

#include <QObject>

class QWidget;

namespace morvane {

class FocusAfterDialogs : public QObject {
 public:
  // Watches every dialog of the application; owner is activated when a
  // modal dialog without a window of its own to return to closes.
  explicit FocusAfterDialogs(QWidget& owner);
  ~FocusAfterDialogs() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& owner_;
};

}  // namespace morvane
