/*
 * Draws the about box and passes time and pointer input to its AboutForm. A timer ticks the form
 * and repaints the strip. Mouse moves report either an offset inside the strip or box coordinates,
 * and clicks let the form open a link through the desktop shell. The credits are drawn once into
 * an image CreditsWidth wide, and the form's picture positions say where copies of it land inside
 * the strip. The form's link caption and link state drive a label and the cursor.
 */
#include "shell/qt/about_form_view.h"

#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include "document/document_commands.h"
#include "platform/qt/qt_text.h"
#include "shapefiles/region_block_format.h"
#include "shell/qt/center_on_screen.h"

namespace morvane {
namespace {

// The credits strip along the bottom of the box, in its pixels.
const QRect kStrip(8, 134, 252, 16);
// The strip moves about sixty pixels a second.
constexpr int kTickMilliseconds = 15;

QImage CreditsPicture(const QFont& font) {
  QImage picture(CreditsWidth(), kStrip.height(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setFont(font);
  painter.setPen(Qt::darkBlue);
  for (const CreditEntry& entry : Credits()) {
    // From and To are inclusive pixel columns of the picture, so From 0 and To 99 give a 100-pixel
    // cell.
    const QRect place(entry.From, 0, entry.To - entry.From + 1, kStrip.height());
    painter.drawText(place, Qt::AlignCenter, ToQString(entry.Text));
  }
  return picture;
}

// An envelope and a house, the two link areas' pictures.
void PaintLinkPictures(QPainter& painter) {
  painter.setPen(QPen(Qt::darkBlue, 1));
  painter.setBrush(Qt::NoBrush);
  const QRect envelope(30, 108, 21, 15);
  painter.drawRect(envelope);
  painter.drawLine(envelope.topLeft(), envelope.center());
  painter.drawLine(envelope.topRight(), envelope.center());
  const QPolygon roof({QPoint(219, 116), QPoint(229, 106), QPoint(239, 116)});
  painter.drawPolyline(roof);
  painter.drawRect(221, 116, 16, 9);
}

}  // namespace

AboutFormView::AboutFormView(DesktopShell& shell, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), shell_(shell), form_(kStrip.width()) {
  setFixedSize(kAboutWidth, kAboutHeight);
  // Tracking delivers mouse moves with no button held, which hover highlighting needs.
  setMouseTracking(true);
  credits_ = CreditsPicture(font());
  auto* version = new QLabel(
      ToQString(EditorVersionText(kProgramMajorVersion, kProgramMinorVersion)), this);
  version->setObjectName("VersionLabel");
  version->setGeometry(16, 62, 236, 18);
  version->setAlignment(Qt::AlignCenter);
  linkLabel_ = new QLabel(this);
  linkLabel_->setObjectName("LinkLabel");
  linkLabel_->setGeometry(56, 108, 158, 16);
  linkLabel_->setAlignment(Qt::AlignCenter);
  linkLabel_->hide();
  // Both labels let the mouse through, so moves and presses over them still reach the dialog's
  // handlers.
  for (QLabel* label : {version, linkLabel_}) label->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(&ticks_, &QTimer::timeout, this, [this] {
    form_.Tick();
    // Only the strip's rectangle is repainted on each tick.
    update(kStrip);
  });
  ticks_.start(kTickMilliseconds);
  CenterOnScreen(*this);
}

void AboutFormView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(236, 240, 248));
  painter.setPen(Qt::darkGray);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont title = font();
  title.setPointSizeF(title.pointSizeF() * 2);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(Qt::darkBlue);
  painter.drawText(QRect(0, 14, width(), 44), Qt::AlignCenter, ToQString(kProgramTitle));
  PaintLinkPictures(painter);
  PaintStrip(painter);
}

void AboutFormView::PaintStrip(QPainter& painter) {
  // Saving and restoring keeps the clip and composition mode from reaching any painting done after
  // the strip.
  painter.save();
  painter.setClipRect(kStrip);
  painter.fillRect(kStrip, Qt::white);
  // Drawing the picture at every position lets the end of one copy and the start of the next share
  // the strip as it wraps.
  for (int position : form_.PicturePositions()) {
    painter.drawImage(kStrip.left() + position, kStrip.top(), credits_);
  }
  if (const std::optional<size_t> entry = form_.HighlightedEntry()) {
    const CreditEntry& credit = Credits()[*entry];
    // The highlight ANDs a light yellow over the entry, as a marker pen would.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    // The highlight is drawn over the entry's columns in each copy of the picture.
    for (int position : form_.PicturePositions()) {
      painter.fillRect(kStrip.left() + position + credit.From, kStrip.top(),
                       credit.To - credit.From + 1, kStrip.height(), QColor(255, 255, 160));
    }
  }
  painter.restore();
}

void AboutFormView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (kStrip.contains(at)) {
    // Inside the strip the form gets the x offset from the strip's left edge; anywhere else it
    // gets box coordinates.
    form_.PointerOverStrip(at.x() - kStrip.left());
  } else {
    form_.PointerOverBox(at.x(), at.y());
  }
  ShowLinkState();
}

void AboutFormView::mousePressEvent(QMouseEvent*) {
  // Starts as success, so no warning appears unless the form reports a failed link.
  Status opened = Status::Ok();
  // True means the click closes the box; otherwise opened may carry a link failure.
  if (form_.Click(shell_, opened)) {
    accept();
    return;
  }
  if (!opened) QMessageBox::warning(this, ToQString(kProgramTitle), ToQString(opened.message()));
}

void AboutFormView::ShowLinkState() {
  linkLabel_->setText(ToQString(form_.LinkCaption()));
  linkLabel_->setVisible(form_.LinkShown());
  setCursor(form_.LinkShown() ? Qt::PointingHandCursor : Qt::ArrowCursor);
  // The strip is repainted because the highlighted entry may have changed with the pointer.
  update(kStrip);
}

}  // namespace morvane
