// The numerical editor's controls: names, captions, tooltips, places in the
// frame, the picture buttons' states and which controls each type shows.
#pragma once

#include <optional>
#include <string_view>

#include "document/drawing_object.h"

namespace morvane {

enum class EditControl {
  // The eight text boxes come first, so their texts are indexed by control.
  X1, Y1, X2, Y2, RoundedRectX, RoundedRectY, PolyX, PolyY,
  PolyPointsList, PolyAdd, PolyRemove, PolyChange, PolyFrame, AlternateB, WindingB,
  Label1, Label2, PolyPointsLabel,
  PreviewShape, PreviewLine1, PreviewLine2, PreviewLine3, PreviewLine4,
  RoundedRect1, RoundedRect2, RoundedRect3, RoundedRect4, RoundedRect5, RoundedRect6,
  OButton0, OButton1, OButton2, OButton3,
  OSButton0, OSButton1, OSButton2, OSButton3,
};

inline constexpr int kEditControlCount = static_cast<int>(EditControl::OSButton3) + 1;
inline constexpr int kEditTextBoxCount = static_cast<int>(EditControl::PolyY) + 1;
// Four type buttons and four combine buttons, one per type and method code.
inline constexpr int kPictureButtonCount = 4;
// The combine buttons' square, in pixels.
inline constexpr int kCombineButtonSize = 32;
inline constexpr int kTypeButtonSize = 24;

inline constexpr std::string_view kEditFrameCaption = "Drawing Objects";

constexpr int IndexOf(EditControl control) { return static_cast<int>(control); }
constexpr bool IsTextBox(EditControl control) { return IndexOf(control) < kEditTextBoxCount; }
constexpr EditControl TypeButtonControl(int index) {
  return static_cast<EditControl>(IndexOf(EditControl::OButton0) + index);
}
constexpr EditControl CombineButtonControl(int index) {
  return static_cast<EditControl>(IndexOf(EditControl::OSButton0) + index);
}

// The control's name as scripts give it: "X1", "PolyAdd", "OSButton2".
std::string_view EditControlName(EditControl control);
std::optional<EditControl> EditControlNamed(std::string_view name);

// The text a label, button or frame shows; "" for the others.
std::string_view CaptionOf(EditControl control);
// The tooltip; "" for a control without one. A combine button's is also
// the status text while the pointer is over it.
std::string_view TooltipOf(EditControl control);

// A place in the frame, in twips. A line runs from (Left, Top) to
// (Left + Width, Top + Height); the editor's guide lines are all straight
// across or down.
struct TwipBox {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};
TwipBox PlaceOf(EditControl control);

// A picture button's look, kept as its tag text says.
enum class ButtonState { Off, On, Pressed };
std::string_view TagText(ButtonState state);

// Whether LayoutEditFrame shows the control for an object of a named type.
bool ShownForType(EditControl control, ObjectType type);
// The types LayoutEditFrame knows; it leaves everything as it is for others.
constexpr bool IsKnownType(ObjectType type) {
  return CodeOf(type) >= 0 && CodeOf(type) < kPictureButtonCount;
}

}  // namespace morvane
