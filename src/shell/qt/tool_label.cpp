#include "shell/qt/tool_label.h"

#include <QPainter>

namespace morvane {
namespace {

constexpr int kPictureSize = 16;
constexpr int kPictureGap = 4;

}  // namespace

ToolLabel::ToolLabel(QWidget* parent) : QLabel(parent) {
  // Room for the picture stays even while the caption is empty, so the
  // toolbar does not jump as the pointer enters and leaves the area.
  setMinimumWidth(kPictureSize + kPictureGap);
}

void ToolLabel::SetPicture(const QIcon& picture) {
  picture_ = picture;
  // The caption starts after the picture.
  setContentsMargins(picture_.isNull() ? 0 : kPictureSize + kPictureGap, 0, 0, 0);
  update();
}

void ToolLabel::ReserveWidthFor(const QString& widestCaption) {
  setFixedWidth(kPictureSize + kPictureGap + fontMetrics().horizontalAdvance(widestCaption) +
                2 * margin() + 2);
}

void ToolLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (picture_.isNull()) return;
  QPainter painter(this);
  const QRect box(0, (height() - kPictureSize) / 2, kPictureSize, kPictureSize);
  picture_.paint(&painter, box, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

}  // namespace morvane
