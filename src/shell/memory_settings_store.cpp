/*
 * Keeps settings in memory as sections, each mapping keys to values. Reads fall back to the
 * caller's default, and writes create a section on first use. Listing prints every entry as one
 * line, in the order the containers iterate.
 */
#include "shell/memory_settings_store.h"

namespace morvane {

// A missing section and a missing key both give defaultValue, so a read never adds an entry.
std::string MemorySettingsStore::ReadSetting(std::string_view section, std::string_view key,
                                             std::string_view defaultValue) const {
  auto sectionEntry = sections_.find(section);
  if (sectionEntry == sections_.end()) return std::string(defaultValue);
  auto keyEntry = sectionEntry->second.find(key);
  if (keyEntry == sectionEntry->second.end()) return std::string(defaultValue);
  return keyEntry->second;
}

void MemorySettingsStore::WriteSetting(std::string_view section, std::string_view key,
                                       std::string_view value) {
  auto sectionEntry = sections_.find(section);
  if (sectionEntry == sections_.end()) {
    // A section is added only on its first write; insert_or_assign then replaces the value of a
    // key that already exists.
    sectionEntry = sections_.emplace(std::string(section), Keys()).first;
  }
  sectionEntry->second.insert_or_assign(std::string(key), std::string(value));
}

// Deleting a section that is absent does nothing.
void MemorySettingsStore::DeleteSection(std::string_view section) {
  auto sectionEntry = sections_.find(section);
  if (sectionEntry != sections_.end()) sections_.erase(sectionEntry);
}

void MemorySettingsStore::DeleteAllSettings() { sections_.clear(); }

bool MemorySettingsStore::Contains(std::string_view section, std::string_view key) const {
  auto sectionEntry = sections_.find(section);
  return sectionEntry != sections_.end() && sectionEntry->second.contains(key);
}

// For example, section "A" with key "k" set to "1" lists as "A/k=1\n"; an empty store gives an
// empty string.
std::string MemorySettingsStore::Listing() const {
  std::string listing;
  for (const auto& [section, keys] : sections_) {
    for (const auto& [key, value] : keys) {
      listing.append(section).append("/").append(key).append("=").append(value).append("\n");
    }
  }
  return listing;
}

}  // namespace morvane
