// The geometry of graphical editing: angles and the inside test of
// polygons, hit tests and grab zones of objects, and where a point added to
// a polygon goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "document/drawing_object.h"
#include "editing/drawing_geometry.h"

namespace morvane {

// A position in pixels of the drawing area.
struct Position {
  double X = 0;
  double Y = 0;
};

inline Position PositionOf(const PolyPoint& point) {
  return {static_cast<double>(point.X), static_cast<double>(point.Y)};
}

// The arc cosine with the editor's own constants.
double ArcCos(double p);
// The signed angle at C from the ray C->A to the ray C->B, in (-pi, pi].
double SignedAngle(Position c, Position a, Position b);
// Inside when the outline winds exactly once around the point, either way.
bool IsInsidePolygon(Position point, const std::vector<PolyPoint>& points);

// The first point (from 0) within 4 pixels of (x, y) in both axes.
std::optional<size_t> FirstPointNear(const std::vector<PolyPoint>& points, double x, double y);

// The object's box with its corners in order; its pixels are unchanged.
CornerBox OrderedBoxOf(const DrawingObject& object);
// Within the box widened by the grab margins.
bool WithinGrabMargins(const CornerBox& box, double x, double y);
// Does the object lie under (x, y): a polygon by its points and outline,
// any other object by its box with the grab margins.
bool HitTestObject(const DrawingObject& object, double x, double y);

// What a press on the current object grabbed.
struct GrabZones {
  bool LeftSide = false;
  bool RightSide = false;
  bool TopSide = false;
  bool BottomSide = false;
  bool Whole = false;         // the whole non-polygon object
  bool CornerHandle = false;  // a rounded rectangle's corner size
  int16_t Point = 0;          // polygon: 0 nothing, -1 the whole polygon, n the n-th point

  bool AnySide() const { return LeftSide || RightSide || TopSide || BottomSide; }
  bool Any() const { return AnySide() || Whole || CornerHandle || Point != 0; }
};

// The side bands of the box that hold (x, y): 3 pixels either side of the
// line each side is drawn on.
GrabZones SidesAt(const CornerBox& box, double x, double y);
// The rounded rectangle's corner handle point, and whether (x, y) lies
// within 5 pixels of it.
Position CornerHandleOf(const DrawingObject& object);
bool InCornerHandleZone(const DrawingObject& object, double x, double y);
// The grab zones of a press at (x, y) on the object.
GrabZones FindGrabZones(const DrawingObject& object, double x, double y);

// Inserts the point next to the nearest reachable edge, or beside the
// nearest point. The polygon has at least one point.
void InsertPolygonPoint(std::vector<PolyPoint>& points, PolyPoint point);

}  // namespace morvane
