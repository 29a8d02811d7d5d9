/*
 * A button that shows a colour as a 48 by 16 pixel icon filled with it; each ShowColour call
 * replaces the icon.
 */
#include "shell/qt/colour_swatch.h"

#include <QPixmap>

#include "platform/qt/raster_image.h"

namespace morvane {

namespace {
constexpr int kSwatchWidth = 48;
constexpr int kSwatchHeight = 16;
}  // namespace

ColourSwatch::ColourSwatch(QWidget* parent) : QPushButton(parent) {
  setIconSize(QSize(kSwatchWidth, kSwatchHeight));
  // Auto-default is off, so Enter in the dialog presses the dialog's default button, not the
  // swatch.
  setAutoDefault(false);
}

void ColourSwatch::ShowColour(Colour colour) {
  QPixmap face(kSwatchWidth, kSwatchHeight);
  face.fill(QColor(ToQtColour(colour)));
  setIcon(QIcon(face));
}

}  // namespace morvane
