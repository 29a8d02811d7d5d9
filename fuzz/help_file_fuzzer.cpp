// Fuzzes the help file reader: any text gives topics or a message, and every
// topic it reads can be found by its context id.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto file = morvane::ParseHelpFile(text, "fuzz.hlp");
  if (!file) return 0;
  for (const morvane::HelpTopic& topic : file->Topics) {
    if (file->FindTopic(topic.ContextId) != &topic) __builtin_trap();
  }
  return 0;
}
