// ReadoutTool: the "CoOrdinates" tool, where the drawing tools show the
// pointer's position or the radius being drawn, with the matching picture.
#pragma once

#include <string_view>

#include "editing/drawing_tools_ports.h"
#include "shell/command_bar.h"

namespace morvane {

class ReadoutTool : public Readout {
 public:
  explicit ReadoutTool(CommandBar& bar) : bar_(bar) {}

  void SetReadout(std::string_view caption, ReadoutImage image) override;

 private:
  CommandBar& bar_;
};

}  // namespace morvane
