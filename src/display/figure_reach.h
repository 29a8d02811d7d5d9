// FigureReach: what a figure surely holds and where it surely ends,
// known from its description without making its pixels.
#pragma once

#include <variant>
#include <vector>

#include "display/convex_outline.h"
#include "display/figure_rows.h"
#include "document/drawing_object.h"

namespace morvane {

// A pixel x, y is the square x..x+1, y..y+1. GDI's pixels stray from the
// ideal figure by less than this, so a point this far inside the ideal
// figure lies in one of its pixels, and every pixel lies this close to it.
constexpr double kPixelMargin = 1;

// The box every pixel of a figure lies in, grown by the margin.
PlaneBox FigureBounds(const DrawingObject& object, double margin = kPixelMargin);

class FigureReach {
 public:
  explicit FigureReach(const DrawingObject& object);

  // The rows where part of the outline may lie outside the figure; none
  // when the figure holds all of it, with the margin to spare all round.
  RowRange RowsNotHeld(const ConvexOutline& outline, double margin = kPixelMargin) const;
  // Whether the figure holds the disc of radius `margin` about the point.
  bool Holds(PlanePoint point, double margin = kPixelMargin) const;
  // False for a figure of which nothing is surely held (any polygon that is
  // not convex).
  bool HoldsAnything() const { return !std::holds_alternative<PlaneBox>(shape_); }
  // Cuts the outline down to the figure grown by `margin`.
  void Confine(ConvexOutline& outline, double margin = kPixelMargin) const;

 private:
  // A box whose corners are rounded by quarter ellipses: rectangles (no
  // rounding), rounded rectangles and ellipses (corners of half the box).
  struct RoundedShape {
    PlanePoint centre;
    double halfWidth = 0;
    double halfHeight = 0;
    double cornerX = 0;  // the corner ellipse's half axes
    double cornerY = 0;
  };
  // A convex polygon: each side holds the points where a x + b y <= c,
  // with (a, b) of length one.
  struct ConvexShape {
    std::vector<HalfPlane> sides;
  };
  static bool RoundedHolds(const RoundedShape& shape, PlanePoint point, double margin);
  static void RoundedConfine(const RoundedShape& shape, ConvexOutline& outline, double margin);

  std::variant<RoundedShape, ConvexShape, PlaneBox> shape_;  // a box for any other polygon
};

}  // namespace morvane
