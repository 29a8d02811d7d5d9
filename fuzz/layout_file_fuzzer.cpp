// Fuzzes the layout file reader, and checks that what it reads writes back
// to the same layout and restores onto a command bar.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/built_in_layout.h"
#include "shell/layout_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto layout = morvane::ReadLayoutText(text, "fuzz.lyt");
  if (!layout) return 0;
  auto again = morvane::ReadLayoutText(morvane::WriteLayoutText(*layout), "fuzz.lyt");
  if (!again || !(*again == *layout)) __builtin_trap();
  morvane::CommandBar commandBar = morvane::MakeBuiltInCommandBar();
  if (!commandBar.RestoreLayout(*layout).ok()) __builtin_trap();
  // Bands the built-in layout lacks are refused; the others come back.
  morvane::CommandBarLayout builtIn = morvane::BuiltInLayout();
  for (const morvane::Band& band : layout->Bands) (void)commandBar.RestoreBand(builtIn, band.Name);
  return 0;
}
