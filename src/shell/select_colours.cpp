/*
 * Keeps a working copy of the shape, line and highlight colours taken from the settings at
 * construction. Click replaces one entry with what the colour dialog returns, and only Ok copies
 * all three back into the settings.
 */
#include "shell/select_colours.h"

namespace morvane {

// Highlight breaks out to the shared return below, so any value outside the three cases also gets
// the highlight label.
std::string_view LabelOf(ColourButton button) {
  switch (button) {
    case ColourButton::Shape:
      return "Shape Colour:";
    case ColourButton::Line:
      return "Line Colour:";
    case ColourButton::Highlight:
      break;
  }
  return "Highlight Colour:";
}

SelectColours::SelectColours(EditorSettings& settings, UserDialogs& dialogs)
    : settings_(settings),
      dialogs_(dialogs),
      colours_{settings.Display.ShapeColour, settings.Drawing.LineColour,
               settings.HighlightColour} {}

void SelectColours::Click(ColourButton button) {
  colours_[Index(button)] = dialogs_.ChooseColour(colours_[Index(button)]);
}

void SelectColours::Ok() {
  settings_.Display.ShapeColour = ColourOf(ColourButton::Shape);
  settings_.Drawing.LineColour = ColourOf(ColourButton::Line);
  settings_.HighlightColour = ColourOf(ColourButton::Highlight);
}

}  // namespace morvane
