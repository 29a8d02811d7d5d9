/*
 * Builds what the try window shows. StillTryScene turns the shape into a region and refuses an
 * empty one. AddTryAnimation fills the frame list from two compatible shapes. PrepareTryWindow
 * chains both behind a Yes/No/Cancel question and an open dialog. Refusals in the first two show a
 * warning, and a cancel at any step yields no scene at all.
 */
#include "shell/try_window.h"

#include <string>

#include "animator/animated_shape.h"
#include "animator/load_shape.h"
#include "animator/shape_deltas.h"
#include "display/shape_composition.h"
#include "document/document_commands.h"
#include "shell/show_warning.h"

namespace morvane {
namespace {

constexpr long kOpenDialogFlags = 2101252;  // hide read-only, file must exist, long names

}  // namespace

std::optional<TryWindowScene> StillTryScene(const DrawingObjectList& shape, Colour shapeColour,
                                            const std::optional<Raster>& background,
                                            UserDialogs& dialogs) {
  TryWindowScene scene{ComposeShapeRegion(shape), shapeColour, background, {}};
  // The test is on the composed region, not on the object list.
  if (scene.Shape.IsEmpty()) {
    ShowWarning(dialogs, kTryWindowEmpty);
    return std::nullopt;
  }
  return scene;
}

bool AddTryAnimation(TryWindowScene& scene, const DrawingObjectList& initial,
                     const DrawingObjectList& final, UserDialogs& dialogs) {
  if (!ShapesCompatible(initial, final)) {
    ShowWarning(dialogs, kTryWindowIncompatible);
    return false;
  }
  const Expected<DrawingObjectList> deltas = ComputeShapeDeltas(initial, final);
  if (!deltas) {
    ShowWarning(dialogs, deltas.message());
    return false;
  }
  // Earlier frames are dropped, so a second call replaces the animation instead of extending it.
  scene.Frames.clear();
  // Frames for direction 1 come first, then those for -1, giving the forwards-then-backwards order
  // the scene loops.
  for (const int direction : {1, -1}) {
    for (const double anim : ExampleAnimateSteps(kTryAnimationSteps, direction)) {
      scene.Frames.push_back(AnimatedShapeRegion(initial, *deltas, anim));
    }
  }
  return true;
}

// Cancel stops here; No shows the shape alone.
std::optional<TryWindowScene> PrepareTryWindow(const DrawingObjectList& shape, Colour shapeColour,
                                               const std::optional<Raster>& background,
                                               UserDialogs& dialogs) {
  std::optional<TryWindowScene> scene = StillTryScene(shape, shapeColour, background, dialogs);
  if (!scene) return std::nullopt;
  const MessageRequest question{std::string(kTryWindowAnimateQuestion),
                                std::string(kProgramTitle), MessageIcon::Question,
                                MessageButtons::YesNoCancel, 2};
  const MessageAnswer answer = dialogs.ShowMessage(question);
  if (answer == MessageAnswer::Cancel) return std::nullopt;
  // No returns the still scene; only Yes goes on to choose a second shape.
  if (answer == MessageAnswer::No) return scene;
  const std::optional<FileDialogResult> chosen = dialogs.ShowOpenDialog(
      {std::string(kTryWindowChooseTitle), std::string(kTryWindowShapeFilter), 1, "", "",
       kOpenDialogFlags});
  // Closing the open dialog without a choice abandons the whole try, not just the animation.
  if (!chosen) return std::nullopt;
  DrawingObjectList final;
  if (!LoadShape(chosen->path, final, dialogs)) return std::nullopt;
  // A failure to load or animate also returns nothing, not the still scene.
  if (!AddTryAnimation(*scene, shape, final, dialogs)) return std::nullopt;
  return scene;
}

}  // namespace morvane
