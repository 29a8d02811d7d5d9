/*
 * Shows a drawing tool's readout on the command bar's CoOrdinates tool.
 */
#include "shell/readout_tool.h"

#include <string>

#include "shell/commands/command_table.h"

namespace morvane {

void ReadoutTool::SetReadout(std::string_view caption, ReadoutImage image) {
  const std::string_view key = KeyOf(CommandId::CoOrdinates);
  const bool radius = image == ReadoutImage::Radius;
  // Any image other than Radius shows the coordinates picture.
  bar_.SetPicture(key, std::string(radius ? kRadiusImageName : kCoOrdinatesImageName));
  bar_.SetCaption(key, std::string(caption));
}

}  // namespace morvane
