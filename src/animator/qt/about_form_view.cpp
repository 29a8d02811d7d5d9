/*
 * Shows the frmAbout animation as a borderless window. Every background picture is painted once in
 * the constructor, one per picture number. A timer then calls Tick, which takes the next frame
 * from frmAbout, keeps its picture number and applies its outline as the window mask; paintEvent
 * draws that picture clipped to the outline. Control places are given in twips and turned into
 * pixels with the owner's screen scale. A press on the link label opens the product page, and a
 * press anywhere else drags the window.
 */
#include "animator/qt/about_form_view.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "animator/ostrane_texts.h"
#include "platform/qt/desktop_shell_qt.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/region_qt.h"
#include "shapefiles/region_block_format.h"
#include "shell/open_link.h"

namespace morvane {
namespace {

// The box is square; its side in twips is turned into pixels once, in the constructor.
constexpr int kBoxTwips = 3000;

// Blends each channel linearly and gives an opaque colour: share 0 gives from, 1 gives to. For
// example, red 255 to 215 at share 0.5 gives 235.
QColor Blend(const QColor& from, const QColor& to, double share) {
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// Background picture number picture of the swing: a glow that cools from gold
// to sky blue and ripples that spread as the outline opens into its circle.
QPixmap AboutBackground(int picture, QSize size) {
  // share runs from 0 for picture 1 to 1 for the last picture; with five pictures, picture 3 gives
  // share 0.5.
  const double share = static_cast<double>(picture - 1) / (kAboutPictureCount - 1);
  QPixmap pixmap(size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size.width() / 2.0, size.height() / 2.0);
  // The gradient reaches 1.1 times half the larger side; past that point, toward the corners, it
  // keeps its end colour.
  const double radius = std::max(size.width(), size.height()) / 2.0;
  QRadialGradient glow(centre, radius * 1.1);
  glow.setColorAt(0, Blend(QColor(255, 244, 205), QColor(215, 235, 255), share));
  glow.setColorAt(0.55, Blend(QColor(240, 190, 110), QColor(140, 180, 235), share));
  glow.setColorAt(1, Blend(QColor(120, 50, 30), QColor(40, 60, 140), share));
  painter.fillRect(QRect(QPoint(0, 0), size), glow);
  // The ring pen's width scales with the box, at one fortieth of the radius.
  painter.setPen(QPen(QColor(255, 255, 255, 70), radius / 40));
  painter.setBrush(Qt::NoBrush);
  for (int ring = 0; ring < 5; ++ring) {
    // Rings are radius/4.5 apart and all shift outward by share of one spacing. Ring 0 starts as a
    // point at share 0, and ring 4 reaches about 1.11 times the radius at share 1.
    const double ringRadius = (ring + share) * radius / 4.5;
    painter.drawEllipse(centre, ringRadius, ringRadius);
  }
  return pixmap;
}

enum class TextStyle { Plain, Italic, Underlined };

// The about box's texts are all bold Verdana.
QFont VerdanaFont(double points, TextStyle style) {
  QFont font(QStringLiteral("Verdana"));
  font.setPointSizeF(points);
  font.setBold(true);
  font.setItalic(style == TextStyle::Italic);
  font.setUnderline(style == TextStyle::Underlined);
  return font;
}

}  // namespace

// twips_ is declared before about_, so it is set first and frmAbout is built with this screen's
// scale.
frmAboutView::frmAboutView(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      twips_(TwipsPerPixelOf(owner)),
      about_(twips_.x, twips_.y) {
  setWindowTitle(ToQString(kAboutCaption));
  // Together with the mask, this leaves nothing drawn outside the outline.
  setAttribute(Qt::WA_TranslucentBackground);
  const QRect box = PixelRectOf(QRect(0, 0, kBoxTwips, kBoxTwips), twips_);
  setFixedSize(box.size());
  // Picture numbers 1 to kAboutPictureCount map to indexes 0 to count−1, as paintEvent uses them.
  for (int picture = 1; picture <= kAboutPictureCount; ++picture)
    backgrounds_[picture - 1] = AboutBackground(picture, box.size());
  AddControls();
  // The first outline is applied before the first tick, so even the first paint is clipped.
  ApplyOutline(about_.LoadOutline());
  // Centring uses rect(), so it must come after setFixedSize.
  CentreOnOwner();
  timer_ = new QTimer(this);
  timer_->setInterval(kAboutTickMilliseconds);
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
  timer_->start();
}

void frmAboutView::AddControls() {
  const auto place = [this](QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(PixelRectOf(QRect(left, top, width, height), twips_));
  };
  const auto label = [this](const QString& text, const QFont& font, const QColor& colour) {
    auto* control = new QLabel(text, this);
    control->setAlignment(Qt::AlignCenter);
    control->setFont(font);
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
    return control;
  };
  const QFont title = VerdanaFont(12, TextStyle::Italic);
  // Children created later are drawn above earlier siblings, so this order of the two title labels
  // puts the red one on top.
  place(label(ToQString(kOstraneTitle), title, Qt::black), 60, 1380, 2895, 375);
  // The red title lies over its black twin, 10 twips up and left.
  place(label(ToQString(kOstraneTitle), title, Qt::red), 50, 1370, 2895, 375);
  place(label(ToQString(AboutVersionText(kOstraneMajorVersion, kOstraneMinorVersion)),
              VerdanaFont(8.25, TextStyle::Plain), Qt::black),
        60, 1020, 2850, 195);
  // The link takes the palette's highlight colour; its presses are caught by eventFilter instead
  // of the label.
  link_ = label(ToQString(kProductPageAddress), VerdanaFont(8.25, TextStyle::Underlined),
                palette().color(QPalette::Highlight));
  link_->setCursor(Qt::PointingHandCursor);
  link_->installEventFilter(this);
  place(link_, 60, 1740, 2835, 195);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  place(ok, 1080, 2280, 795, 315);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAboutView::Tick() {
  // frmAbout advances one step; picture_ is read by the next paint, which ApplyOutline's update()
  // requests.
  frmAbout::Frame frame = about_.Tick();
  picture_ = frame.Picture;
  ApplyOutline(frame.Outline);
}

void frmAboutView::ApplyOutline(const Region& outline) {
  outline_ = ToQRegion(outline);
  setMask(outline_);
  update();
}

void frmAboutView::CentreOnOwner() {
  QRect around;
  // Centres over the owner's top-level window frame; with no owner it uses the primary screen's
  // free area.
  if (parentWidget()) {
    around = parentWidget()->window()->frameGeometry();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    around = screen->availableGeometry();
  }
  move(around.center() - rect().center());
}

void frmAboutView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setClipRegion(outline_);
  // picture_ starts at 1 and is only set from frames, so index picture_ − 1 stays inside
  // backgrounds_.
  painter.drawPixmap(0, 0, backgrounds_[picture_ - 1]);
}

void frmAboutView::mousePressEvent(QMouseEvent* event) {
  // A borderless box: a press anywhere drags it as its caption would.
  if (event->button() == Qt::LeftButton && windowHandle()) windowHandle()->startSystemMove();
}

bool frmAboutView::eventFilter(QObject* watched, QEvent* event) {
  // The press is consumed whether or not the link opens; a failure is shown as a warning carrying
  // the shell's message.
  if (watched == link_ && event->type() == QEvent::MouseButtonPress) {
    QtDesktopShell shell;
    const Status opened = OpenLink(shell, kProductPageAddress);
    if (!opened) QMessageBox::warning(this, ToQString(kOstraneTitle), ToQString(opened.message()));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace morvane
