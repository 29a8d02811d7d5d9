/*
 * Sizes the preview box and keeps the transient figure list. DrawTransient holds at most one
 * non-inverting figure for each kind and place.
 */
#include "editing/overlay.h"

#include <algorithm>

namespace morvane {

void PreviewBox::SetBox(double left, double top, double width, double height) {
  Left = left;
  Top = top;
  Width = std::max(width, 1.0);
  Height = std::max(height, 1.0);
}

namespace {

// Colour is not compared, so a highlight replaces a pen figure at the same place.
bool SamePixels(const OverlayFigure& a, const OverlayFigure& b) {
  return a.Kind == b.Kind && a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2;
}

}  // namespace

void DrawingOverlay::DrawTransient(const OverlayFigure& figure) {
  // Inverting figures are always appended, since painting one twice cancels it.
  if (!figure.Inverting) {
    // Searched from the end: hover repaints the figures it drew last.
    const auto earlier = std::find_if(Transient.rbegin(), Transient.rend(),
                                      [&](const OverlayFigure& drawn) {
                                        return SamePixels(drawn, figure);
                                      });
    // next(earlier).base() turns the reverse iterator into a forward one on the found element.
    if (earlier != Transient.rend()) Transient.erase(std::next(earlier).base());
  }
  Transient.push_back(figure);
}

}  // namespace morvane
