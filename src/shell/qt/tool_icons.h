// The editor's toolbar icons, drawn in code at 16 and 32 pixels.
#pragma once

#include <QIcon>
#include <string_view>

namespace morvane {

// The icon of the tool key; an empty icon for a key that has no picture.
QIcon ToolIcon(std::string_view key);

}  // namespace morvane
