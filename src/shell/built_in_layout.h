// The editor's built-in toolbars and menus: every tool with its texts, ids and
// starting states, and the bands that show them. "Reset Layout" returns here.
#pragma once

#include <string_view>

#include "shell/command_bar.h"
#include "shell/commands/command_table.h"

namespace morvane {

// The built-in master tool list and bands, in the order the editor lists them.
CommandBarLayout BuiltInLayout();

// The tool a table row describes; a menu title opens the band of its own key.
Tool ToolFromDefaults(std::string_view key, const ToolDefaults& defaults);

// A command bar holding exactly the built-in layout.
CommandBar MakeBuiltInCommandBar();

// Gives every built-in tool that the bar has its built-in help context id;
// start-up does this on every run, before a saved layout is loaded.
void ApplyHelpContextTable(CommandBar& commandBar);

}  // namespace morvane
