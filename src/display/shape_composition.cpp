#include "display/shape_composition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "display/convex_outline.h"
#include "display/decided_cells.h"
#include "display/figure_reach.h"
#include "display/polygon_rows.h"
#include "display/rounded_rectangle_rows.h"
#include "display/shape_sweep.h"

namespace morvane {
namespace {

// The window system's mode for a method; one it does not know fails there
// and leaves the shape as it was, as copying it does.
CombineMode CombineModeOf(CombineMethod method) {
  switch (method) {
    case CombineMethod::And:
      return CombineMode::And;
    case CombineMethod::Or:
      return CombineMode::Or;
    case CombineMethod::Xor:
      return CombineMode::Xor;
    case CombineMethod::Not:
      return CombineMode::Diff;
  }
  return CombineMode::Copy;
}

// What a later object's method does in the sweep; nothing for a method the
// window system does not know.
std::optional<SweepRole> SweepRoleOf(CombineMethod method) {
  switch (method) {
    case CombineMethod::And:
      return SweepRole::And;
    case CombineMethod::Or:
      return SweepRole::Or;
    case CombineMethod::Xor:
      return SweepRole::Xor;
    case CombineMethod::Not:
      return SweepRole::Diff;
  }
  return std::nullopt;
}

std::vector<RegionPoint> RegionPointsOf(const DrawingObject& polygon) {
  std::vector<RegionPoint> points;
  points.reserve(polygon.PolyPoints.size());
  for (const PolyPoint& point : polygon.PolyPoints) points.push_back({point.X, point.Y});
  return points;
}

// The rows an object's figure spans; none for an object that takes no part.
std::optional<RowRange> ObjectRowRange(const DrawingObject& object) {
  switch (object.ObjectType) {
    case ObjectType::Rectangle:
      return RectangleRows::RowsOf(object.Left, object.Top, object.Right, object.Bottom);
    case ObjectType::RoundedRectangle:
    case ObjectType::Ellipse:
      return RoundedBox::RowsOf(object.Left, object.Top, object.Right, object.Bottom);
    case ObjectType::Polygon:
      if (object.PolyPoints.empty()) break;
      return PolygonRows::RowsOf(std::span<const PolyPoint>(object.PolyPoints), &PolyPoint::Y);
  }
  return std::nullopt;
}

// Leaves out what cannot show, reading from the end: a figure wholly
// outside what the later ANDs leave, or wholly within figures after it that
// decide their pixels (ORs and NOTs); and narrows each AND to the rows
// where it may not hold everything the later ANDs leave (those decide every
// other pixel). What the later figures leave or decide is kept from their
// ideal figures, as a convex outline and a grid of cells, so this costs a
// few corners and cells a figure, not its rows. Measured on 32,767 random
// objects: with ANDs over most of the area, 98 of the 8,304 ANDs change the
// shape at all, each on a few of its rows, and 6,262 figures are left; with
// ORs and NOTs alternating, 7,546.
void NarrowToWhatCanShow(std::vector<SweepFigure>& figures,
                         std::vector<const DrawingObject*>& objects) {
  constexpr double kBeyondAnyFigure = 1 << 20;
  ConvexOutline left = ConvexOutline::Box(-kBeyondAnyFigure, -kBeyondAnyFigure,
                                          kBeyondAnyFigure, kBeyondAnyFigure);
  std::vector<PlaneBox> boundsOf;
  boundsOf.reserve(objects.size());
  PlaneBox area{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const DrawingObject* object : objects) {
    const PlaneBox& bounds = boundsOf.emplace_back(FigureBounds(*object));
    area = {std::min(area.left, bounds.left), std::min(area.top, bounds.top),
            std::max(area.right, bounds.right), std::max(area.bottom, bounds.bottom)};
  }
  DecidedCells decided(area);
  // The first figure is copied, so it stays whatever its method.
  for (size_t index = figures.size(); index-- > 1;) {
    SweepFigure& figure = figures[index];
    if (figure.role != SweepRole::And) {
      const PlaneBox& bounds = boundsOf[index];
      if (!left.Meets(bounds) || decided.Cover(bounds)) {
        figure.acting = {};
      } else if (figure.role != SweepRole::Xor) {
        decided.MarkHeldBy(FigureReach(*objects[index]), bounds);
      }
      continue;
    }
    const FigureReach reach(*objects[index]);
    figure.acting = reach.RowsNotHeld(left);
    if (figure.acting.top < figure.acting.bottom) reach.Confine(left);
  }
  size_t kept = 0;
  for (size_t index = 0; index < figures.size(); ++index) {
    if (index > 0 && figures[index].acting.top >= figures[index].acting.bottom) continue;
    figures[kept] = figures[index];
    objects[kept] = objects[index];
    ++kept;
  }
  figures.resize(kept);
  objects.resize(kept);
}

}  // namespace

bool TakesPartInShape(const DrawingObject& object) { return ObjectRowRange(object).has_value(); }

Region ObjectRegion(const DrawingObject& object, bool& drawable) {
  drawable = true;
  switch (object.ObjectType) {
    case ObjectType::Rectangle:
      return Region::Rectangle(object.Left, object.Top, object.Right, object.Bottom);
    case ObjectType::RoundedRectangle:
      return Region::RoundedRectangle(object.Left, object.Top, object.Right, object.Bottom,
                                      2 * int32_t{object.RoundedRectX},
                                      2 * int32_t{object.RoundedRectY});
    case ObjectType::Ellipse:
      return Region::Ellipse(object.Left, object.Top, object.Right, object.Bottom);
    case ObjectType::Polygon:
      if (object.PolyPoints.empty()) break;
      return Region::Polygon(RegionPointsOf(object), object.Top);
  }
  drawable = false;
  return Region();
}

std::unique_ptr<FigureRows> ObjectRows(const DrawingObject& object) {
  switch (object.ObjectType) {
    case ObjectType::Rectangle:
      return std::make_unique<RectangleRows>(object.Left, object.Top, object.Right,
                                             object.Bottom);
    case ObjectType::RoundedRectangle:
      return MakeRoundedRectangleRows(object.Left, object.Top, object.Right, object.Bottom,
                                      2 * int32_t{object.RoundedRectX},
                                      2 * int32_t{object.RoundedRectY});
    case ObjectType::Ellipse:
      return MakeRoundedRectangleRows(object.Left, object.Top, object.Right, object.Bottom,
                                      object.Right - object.Left, object.Bottom - object.Top);
    case ObjectType::Polygon:
      if (object.PolyPoints.empty()) break;
      return std::make_unique<PolygonRows>(RegionPointsOf(object), object.Top);
  }
  return nullptr;
}

Region ComposeShapeRegionSequentially(const DrawingObjectList& objects) {
  Region shape;
  bool started = false;
  for (const DrawingObjectRef& object : objects) CombineIntoShape(shape, started, *object);
  return shape;
}

void CombineIntoShape(Region& shape, bool& started, const DrawingObject& object) {
  bool drawable = false;
  Region region = ObjectRegion(object, drawable);
  if (!drawable) return;
  shape = started ? Region::Combine(shape, region, CombineModeOf(object.Method)) : std::move(region);
  started = true;
}

// The first object that takes part is copied whatever its method. An AND
// clears every row it does not cross, so the list is read from its end: once
// the ANDs read have no row in common, nothing before them can show, and
// those objects are not even looked at. Objects are made into rows only when
// the sweep can still see them.
Region ComposeShapeRegion(const DrawingObjectList& objects) {
  std::vector<const DrawingObject*> taking;  // from the last, until the rest is hidden
  std::vector<RowRange> rowsOf;
  RowRange crossedByAnds{INT32_MIN, INT32_MAX};
  size_t index = objects.size();
  while (index > 0 && crossedByAnds.top < crossedByAnds.bottom) {
    const DrawingObject& object = *objects[--index];
    const std::optional<RowRange> rows = ObjectRowRange(object);
    if (!rows) continue;
    taking.push_back(&object);
    rowsOf.push_back(*rows);
    if (object.Method != CombineMethod::And) continue;
    crossedByAnds = {std::max(crossedByAnds.top, rows->top),
                     std::min(crossedByAnds.bottom, rows->bottom)};
  }
  // When reading stopped at an AND, copying it gives what combining it does:
  // the later ANDs clear every row of it, as they clear the hidden shape.
  std::vector<SweepFigure> figures;
  std::vector<const DrawingObject*> figureObjects;
  figures.reserve(taking.size());
  figureObjects.reserve(taking.size());
  for (size_t at = taking.size(); at-- > 0;) {
    const std::optional<SweepRole> role =
        figures.empty() ? SweepRole::Copy : SweepRoleOf(taking[at]->Method);
    if (!role) continue;
    figures.push_back({*role, rowsOf[at], rowsOf[at]});
    figureObjects.push_back(taking[at]);
  }
  NarrowToWhatCanShow(figures, figureObjects);
  return SweepCompose(figures,
                      [&figureObjects](size_t index) { return ObjectRows(*figureObjects[index]); });
}

}  // namespace morvane
