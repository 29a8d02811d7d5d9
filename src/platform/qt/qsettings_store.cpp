#include "platform/qt/qsettings_store.h"

#include <QFile>
#include <QString>

namespace morvane {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString KeyPath(std::string_view section, std::string_view key) {
  return ToQString(section) + QLatin1Char('/') + ToQString(key);
}

}  // namespace

QSettingsStore::QSettingsStore()
    : settings_(std::make_unique<QSettings>(ToQString(kSettingsApplication),
                                            ToQString(kSettingsApplication))) {
  // Only the user's own values count: a system-wide or organisation-wide
  // file must not bring settings back after "Reset all settings".
  settings_->setFallbacksEnabled(false);
}

QSettingsStore::QSettingsStore(const std::string& iniFilePath)
    : settings_(std::make_unique<QSettings>(ToQString(iniFilePath), QSettings::IniFormat)) {}

std::string QSettingsStore::ReadSetting(std::string_view section, std::string_view key,
                                        std::string_view defaultValue) const {
  const QVariant value = settings_->value(KeyPath(section, key));
  if (!value.isValid()) return std::string(defaultValue);
  return value.toString().toStdString();
}

void QSettingsStore::WriteSetting(std::string_view section, std::string_view key,
                                  std::string_view value) {
  settings_->setValue(KeyPath(section, key), ToQString(value));
}

void QSettingsStore::DeleteSection(std::string_view section) {
  settings_->remove(ToQString(section));
}

Status QSettingsStore::Flush() {
  settings_->sync();
  if (settings_->status() == QSettings::NoError) return Status::Ok();
  // QSettings keeps the old file when it cannot replace it, and says no more.
  return Failure{"Unable to write " + QFile::encodeName(settings_->fileName()).toStdString() +
                 ": the settings could not be saved there."};
}

void QSettingsStore::DeleteAllSettings() {
  settings_->clear();
  settings_->sync();
}

}  // namespace morvane
