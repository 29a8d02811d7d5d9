// SettingsKeeper: writes the main window's settings and the recent files to
// the store as soon as what would be stored changes, not only at close, so
// an editor that stops without closing loses none of them.
#pragma once

#include <string>

#include "ports/settings_store.h"
#include "shell/editor_settings.h"
#include "shell/recent_files.h"

namespace morvane {

class SettingsKeeper {
 public:
  // What the store holds: the settings and recent files as read from it.
  void Remember(const EditorSettings& settings, ZoomWindowUse zoom, const RecentFiles& recent);
  // Writes both groups when their stored form differs from what the store
  // holds; true when it wrote.
  bool WriteChanged(SettingsStore& store, const EditorSettings& settings, ZoomWindowUse zoom,
                    const RecentFiles& recent);
  // Writes both groups whatever the store holds, as the editor does when it
  // closes.
  void Write(SettingsStore& store, const EditorSettings& settings, ZoomWindowUse zoom,
             const RecentFiles& recent);

 private:
  // The keys and values both groups would be stored as, one line each.
  std::string stored_;
};

}  // namespace morvane
