// ColourSwatch: a button that shows a colour and, when clicked, asks its
// dialog's model for a new one.
#pragma once

#include <QPushButton>

#include "display/raster.h"

namespace morvane {

class ColourSwatch : public QPushButton {
 public:
  explicit ColourSwatch(QWidget* parent = nullptr);
  void ShowColour(Colour colour);
};

}  // namespace morvane
