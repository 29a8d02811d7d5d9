#include "shell/qt/colour_swatch.h"

#include <QPixmap>
#include <QScreen>

#include "platform/qt/raster_image.h"

namespace morvane {

namespace {
constexpr int kSwatchWidth = 48;
constexpr int kSwatchHeight = 16;
}  // namespace

ColourSwatch::ColourSwatch(QWidget* parent) : QPushButton(parent) {
  setIconSize(QSize(kSwatchWidth, kSwatchHeight));
  setAutoDefault(false);
}

void ColourSwatch::ShowColour(Colour colour) {
  QPixmap face(kSwatchWidth, kSwatchHeight);
  face.fill(QColor(ToQtColour(colour)));
  setIcon(QIcon(face));
}

void CenterOnScreen(QWidget& window) {
  window.adjustSize();
  if (const QScreen* screen = window.screen()) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
  }
}

}  // namespace morvane
