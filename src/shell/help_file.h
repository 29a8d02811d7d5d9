// HelpFile: the editor's help file "ZEPRA.hlp": a contents page and the
// pop-up topics that tools and menus name by their help context ids.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/expected.h"

namespace morvane {

inline constexpr std::string_view kHelpFileName = "ZEPRA.hlp";

struct HelpTopic {
  int32_t ContextId = 0;
  std::string Title;
  std::string Text;  // paragraphs separated by "\n"
};

struct HelpFile {
  std::string Title;
  std::vector<HelpTopic> Topics;  // in the file's order: the contents page lists them so

  // The topic of a context id; null when the file has none.
  const HelpTopic* FindTopic(int32_t contextId) const;
};

// The help file's text: a first line "ZEPRA Help File 1" then its title line;
// each topic starts with a line "#topic <id> <title>" and runs to the next.
// Blank lines end paragraphs. Names fileName in its messages.
Expected<HelpFile> ParseHelpFile(std::string_view text, std::string_view fileName);

}  // namespace morvane
