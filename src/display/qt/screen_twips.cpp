/*
 * Converts twips to screen pixels: each axis's logical DPI, from the widget or else the primary
 * screen, gives whole twips per pixel, and rectangle values in twips are divided by that and
 * rounded to the nearest pixel.
 */
#include "display/qt/screen_twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

constexpr double kTwipsPerInch = 1440;

// At 96 dpi this is 1440 / 96 = 15; the floor of 1 keeps Pixels from dividing by zero at very high
// DPI.
int TwipsPerPixel(double dotsPerInch) {
  if (dotsPerInch <= 0) return ScreenTwips{}.x;
  return std::max(1, static_cast<int>(std::lround(kTwipsPerInch / dotsPerInch)));
}

int Pixels(int twips, int twipsPerPixel) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPerPixel));
}

}  // namespace

ScreenTwips TwipsPerPixelOf(const QWidget* widget) {
  if (widget) return {TwipsPerPixel(widget->logicalDpiX()), TwipsPerPixel(widget->logicalDpiY())};
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With neither widget nor screen, the default ScreenTwips is returned.
  if (!screen) return {};
  return {TwipsPerPixel(screen->logicalDotsPerInchX()),
          TwipsPerPixel(screen->logicalDotsPerInchY())};
}

QRect PixelRectOf(int left, int top, int width, int height, ScreenTwips twips) {
  return QRect(Pixels(left, twips.x), Pixels(top, twips.y), Pixels(width, twips.x),
               Pixels(height, twips.y));
}

}  // namespace morvane
