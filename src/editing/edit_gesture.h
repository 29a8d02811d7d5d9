// The graphical editor's gesture: what a press took hold of, and where the
// gesture stands between presses, moves and releases.
//
// In the names of the earlier flags: DragLeftSide … DragBottomSide are
// GrabbedSides, DragWhole is GrabbedBox, CornerPhase is GrabbedCorner,
// DragPoint n is GrabbedPoint{n} and −1 GrabbedPolygon; DrawingInProgress
// (and the mouse captured with it) is an armed phase, MouseDownSeen a
// pressed one.
#pragma once

#include <cstdint>
#include <variant>

namespace morvane {

struct GrabbedSides {
  bool left = false;
  bool right = false;
  bool top = false;
  bool bottom = false;
};
struct GrabbedBox {};      // the whole box, moved from the grab point
struct GrabbedCorner {};   // a rounded rectangle's corner handle
struct GrabbedPoint {      // one point of a polygon
  int16_t number = 1;      // from 1
};
struct GrabbedPolygon {};  // the whole polygon, moved from the grab point

using Grab = std::variant<std::monostate, GrabbedSides, GrabbedBox, GrabbedCorner, GrabbedPoint,
                          GrabbedPolygon>;

enum class EditPhase : uint8_t {
  Idle,          // nothing held: the pointer only hovers
  Pressed,       // a press awaits its release
  Armed,         // the adjustment follows the pointer until the next press ends it
  ArmedPressed,  // armed, and the press that ends it awaits its release
};

}  // namespace morvane
