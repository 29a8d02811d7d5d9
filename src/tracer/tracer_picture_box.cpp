#include "tracer/tracer_picture_box.h"

#include "tracer/picture_box_image.h"

namespace morvane {

void TracerPictureBox::SetPicture(Raster picture) {
  picture_ = std::move(picture);
  figures_.clear();
  Compose();
}

// The background shows in the extra columns and rows; the edges stay drawn
// over it, so a trace started again reads them like the picture.
void TracerPictureBox::SetBackgroundColour(Colour colour) {
  if (colour == background_) return;
  background_ = colour;
  Compose();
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
  figures_.push_back({from, to, colour, false});
  Draw(figures_.back());
  Changed();
}

void TracerPictureBox::DrawBoxOutline(GridPoint topLeft, GridPoint bottomRight, Colour colour) {
  figures_.push_back({topLeft, bottomRight, colour, true});
  Draw(figures_.back());
  Changed();
}

void TracerPictureBox::ClearEdges() {
  figures_.clear();
  Compose();
}

void TracerPictureBox::Draw(const Figure& figure) {
  const Pen pen{figure.colour};
  if (figure.box) {
    image_.DrawBox(figure.from.X, figure.from.Y, figure.to.X + 1, figure.to.Y + 1, pen);
    return;
  }
  // Both ends belong to the edge: they are polygon vertices.
  image_.DrawLine(figure.from.X, figure.from.Y, figure.to.X, figure.to.Y, pen);
  image_.SetPixel(figure.to.X, figure.to.Y, figure.colour);
}

void TracerPictureBox::Compose() {
  image_ = PictureBoxImage(picture_, background_);
  for (const Figure& figure : figures_) Draw(figure);
  Changed();
}

void TracerPictureBox::Changed() {
  if (observer_) observer_();
}

}  // namespace morvane
