/*
 * Keeps one table row per EditControl with its script name, caption, tooltip, place in twips and
 * the object types that show it, and answers every per-control lookup from that row. RowOf indexes
 * the table by the control's enum value, so rows must stay in EditControl's order, and the array's
 * size, kEditControlCount, pins their count. EditControlNamed is the reverse lookup by name, while
 * TagText and ShownForType turn enum values into a tag text and a visibility.
 */
#include "editing/edit_frame_controls.h"

#include <array>

namespace morvane {
namespace {

// Which object types show a control (LayoutEditFrame's table).
enum class ShownFor { Every, Polygon, NotPolygon, RoundedRectangle };

// One control's fixed data; an empty caption or tooltip means the control has none.
struct ControlRow {
  std::string_view name;
  std::string_view caption;
  std::string_view tooltip;
  // In twips; option buttons are placed relative to PolyFrame, not the frame.
  TwipBox place;
  // Read only by ShownForType when LayoutEditFrame sets visibility.
  ShownFor shownFor;
};

// The rounded-corner picture's pieces share one area; the view draws them
// as one picture.
constexpr TwipBox kRoundedCornerArea = {2100, 1860, 795, 630};

// In EditControl's order.
constexpr std::array<ControlRow, kEditControlCount> kControls = {{
    {"X1", "", "Top-left X Co-Ordinate", {600, 1500, 495, 285}, ShownFor::NotPolygon},
    {"Y1", "", "Top-left Y Co-Ordinate", {1080, 1500, 495, 285}, ShownFor::NotPolygon},
    {"X2", "", "Bottom-right X Co-Ordinate", {2460, 3120, 495, 285}, ShownFor::NotPolygon},
    {"Y2", "", "Bottom-right Y Co-Ordinate", {2940, 3120, 495, 285}, ShownFor::NotPolygon},
    {"RoundedRectX", "", "Curve radius in X direction", {2460, 2220, 495, 285},
     ShownFor::RoundedRectangle},
    {"RoundedRectY", "", "Curve radius in Y direction", {1980, 1920, 495, 285},
     ShownFor::RoundedRectangle},
    {"PolyX", "", "Current Point X Co-Ordinate", {2940, 1440, 495, 285}, ShownFor::Polygon},
    {"PolyY", "", "Current Point Y Co-Ordinate", {3420, 1440, 495, 285}, ShownFor::Polygon},
    {"PolyPointsList", "", "List of points within polygon", {1560, 1440, 1275, 1815},
     ShownFor::Polygon},
    {"PolyAdd", "Add", "Add current point to polygon", {2940, 2520, 975, 315},
     ShownFor::Polygon},
    {"PolyRemove", "Remove", "Remove selected point from polygon", {2940, 2160, 975, 315},
     ShownFor::Polygon},
    {"PolyChange", "Change", "Change selected point within polygon", {2940, 1800, 975, 315},
     ShownFor::Polygon},
    {"PolyFrame", "Fill Method", "", {180, 1860, 1335, 915}, ShownFor::Polygon},
    // The option buttons sit inside PolyFrame, placed within it.
    {"AlternateB", "Alternate", "", {120, 300, 1095, 255}, ShownFor::Polygon},
    {"WindingB", "Winding", "", {120, 600, 1095, 255}, ShownFor::Polygon},
    {"Label1", "Object Type:", "", {120, 480, 1275, 195}, ShownFor::Every},
    {"Label2", "Combine Mode:", "", {180, 960, 1215, 195}, ShownFor::Every},
    {"PolyPointsLabel", "List of points:", "", {240, 1380, 1155, 195}, ShownFor::Polygon},
    {"PreviewShape", "", "", {1140, 1860, 1755, 1215}, ShownFor::NotPolygon},
    {"PreviewLine1", "", "", {1140, 1860, 0, 600}, ShownFor::NotPolygon},
    {"PreviewLine2", "", "", {1140, 1860, 840, 0}, ShownFor::NotPolygon},
    {"PreviewLine3", "", "", {2040, 3060, 840, 0}, ShownFor::NotPolygon},
    {"PreviewLine4", "", "", {2880, 2460, 0, 600}, ShownFor::NotPolygon},
    {"RoundedRect1", "", "", kRoundedCornerArea, ShownFor::RoundedRectangle},
    {"RoundedRect2", "", "", kRoundedCornerArea, ShownFor::RoundedRectangle},
    {"RoundedRect3", "", "", kRoundedCornerArea, ShownFor::RoundedRectangle},
    {"RoundedRect4", "", "", kRoundedCornerArea, ShownFor::RoundedRectangle},
    {"RoundedRect5", "", "", kRoundedCornerArea, ShownFor::RoundedRectangle},
    {"RoundedRect6", "", "", kRoundedCornerArea, ShownFor::RoundedRectangle},
    {"OButton0", "", "Rectangle", {1560, 360, 360, 360}, ShownFor::Every},
    {"OButton1", "", "Polygon", {2400, 360, 360, 360}, ShownFor::Every},
    {"OButton2", "", "Rounded Rectangle", {1980, 360, 360, 360}, ShownFor::Every},
    {"OButton3", "", "Ellipse", {2820, 360, 360, 360}, ShownFor::Every},
    {"OSButton0", "", "AND combine (Intersection)", {1500, 840, 480, 480}, ShownFor::Every},
    {"OSButton1", "", "OR combine (Addition)", {2940, 840, 480, 480}, ShownFor::Every},
    {"OSButton2", "", "XOR combine (Inversion)", {1980, 840, 480, 480}, ShownFor::Every},
    {"OSButton3", "", "NOT combine (Subtraction)", {2460, 840, 480, 480}, ShownFor::Every},
}};

// No range check: the control must be one of EditControl's enumerators, and its enum position is
// the row, so X2 gives index 2, the row whose tooltip is "Bottom-right X Co-Ordinate".
const ControlRow& RowOf(EditControl control) { return kControls[IndexOf(control)]; }

}  // namespace

std::string_view EditControlName(EditControl control) { return RowOf(control).name; }

// A linear, exact and case-sensitive match in table order; an unknown name gives nullopt, and
// "PolyAdd" gives control 9.
std::optional<EditControl> EditControlNamed(std::string_view name) {
  for (int index = 0; index < kEditControlCount; ++index) {
    if (kControls[index].name == name) return static_cast<EditControl>(index);
  }
  return std::nullopt;
}

// Text boxes, preview lines and picture buttons have an empty caption, so Text falls back to ""
// for them.
std::string_view CaptionOf(EditControl control) { return RowOf(control).caption; }
std::string_view TooltipOf(EditControl control) { return RowOf(control).tooltip; }
TwipBox PlaceOf(EditControl control) { return RowOf(control).place; }

std::string_view TagText(ButtonState state) {
  switch (state) {
    case ButtonState::Off: return "Off";
    case ButtonState::On: return "On";
    case ButtonState::Pressed: return "Pressed";
  }
  // Only a value outside the three states gets here, and it reads as "Off".
  return "Off";
}

// A PolyX row shows only for Polygon, while a PreviewShape row shows for any type other than
// Polygon.
bool ShownForType(EditControl control, ObjectType type) {
  switch (RowOf(control).shownFor) {
    case ShownFor::Every: return true;
    case ShownFor::Polygon: return type == ObjectType::Polygon;
    case ShownFor::NotPolygon: return type != ObjectType::Polygon;
    case ShownFor::RoundedRectangle: return type == ObjectType::RoundedRectangle;
  }
  // Only a shownFor value outside the four kinds gets here, and that control then counts as shown.
  return true;
}

}  // namespace morvane
