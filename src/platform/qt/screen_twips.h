// Twips on the screen: how many a pixel holds, and rectangles laid out in
// twips placed in pixels.
#pragma once

#include <QRect>

class QWidget;

namespace morvane {

struct ScreenTwips {
  int x = 15;
  int y = 15;
};

// The twips per pixel of the screen the widget is on, or of the primary
// screen without one: 1440 divided by the logical dots per inch, rounded.
ScreenTwips TwipsPerPixelOf(const QWidget* widget);

// A rectangle given in twips, in whole pixels of that screen, each length
// first multiplied by scale.
QRect PixelRectOf(QRect twipsRect, ScreenTwips twips, double scale = 1);

}  // namespace morvane
