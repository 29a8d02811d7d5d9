// EditModeHost: what graphical editing asks of the editor around it. Edit
// mode implements it; tests stand in for it.
#pragma once

#include <cstdint>
#include <string_view>

namespace morvane {

class EditModeHost {
 public:
  virtual ~EditModeHost() = default;
  // Loads the session's current object into the editor.
  virtual void ShowCurrentObject() = 0;
  // The current object changed: the document tells the edit, and the object
  // is loaded again as ShowCurrentObject loads it.
  virtual void ShowEditedObject() = 0;
  // Puts the numerical editor's pending values into the object.
  virtual void ApplyNumericalEdits() = 0;
  // ApplyNumericalEdits, makes the object at index (from 1) current, and
  // ShowCurrentObject.
  virtual void SelectObject(int16_t index) = 0;
  // Tells the user why an edit was refused.
  virtual void ShowWarning(std::string_view text) = 0;
};

}  // namespace morvane
