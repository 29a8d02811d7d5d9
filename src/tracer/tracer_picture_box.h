// TracerPictureBox: the tracer's picture box: the picture being traced, the
// background colour around it and the traced edges drawn over both.
#pragma once

#include <functional>
#include <vector>

#include "display/raster.h"
#include "tracer/tracer_ports.h"
#include "tracer/tracer_window.h"

namespace morvane {

// The rectangle dragged out over the picture box, in its pixels.
struct PreviewRectangle {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  bool Visible = false;
};

class TracerPictureBox : public TraceCanvas {
 public:
  // Called after every change, so the window can repaint.
  void SetObserver(std::function<void()> observer) { observer_ = std::move(observer); }

  // The box takes the picture's size plus two columns on the right and two
  // rows at the bottom, which show the background colour and are traced too.
  // The edges drawn so far are cleared.
  void SetPicture(Raster picture);
  const Raster& Picture() const { return picture_; }
  void SetBackgroundColour(Colour colour);
  Colour BackgroundColour() const { return background_; }
  // Inner size in pixels.
  int InnerWidth() const { return image_.Width(); }
  int InnerHeight() const { return image_.Height(); }
  // What the box shows: picture, background and edges. Precondition for
  // PixelColour: x, y inside the box.
  const Raster& Image() const { return image_; }
  Colour PixelColour(int x, int y) const { return image_.Pixel(x, y); }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  PictureBoxPointer Pointer() const { return pointer_; }
  void SetPointer(PictureBoxPointer pointer);
  const PreviewRectangle& Preview() const { return preview_; }
  void SetPreview(const PreviewRectangle& preview);
  void HidePreview();

  // TraceCanvas.
  void DrawEdge(GridPoint from, GridPoint to, Colour colour) override;
  void DrawBoxOutline(GridPoint topLeft, GridPoint bottomRight, Colour colour) override;
  void ClearEdges() override;

 private:
  // A line, or the outline of a box, as it was drawn.
  struct Figure {
    GridPoint from;
    GridPoint to;
    Colour colour;
    bool box;
  };
  void Draw(const Figure& figure);
  void Compose();
  void Changed();

  Raster picture_;
  Colour background_ = 0;
  std::vector<Figure> figures_;
  Raster image_{2, 2, 0};
  bool visible_ = false;
  PictureBoxPointer pointer_ = PictureBoxPointer::UpArrow;
  PreviewRectangle preview_;
  std::function<void()> observer_;
};

}  // namespace morvane
