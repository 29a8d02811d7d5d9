// QSettingsStore: the settings store kept by QSettings, per user under the
// organisation and application "Morvane".
#pragma once

#include <QSettings>
#include <memory>
#include <string>

#include "ports/settings_store.h"

namespace morvane {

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
  std::unique_ptr<QSettings> settings_;
};

}  // namespace morvane
