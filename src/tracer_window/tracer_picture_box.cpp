#include "tracer_window/tracer_picture_box.h"

#include <cstdlib>

namespace morvane {

void TracerPictureBox::SetPicture(TracedPicture picture) {
  image_ = PictureBoxImage(std::move(picture), image_.Background());
  Changed();
}

// The background shows in the extra columns and rows; the edges stay drawn
// over it, so a trace started again reads them like the picture.
void TracerPictureBox::SetBackgroundColour(Colour colour) {
  if (colour == image_.Background()) return;
  image_.SetBackground(colour);
  Changed();
}

void TracerPictureBox::SetVisible(bool visible) {
  visible_ = visible;
  Changed();
}

void TracerPictureBox::SetPointer(PictureBoxPointer pointer) {
  pointer_ = pointer;
  Changed();
}

void TracerPictureBox::SetPreview(const PreviewRectangle& preview) {
  preview_ = preview;
  Changed();
}

void TracerPictureBox::HidePreview() {
  preview_.Visible = false;
  Changed();
}

void TracerPictureBox::DrawEdge(GridPoint from, GridPoint to, Colour colour) {
  DrawLine(from, to, colour);
  Changed();
}

void TracerPictureBox::DrawBoxOutline(GridPoint topLeft, GridPoint bottomRight, Colour colour) {
  DrawBox(topLeft, bottomRight, colour);
  Changed();
}

void TracerPictureBox::ClearEdges() {
  image_.ClearPaint();
  Changed();
}

// The pixels the window system's line gives: step i of the major axis lies
// floor((2 i minor + major) / (2 major)) along the minor one. Both ends
// belong to the edge: they are polygon vertices.
void TracerPictureBox::DrawLine(GridPoint from, GridPoint to, Colour colour) {
  const int dx = to.X - from.X;
  const int dy = to.Y - from.Y;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int major = xMajor ? std::abs(dx) : std::abs(dy);
  const int minor = xMajor ? std::abs(dy) : std::abs(dx);
  const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  for (int step = 0; step < major; ++step) {
    const int along = majorStep * step;
    const int across = minorStep * static_cast<int>((2LL * step * minor + major) / (2LL * major));
    image_.Paint(from.X + (xMajor ? along : across), from.Y + (xMajor ? across : along), colour);
  }
  image_.Paint(to.X, to.Y, colour);
}

// The outline of the cells from topLeft to bottomRight, both included.
void TracerPictureBox::DrawBox(GridPoint topLeft, GridPoint bottomRight, Colour colour) {
  for (int x = topLeft.X; x <= bottomRight.X; ++x) {
    image_.Paint(x, topLeft.Y, colour);
    image_.Paint(x, bottomRight.Y, colour);
  }
  for (int y = topLeft.Y; y <= bottomRight.Y; ++y) {
    image_.Paint(topLeft.X, y, colour);
    image_.Paint(bottomRight.X, y, colour);
  }
}

void TracerPictureBox::Changed() {
  if (observer_) observer_();
}

}  // namespace morvane
