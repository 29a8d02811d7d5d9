/*
 * Works out twips per pixel from a widget's logical DPI, or the primary screen's, and scales
 * rectangles given in twips into whole pixels with it.
 */
#include "platform/qt/screen_twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

constexpr double kTwipsPerInch = 1440;

int TwipsPerPixel(double dotsPerInch) {
  if (dotsPerInch <= 0) return ScreenTwips{}.x;
  // At 96 dpi, 1440/96 gives 15; at 144 dpi it gives 10. The floor of 1 keeps Pixels from dividing
  // by zero above 2880 dpi.
  return std::max(1, static_cast<int>(std::lround(kTwipsPerInch / dotsPerInch)));
}

int Pixels(int twips, int twipsPerPixel, double scale) {
  return static_cast<int>(std::lround(twips * scale / twipsPerPixel));
}

}  // namespace

ScreenTwips TwipsPerPixelOf(const QWidget* widget) {
  if (widget) return {TwipsPerPixel(widget->logicalDpiX()), TwipsPerPixel(widget->logicalDpiY())};
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without any screen, both axes keep the default of 15.
  if (!screen) return {};
  return {TwipsPerPixel(screen->logicalDotsPerInchX()),
          TwipsPerPixel(screen->logicalDotsPerInchY())};
}

QRect PixelRectOf(QRect twipsRect, ScreenTwips twips, double scale) {
  return QRect(Pixels(twipsRect.x(), twips.x, scale), Pixels(twipsRect.y(), twips.y, scale),
               Pixels(twipsRect.width(), twips.x, scale),
               Pixels(twipsRect.height(), twips.y, scale));
}

}  // namespace morvane
