// SettingsStore: the per-user store that keeps the editor's preferences
// between runs, sections of keys with text values under the application.
#pragma once

#include <string>
#include <string_view>

#include "support/expected.h"

namespace morvane {

// The application name every setting of the editor is stored under.
inline constexpr std::string_view kSettingsApplication = "Morvane";

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text of key in section, or defaultValue when there is none.
  virtual std::string ReadSetting(std::string_view section, std::string_view key,
                                  std::string_view defaultValue) const = 0;
  virtual void WriteSetting(std::string_view section, std::string_view key,
                            std::string_view value) = 0;
  // Removes the section with all its keys; a missing section is no error.
  virtual void DeleteSection(std::string_view section) = 0;
  // Removes everything stored for the application.
  virtual void DeleteAllSettings() = 0;
  // Puts what was written on the disk now; the failure names the file and
  // the cause. A store that keeps nothing on a disk has nothing to do.
  virtual Status Flush() { return Status::Ok(); }
};

}  // namespace morvane
