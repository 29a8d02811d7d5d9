// QSettingsStore: the settings store kept by QSettings, per user under the
// organisation and application "Morvane".
#pragma once

#include <QSettings>
#include <memory>
#include <optional>
#include <string>

#include "ports/settings_store.h"

namespace morvane {

// A settings file that cannot be read as one (a pipe, a device, a folder,
// unreadable) is left alone: the store keeps its values for the session
// only, and Flush says why they were not saved.
class QSettingsStore : public SettingsStore {
 public:
  // The user's own store.
  QSettingsStore();
  // A store kept in one INI file, for tests and portable runs.
  explicit QSettingsStore(const std::string& iniFilePath);

  std::string ReadSetting(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const override;
  void WriteSetting(std::string_view section, std::string_view key,
                    std::string_view value) override;
  void DeleteSection(std::string_view section) override;
  void DeleteAllSettings() override;
  Status Flush() override;

 private:
  std::optional<Failure> unreadable_;  // why the file is left alone
  std::unique_ptr<QSettings> settings_;
};

}  // namespace morvane
