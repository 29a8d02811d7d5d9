// TryWindow: the shape shown as a real shaped window on the desktop, still,
// or moving to a second shape and back as the generated ExampleAnimate moves it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "display/raster.h"
#include "display/region.h"
#include "document/drawing_object.h"
#include "ports/user_dialogs.h"

namespace morvane {

inline constexpr std::string_view kTryWindowEmpty =
    "The shape is empty: there is no window to try.";
inline constexpr std::string_view kTryWindowAnimateQuestion =
    "Animate the window towards a second shape?\r\n\r\n"
    "Yes chooses the shape to animate to; No shows this shape alone.";
inline constexpr std::string_view kTryWindowIncompatible =
    "The two shapes cannot be animated into each other: they need the same objects in the same "
    "order, with the same methods, and polygons of the same number of points.";
inline constexpr std::string_view kTryWindowChooseTitle = "Animate To";
inline constexpr std::string_view kTryWindowShapeFilter =
    "Shape Files (*.frm;*.dat)|*.frm;*.dat|Form Files (*.frm)|*.frm|Data Files (*.dat)|*.dat";

// ExampleAnimate's NumSteps each way, and the time each step shows: the
// generated code steps as fast as the machine lets it, far too fast to see.
inline constexpr int kTryAnimationSteps = 25;
inline constexpr int kTryAnimationTickMilliseconds = 40;

// What the window shows, in the shape's own pixels (the form's client area).
struct TryWindowScene {
  Region Shape;
  Colour ShapeColour = 0;
  // Painted over the shape colour from the top-left corner, as the drawing
  // area shows it.
  std::optional<Raster> Background;
  // The regions of the animation, forwards then backwards, played in a loop;
  // none for a still shape.
  std::vector<Region> Frames;
};

// The still window of a shape; an empty shape is refused with a message.
std::optional<TryWindowScene> StillTryScene(const DrawingObjectList& shape, Colour shapeColour,
                                            const std::optional<Raster>& background,
                                            UserDialogs& dialogs);

// Gives the scene the animation from initial to final; shapes that cannot be
// animated into each other are refused with a message (false).
bool AddTryAnimation(TryWindowScene& scene, const DrawingObjectList& initial,
                     const DrawingObjectList& final, UserDialogs& dialogs);

// "TryWindow": the still scene of shape, animated towards a shape file when
// the user asks for one and picks one; none when refused or cancelled.
std::optional<TryWindowScene> PrepareTryWindow(const DrawingObjectList& shape, Colour shapeColour,
                                               const std::optional<Raster>& background,
                                               UserDialogs& dialogs);

}  // namespace morvane
