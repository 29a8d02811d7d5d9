// Fuzzes the settings readers of the editor and the tracer through a memory
// store: any stored values load within their ranges, and what loaded, once
// saved over them, loads again to the same settings and saves to the same
// values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_checks.h"
#include "shell/editor_settings.h"
#include "shell/memory_settings_store.h"
#include "shell/recent_files.h"
#include "support/text_lines.h"

namespace {

using namespace morvane;

// The store of "section/key=value" lines, as MemorySettingsStore lists it.
MemorySettingsStore StoreOf(std::string_view listing) {
  MemorySettingsStore store;
  for (std::string_view line : SplitLines(listing)) {
    const size_t slash = line.find('/');
    const size_t equals = line.find('=', slash == std::string_view::npos ? 0 : slash);
    if (slash == std::string_view::npos || equals == std::string_view::npos) continue;
    store.WriteSetting(line.substr(0, slash), line.substr(slash + 1, equals - slash - 1),
                       line.substr(equals + 1));
  }
  return store;
}

struct LoadedSettings {
  EditorSettings editor;
  RecentFiles recentFiles;
};

LoadedSettings Load(const SettingsStore& store, ScreenSize screen) {
  LoadedSettings loaded{LoadEditorSettings(store, screen), {}};
  LoadRecentFiles(store, loaded.recentFiles);
  for (std::string_view key : kUpgradeKeys) (void)ReadUpgradeOffered(store, key);
  return loaded;
}

// The store after every window wrote its group back when it closed.
MemorySettingsStore SavedOver(MemorySettingsStore store, const LoadedSettings& loaded,
                              ZoomWindowUse zoom) {
  SaveMainWindowSettings(store, loaded.editor, zoom);
  SaveTipSettings(store, loaded.editor);
  SaveTracerSettings(store, loaded.editor);
  SaveRecentFiles(store, loaded.recentFiles);
  return store;
}

// Colours are 0x00BBGGRR.
constexpr Colour kWhite = 0xFFFFFF;

bool InRange(const EditorSettings& settings) {
  return settings.FileKind >= 1 && settings.FileKind <= 5 && settings.ZoomLevel >= 0 &&
         settings.ZoomLevel <= 7 && settings.HighlightColour <= kWhite;
}

}  // namespace

// The first byte picks whether the zoom window is in use, the next two the
// screen's width and height in hundreds of pixels; the rest is the store.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvane::fuzzing;
  if (size < 3) return 0;
  const ZoomWindowUse zoom = data[0] & 1 ? ZoomWindowUse::Disabled : ZoomWindowUse::Enabled;
  const ScreenSize screen{data[1] * 100 * 15, data[2] * 100 * 15};
  const MemorySettingsStore store = StoreOf(TextOf(data + 3, size - 3));
  const LoadedSettings loaded = Load(store, screen);
  Require(InRange(loaded.editor));

  const MemorySettingsStore saved = SavedOver(store, loaded, zoom);
  const LoadedSettings again = Load(saved, screen);
  Require(again.editor == loaded.editor);
  Require(again.recentFiles.Entries() == loaded.recentFiles.Entries());
  Require(SavedOver(saved, again, zoom).Listing() == saved.Listing());
  return 0;
}
