// TracerPictureBox: the tracer's picture box: the picture being traced, the
// background colour around it and the traced edges drawn over both.
#pragma once

#include <functional>
#include <vector>

#include "tracer/picture_box_image.h"
#include "tracer/grid_point.h"
#include "tracer_window/tracer_window.h"

namespace morvane {

// The rectangle dragged out over the picture box, in its pixels.
struct PreviewRectangle {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  bool Visible = false;
};

class TracerPictureBox {
 public:
  // Called after every change, so the window can repaint.
  void SetObserver(std::function<void()> observer) { observer_ = std::move(observer); }

  // The box takes the picture's size plus two columns on the right and two
  // rows at the bottom, which show the background colour and are traced too.
  // The edges drawn so far are cleared.
  void SetPicture(TracedPicture picture);
  const TracedPicture& Picture() const { return image_.Picture(); }
  void SetBackgroundColour(Colour colour);
  Colour BackgroundColour() const { return image_.Background(); }
  // Inner size in pixels.
  int InnerWidth() const { return image_.Width(); }
  int InnerHeight() const { return image_.Height(); }
  // What the box shows: picture, background and edges. Precondition for
  // PixelColour: x, y inside the box.
  const PictureBoxImage& Image() const { return image_; }
  Colour PixelColour(int x, int y) const { return image_.Pixel(x, y); }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  PictureBoxPointer Pointer() const { return pointer_; }
  void SetPointer(PictureBoxPointer pointer);
  const PreviewRectangle& Preview() const { return preview_; }
  void SetPreview(const PreviewRectangle& preview);
  void HidePreview();

  // The traced edges over the picture.
  void DrawEdge(GridPoint from, GridPoint to, Colour colour);
  // The outline of the cells from topLeft to bottomRight, both included.
  void DrawBoxOutline(GridPoint topLeft, GridPoint bottomRight, Colour colour);
  void ClearEdges();

 private:
  void DrawLine(GridPoint from, GridPoint to, Colour colour);
  void DrawBox(GridPoint topLeft, GridPoint bottomRight, Colour colour);
  void Changed();

  // The picture, its background and the edges painted over them.
  PictureBoxImage image_;
  bool visible_ = false;
  PictureBoxPointer pointer_ = PictureBoxPointer::UpArrow;
  PreviewRectangle preview_;
  std::function<void()> observer_;
};

}  // namespace morvane
