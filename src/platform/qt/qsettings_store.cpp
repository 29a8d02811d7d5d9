#include "platform/qt/qsettings_store.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <filesystem>
#include <system_error>

#include "support/file_io.h"

namespace morvane {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString KeyPath(std::string_view section, std::string_view key) {
  return ToQString(section) + QLatin1Char('/') + ToQString(key);
}

// Where QSettings keeps the user's store on Linux: the configuration
// folder ($XDG_CONFIG_HOME, else ~/.config), organisation, application.
std::string UserSettingsFile() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  const QString application = ToQString(kSettingsApplication);
  return QFile::encodeName(folder + QLatin1Char('/') + application + QLatin1Char('/') + application +
                           QStringLiteral(".conf"))
      .toStdString();
}

// Why the settings file cannot be read, when something stands at its name
// that is no readable regular file. QSettings opens its file the blocking
// way, and would wait for ever on a pipe.
std::optional<Failure> UnreadableSettingsFile(const std::string& path) {
  std::error_code absent;
  if (!std::filesystem::exists(path, absent)) return std::nullopt;  // QSettings starts one
  Expected<std::string> read = ReadWholeFile(path);
  if (read) return std::nullopt;
  return read.failure();
}

// QSettings of no file: the values last as long as the store, and nothing
// is read or written.
std::unique_ptr<QSettings> SettingsInMemory() {
  return std::make_unique<QSettings>(QString(), QSettings::IniFormat);
}

}  // namespace

QSettingsStore::QSettingsStore() : unreadable_(UnreadableSettingsFile(UserSettingsFile())) {
  settings_ = unreadable_ ? SettingsInMemory()
                          : std::make_unique<QSettings>(ToQString(kSettingsApplication),
                                                        ToQString(kSettingsApplication));
  // Only the user's own values count: a system-wide or organisation-wide
  // file must not bring settings back after "Reset all settings".
  settings_->setFallbacksEnabled(false);
}

QSettingsStore::QSettingsStore(const std::string& iniFilePath)
    : unreadable_(UnreadableSettingsFile(iniFilePath)) {
  settings_ = unreadable_ ? SettingsInMemory()
                          : std::make_unique<QSettings>(ToQString(iniFilePath), QSettings::IniFormat);
}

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
  if (unreadable_) return Failure{unreadable_->message + " The settings were not saved."};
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
