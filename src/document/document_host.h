// DocumentHost: what the document's commands ask of the main window. The
// editor's MainWin implements it; tests record the calls.
#pragma once

#include <string_view>

namespace morvane {

class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  virtual void SetCaption(std::string_view caption) = 0;
  // No background picture, and the system button-face colour behind the shape.
  virtual void ClearBackground() = 0;
  virtual void Redraw() = 0;
  virtual void SetToolEnabled(std::string_view key, bool enabled) = 0;
  // The save command, run by the save-first questions. True when the shape
  // was written.
  virtual bool SaveShape() = 0;
};

}  // namespace morvane
