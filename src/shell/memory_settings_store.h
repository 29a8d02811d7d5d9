// MemorySettingsStore: a SettingsStore held in memory, for tests and for
// runs that must leave the user's own settings alone.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ports/settings_store.h"

namespace morvane {

class MemorySettingsStore : public SettingsStore {
 public:
  std::string ReadSetting(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const override;
  void WriteSetting(std::string_view section, std::string_view key,
                    std::string_view value) override;
  void DeleteSection(std::string_view section) override;
  void DeleteAllSettings() override;

  bool Contains(std::string_view section, std::string_view key) const;
  // Every stored value as "section/key=value" lines in sorted order, so a
  // test sees at a glance what was written.
  std::string Listing() const;

 private:
  using Keys = std::map<std::string, std::string, std::less<>>;
  std::map<std::string, Keys, std::less<>> sections_;
};

}  // namespace morvane
