// HelpViewerQt: shows the help file "ZEPRA.hlp": its contents page in a
// window of its own, and single topics as pop-up help at the pointer.
#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>

#include "shell/help_file.h"

class QDialog;
class QWidget;

namespace morvane {

class HelpViewerQt {
 public:
  explicit HelpViewerQt(QWidget* owner) : owner_(owner) {}

  void ShowContents();
  // A context id the file has no topic for shows nothing.
  void ShowPopup(int32_t contextId);

  // Where the help file is looked for: beside the program, then in the
  // installed data folder.
  static QString FindHelpFile();

 private:
  // The parsed file, read on first use; a file that cannot be read is
  // reported once each time it is asked for.
  const HelpFile* Load();

  QWidget* owner_;
  std::optional<HelpFile> file_;
  QPointer<QDialog> contents_;
};

// The help file as one HTML page: the title, then every topic under an
// anchor named by its context id.
QString HelpContentsHtml(const HelpFile& file);

}  // namespace morvane
