/*
 * Rebuilds the persistent image from the background colour and picture; ClearBackground leaves the
 * image alone, which shows the change only after ClearImage.
 */
#include "display/drawing_area.h"

namespace morvane {

void DrawingArea::ClearImage() {
  PersistentImage.Resize(InnerWidth, InnerHeight, BackgroundColour);
  if (BackgroundPicture) PersistentImage.DrawPicture(*BackgroundPicture);
}

void DrawingArea::ClearBackground() {
  BackgroundPicture.reset();
  BackgroundColour = kButtonFaceColour;
}

}  // namespace morvane
