// The editor's toolbar icons, drawn in code at 16 and 32 pixels.
#pragma once

#include <QIcon>
#include <string_view>

namespace morvane {

// The icon of the tool key; an empty icon for a key that has no picture.
QIcon ToolIcon(std::string_view key);
// A picture of the toolbar images by its name, as a tool's Picture names it
// ("CoOrdinates", "Radius"); an empty icon for a name it lacks.
QIcon ToolbarImage(std::string_view imageName);

}  // namespace morvane
