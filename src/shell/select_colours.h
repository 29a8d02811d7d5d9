// SelectColours: the "Select Colours" dialog: the colours of the shape, of
// lines and of highlighted objects, each chosen on its own button.
#pragma once

#include <array>
#include <string_view>

#include "ports/user_dialogs.h"
#include "shell/editor_settings.h"

namespace morvane {

inline constexpr std::string_view kSelectColoursCaption = "Select Colours";

// The three buttons, in their order in the dialog.
enum class ColourButton { Shape, Line, Highlight };
inline constexpr ColourButton kColourButtons[] = {ColourButton::Shape, ColourButton::Line,
                                                  ColourButton::Highlight};
std::string_view LabelOf(ColourButton button);

class SelectColours {
 public:
  // Opens on the editor's current colours.
  SelectColours(EditorSettings& settings, UserDialogs& dialogs);

  Colour ColourOf(ColourButton button) const { return colours_[Index(button)]; }
  // The colour dialog, opened with the button's colour; cancelling keeps it.
  void Click(ColourButton button);
  // Stores the three colours; closing any other way stores nothing.
  void Ok();

 private:
  static size_t Index(ColourButton button) { return static_cast<size_t>(button); }

  EditorSettings& settings_;
  UserDialogs& dialogs_;
  std::array<Colour, 3> colours_;
};

}  // namespace morvane
