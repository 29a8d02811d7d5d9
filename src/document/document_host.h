// DocumentHost: what the document's commands ask of the main window: its
// caption, and the save the save-first questions run. What the changes
// mean for the picture and the tools is told through the document's
// change signal.
#pragma once

#include <string_view>

namespace morvane {

class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  virtual void SetCaption(std::string_view caption) = 0;
  // The save command, run by the save-first questions. True when the shape
  // was written.
  virtual bool SaveShape() = 0;
};

}  // namespace morvane
