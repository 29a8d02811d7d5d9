// SnapGrid: the "Snap / Grid Settings" dialog: snapping, the visible grid,
// the grid spacing as the user types it, and the grid's colour.
#pragma once

#include <string>
#include <string_view>

#include "ports/user_dialogs.h"
#include "shell/editor_settings.h"

namespace morvane {

inline constexpr std::string_view kSnapGridCaption = "Snap / Grid Settings";
// The spacing box holds at most this many characters.
inline constexpr int kSpacingTextLength = 3;

class SnapGrid {
 public:
  // Opens on the editor's current snapping, grid and grid colour; the
  // spacing shows the chosen one, or "10" while none has been chosen.
  SnapGrid(EditorSettings& settings, UserDialogs& dialogs);

  bool Snap = false;
  bool Grid = false;

  const std::string& SpacingText() const { return spacingText_; }
  // The user's text; anything but a number of 0 or more is cleared.
  void SetSpacingText(std::string text);
  Colour GridColour() const { return gridColour_; }
  // The colour dialog, opened with the swatch's colour.
  void ClickSwatch();
  // Stores everything; a spacing that is empty or rounds below 1 is 1.
  void Ok();

 private:
  EditorSettings& settings_;
  UserDialogs& dialogs_;
  std::string spacingText_ = "10";
  Colour gridColour_;
};

}  // namespace morvane
