/*
 * Copies snapping, grid visibility and grid colour from the settings into the public flags and
 * private fields, edits them there, and writes them all back only in Ok. Closing without Ok leaves
 * the settings untouched.
 */
#include "shell/snap_grid.h"

#include <algorithm>
#include <optional>

#include "support/number_text.h"

namespace morvane {

SnapGrid::SnapGrid(EditorSettings& settings, UserDialogs& dialogs)
    : Snap(settings.Drawing.SnapOn),
      Grid(settings.Display.GridOn),
      settings_(settings),
      dialogs_(dialogs),
      gridColour_(settings.Display.GridColour) {
  // A spacing of zero or less keeps the default text "10"; a stored 5 shows as "5".
  if (settings.Drawing.SnapSpacing > 0) spacingText_ = FormatInteger(settings.Drawing.SnapSpacing);
}

void SnapGrid::SetSpacingText(std::string text) {
  const std::optional<double> number = ParseTypedNumber(text);
  // A negative spacing is refused like any other text that is no spacing.
  spacingText_ = number && *number >= 0 ? std::move(text) : std::string();
}

void SnapGrid::ClickSwatch() { gridColour_ = dialogs_.ChooseColour(gridColour_); }

void SnapGrid::Ok() {
  const std::optional<int16_t> spacing = ParseTypedInt16(spacingText_);
  // An empty or unparsable spacing falls back to 1, and a parsed 0 is raised to 1 by max.
  SetSnapSpacing(settings_, std::max<int16_t>(spacing.value_or(1), 1));
  settings_.Display.GridOn = Grid;
  settings_.Drawing.SnapOn = Snap;
  settings_.Display.GridColour = gridColour_;
}

}  // namespace morvane
