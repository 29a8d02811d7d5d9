// OlderLayout: the built-in layout as a version that lacked some commands
// saved it, for the tests of the layout-upgrade check.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "shell/built_in_layout.h"
#include "shell/command_bar.h"

namespace morvane::testing {

// The commands this version added to the older layouts.
inline const std::vector<std::string_view> kNewerCommands = {
    "PasteShape", "CopyShape", "TipOfDay", "PreviewClipped", "CopyBitmap", "TryWindow",
    "ExportOutline", "ExportCode"};

// The built-in layout without the tools of keys, in the master list and on
// every band.
inline CommandBarLayout OlderLayout(const std::vector<std::string_view>& keys = kNewerCommands) {
  auto lacking = [&](std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  };
  CommandBarLayout layout = BuiltInLayout();
  std::erase_if(layout.Tools, [&](const Tool& tool) { return lacking(tool.Key); });
  for (Band& band : layout.Bands) std::erase_if(band.ToolKeys, lacking);
  return layout;
}

}  // namespace morvane::testing
