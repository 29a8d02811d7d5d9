#include "shell/settings_keeper.h"

#include "shell/memory_settings_store.h"

namespace morvane {
namespace {

// Writing into a store in memory gives exactly the keys a real store would
// receive; only the main window's settings (the Draw menu's choices, the
// colours, the kind last saved, the placements) and the recent files are
// written here, the tip and tracer windows keep their own.
std::string StoredForm(const EditorSettings& settings, ZoomWindowUse zoom,
                       const RecentFiles& recent) {
  MemorySettingsStore stored;
  SaveMainWindowSettings(stored, settings, zoom);
  SaveRecentFiles(stored, recent);
  return stored.Listing();
}

}  // namespace

void SettingsKeeper::Remember(const EditorSettings& settings, ZoomWindowUse zoom,
                              const RecentFiles& recent) {
  stored_ = StoredForm(settings, zoom, recent);
}

bool SettingsKeeper::WriteChanged(SettingsStore& store, const EditorSettings& settings,
                                  ZoomWindowUse zoom, const RecentFiles& recent) {
  if (StoredForm(settings, zoom, recent) == stored_) return false;
  Write(store, settings, zoom, recent);
  return true;
}

void SettingsKeeper::Write(SettingsStore& store, const EditorSettings& settings,
                           ZoomWindowUse zoom, const RecentFiles& recent) {
  SaveMainWindowSettings(store, settings, zoom);
  SaveRecentFiles(store, recent);
  stored_ = StoredForm(settings, zoom, recent);
}

}  // namespace morvane
