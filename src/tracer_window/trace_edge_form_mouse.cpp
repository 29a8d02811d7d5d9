// The picture box's mouse: dragging out the area to trace in area mode
// ("SetArea" checked), picking the chosen colour otherwise.
#include <algorithm>
#include <cmath>

#include "support/number_text.h"
#include "tracer_window/trace_edge_form.h"

namespace morvane {
namespace {

// The value is rounded to the nearest integer, with ties to even in the default rounding mode,
// then clamped so the cast cannot overflow. For example, 12.5 gives 12 and 40000.3 gives 32767.
int16_t RoundedPixel(double position) {
  return static_cast<int16_t>(std::clamp(std::nearbyint(position), -32768.0, 32767.0));
}

}  // namespace

void TraceEdgeForm::MouseDown(const PointerEvent& event) {
  // Set Area's enabled state gates all three mouse handlers, so the box ignores the mouse during a
  // trace and while the options frame shows.
  if (!bar_.Enabled(TracerKeyOf(TracerCommandId::SetArea))) return;
  if (!areaMode_) return;
  // Only a left press starts a drag; a press during a drag is ignored.
  if (event.Button != MouseButton::Left || areaDragging_) return;
  areaStartX_ = RoundedPixel(event.X);
  areaStartY_ = RoundedPixel(event.Y);
  // The preview starts with zero size at the unrounded pointer position.
  box_.SetPreview({event.X, event.Y, 0, 0, true});
  areaDragging_ = true;
}

void TraceEdgeForm::MouseMove(const PointerEvent& event) {
  if (!bar_.Enabled(TracerKeyOf(TracerCommandId::SetArea))) return;
  if (areaMode_) {
    if (areaDragging_) DragArea(event);
    return;
  }
  FollowPointer(event);
}

void TraceEdgeForm::MouseUp(const PointerEvent& event) {
  if (!bar_.Enabled(TracerKeyOf(TracerCommandId::SetArea))) return;
  if (areaMode_) {
    // Any release in area mode ends the drag and sets the area from the last preview, even without
    // a drag.
    areaDragging_ = false;
    SetMouseCaptured(false);
    const PreviewRectangle& preview = box_.Preview();
    engine_.SetAreaFromPreview(preview.Left, preview.Top, preview.Width, preview.Height);
    return;
  }
  // The position is clamped to the last pixel, so a release past the edge picks the border pixel.
  // For example, with a width of 100, x 100.7 gives 99.
  if (box_.InnerWidth() <= 0 || box_.InnerHeight() <= 0) return;
  const double x = std::clamp(event.X, 0.0, static_cast<double>(box_.InnerWidth() - 1));
  const double y = std::clamp(event.Y, 0.0, static_cast<double>(box_.InnerHeight() - 1));
  PickColour(static_cast<int>(x), static_cast<int>(y));
}

// Shift alone makes the area square along the larger signed extent.
void TraceEdgeForm::DragArea(const PointerEvent& event) {
  // The position is clamped to the box's full width and height, so the area can reach the far
  // edge.
  double x = std::clamp(event.X, 0.0, static_cast<double>(box_.InnerWidth()));
  double y = std::clamp(event.Y, 0.0, static_cast<double>(box_.InnerHeight()));
  if (event.ShiftHeld()) {
    // Start (10,10) with the pointer at (30,50) gives y extent 40 > x extent 20, so x becomes 50.
    // With the pointer at (5,30), 20 > -5 makes x 30.
    if (y - areaStartY_ > x - areaStartX_) x = areaStartX_ + (y - areaStartY_);
    if (x - areaStartX_ > y - areaStartY_) y = areaStartY_ + (x - areaStartX_);
  }
  // min and abs keep the width and height positive when dragging up or left.
  box_.SetPreview({std::min<double>(areaStartX_, x), std::min<double>(areaStartY_, y),
                   std::abs(x - areaStartX_), std::abs(y - areaStartY_), true});
  ShowPosition(x, y);
}

// The position follows the pointer while it is over the picture; leaving
// it, or passing over a toolbar, lets the mouse go.
void TraceEdgeForm::FollowPointer(const PointerEvent& event) {
  // Capture keeps the moves coming once the pointer leaves the box, so leaving can be noticed.
  if (!mouseCaptured_) SetMouseCaptured(true);
  ShowPosition(event.X, event.Y);
  const double width = box_.InnerWidth();
  const double height = box_.InnerHeight();
  // The edges count as inside here, so x equal to the width keeps the capture.
  const bool outside = event.X < 0 || event.X > width || event.Y < 0 || event.Y > height;
  if (outside || window_.PointerOverBand(event.X, event.Y)) {
    SetMouseCaptured(false);
    SetStatusText("");
    return;
  }
  // Moving over the border rows and columns does not pick; only a release picks there, after
  // clamping.
  const bool strictlyInside = event.X > 0 && event.X < width && event.Y > 0 && event.Y < height;
  if (event.Button == MouseButton::Left && strictlyInside) {
    PickColour(static_cast<int>(event.X), static_cast<int>(event.Y));
  }
}

void TraceEdgeForm::ShowPosition(double x, double y) {
  std::string text = "(";
  // floor keeps the shown pixel under the pointer; for example, -0.5 shows -1.
  AppendInteger(text, static_cast<int64_t>(std::floor(x)));
  text += ",";
  AppendInteger(text, static_cast<int64_t>(std::floor(y)));
  text += ")";
  SetStatusText(text);
}

void TraceEdgeForm::SetMouseCaptured(bool captured) {
  mouseCaptured_ = captured;
  window_.CaptureMouse(captured);
}

void TraceEdgeForm::PickColour(int x, int y) {
  // Positions outside the picture are ignored.
  if (x < 0 || y < 0 || x >= box_.InnerWidth() || y >= box_.InnerHeight()) return;
  chosenColour_ = box_.PixelColour(x, y);
  box_.SetBackgroundColour(TracingBackground());
  // The colour indicator's swatch shows the new colour.
  window_.PictureBoxChanged();
}

Colour TraceEdgeForm::TracingBackground() const {
  // In solid mode the top-left pixel is the background, or the chosen colour for an empty picture.
  if (Switch() == ColourSwitch::Transparent) return chosenColour_;
  const TracedPicture& picture = box_.Picture();
  return picture.Width() > 0 && picture.Height() > 0 ? picture.Pixel(0, 0) : chosenColour_;
}

}  // namespace morvane
