// Layout files: a captured toolbar and menu layout written as JSON text, and
// read back from any input with a readable failure.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shell/command_bar.h"
#include "support/expected.h"

namespace morvane {

// A real layout is a few kilobytes; the limits keep a hostile file's memory small.
constexpr size_t kMaxLayoutFileBytes = 1 << 20;
constexpr size_t kMaxLayoutTools = 10000;
constexpr size_t kMaxLayoutBands = 1000;

// The layout as JSON with CR LF line ends: the tools' records (their texts,
// starting states and help ids, not the input fields' contents) and the bands.
std::string WriteLayoutText(const CommandBarLayout& layout);

// Reads what WriteLayoutText writes; path only names the file in failures.
// Members it does not know are skipped; the layout must pass CheckLayout.
Expected<CommandBarLayout> ReadLayoutText(std::string_view text, const std::string& path);

// Written to a temporary file and renamed into place.
Status SaveLayoutFile(const CommandBarLayout& layout, const std::string& path);
Expected<CommandBarLayout> LoadLayoutFile(const std::string& path);

}  // namespace morvane
