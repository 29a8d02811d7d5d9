#include "platform/qt/user_dialogs_qt.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/qt/qt_text.h"
#include "platform/qt/raster_image.h"
#include "support/escaped_text.h"

namespace morvane {
namespace {

struct ButtonAnswer {
  QMessageBox::StandardButton button;
  MessageAnswer answer;
};

std::vector<ButtonAnswer> ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return {{QMessageBox::Ok, MessageAnswer::Ok}};
    case MessageButtons::OkCancel:
      return {{QMessageBox::Ok, MessageAnswer::Ok}, {QMessageBox::Cancel, MessageAnswer::Cancel}};
    case MessageButtons::YesNo:
      return {{QMessageBox::Yes, MessageAnswer::Yes}, {QMessageBox::No, MessageAnswer::No}};
    case MessageButtons::YesNoCancel:
      return {{QMessageBox::Yes, MessageAnswer::Yes},
              {QMessageBox::No, MessageAnswer::No},
              {QMessageBox::Cancel, MessageAnswer::Cancel}};
  }
  return {{QMessageBox::Ok, MessageAnswer::Ok}};
}

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None:
      return QMessageBox::NoIcon;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// The extension of an entry's first "*.ext" pattern, without its dot; empty
// when that pattern names no single extension ("*.*", "*").
QString SuffixOfFilter(const QString& nameFilter) {
  const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
  const qsizetype close = nameFilter.lastIndexOf(QLatin1Char(')'));
  if (open < 0 || close < open) return {};
  const QString first = nameFilter.mid(open + 1, close - open - 1).section(QLatin1Char(' '), 0, 0);
  if (!first.startsWith(QLatin1String("*."))) return {};
  const QString suffix = first.mid(2);
  if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?'))) {
    return {};
  }
  return suffix;
}

// The position of the dialog's chosen filter among filters; -1 for none. The
// dialog reports an entry with or without its patterns, as it shows it.
qsizetype IndexOfFilter(const QStringList& filters, const QString& chosen) {
  for (qsizetype index = 0; index < filters.size(); ++index) {
    const QString& filter = filters[index];
    if (chosen == filter || chosen == filter.left(filter.lastIndexOf(QLatin1String(" (")))) {
      return index;
    }
  }
  return -1;
}

// While the user types a name ending in an entry's extension (exact letter
// case), that entry is selected, so the filter shown names the kind that
// will be written; the selected entry stays when it fits already, as
// between the two form entries. Only Qt's own dialog has this name field: a
// native dialog keeps the filter the user picks, and the core still writes
// the kind the name gives.
void FollowTypedExtension(QFileDialog& dialog, const QStringList& filters,
                          const std::function<void(qsizetype)>& entryChosen) {
  auto* nameField = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (nameField == nullptr) return;
  const auto fits = [](const QString& filter, const QString& suffix) {
    return SuffixOfFilter(filter) == suffix;
  };
  QObject::connect(
      nameField, &QLineEdit::textEdited, &dialog,
      [&dialog, &filters, &entryChosen, nameField, fits](const QString& typed) {
        const QString suffix = QFileInfo(typed).suffix();
        if (suffix.isEmpty()) return;
        const qsizetype selected = IndexOfFilter(filters, dialog.selectedNameFilter());
        if (selected >= 0 && fits(filters[selected], suffix)) return;
        for (qsizetype entry = 0; entry < filters.size(); ++entry) {
          if (!fits(filters[entry], suffix)) continue;
          // Selecting an entry rewrites the typed extension in the entry's
          // letter case and moves the cursor: the user's text stays as typed.
          const int cursor = nameField->cursorPosition();
          dialog.selectNameFilter(filters[entry]);
          nameField->setText(typed);
          nameField->setCursorPosition(cursor);
          entryChosen(entry);
          return;
        }
      });
}

enum class FileDialogPurpose { Open, Save };

std::optional<FileDialogResult> RunFileDialog(const FileDialogRequest& request,
                                              FileDialogPurpose purpose) {
  QFileDialog dialog(QApplication::activeWindow(), ToQString(request.title));
  const QStringList filters = QtNameFilters(request.filter);
  // The names may already show their patterns; the dialog shows each name once.
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  const int index = request.filterIndex;
  const bool indexFits = index >= 1 && index <= filters.size();
  if (indexFits) dialog.selectNameFilter(filters[index - 1]);
  if (purpose == FileDialogPurpose::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog asks before replacing a file only when its flags ask it
    // to; otherwise the core asks its own question.
    constexpr long kOverwritePrompt = 2;
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (request.flags & kOverwritePrompt) == 0);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // The default suffix follows the chosen entry; an entry of no single
  // extension ("*.*") falls back on the request's.
  const auto suffixOf = [&filters, &request](qsizetype entry) {
    QString suffix = entry >= 0 ? SuffixOfFilter(filters[entry]) : QString();
    if (!suffix.isEmpty()) return suffix;
    std::string_view extension = request.defaultExtension;
    if (extension.starts_with('.')) extension.remove_prefix(1);
    return ToQString(extension);
  };
  const std::function<void(qsizetype)> entryChosen = [&dialog, &suffixOf](qsizetype entry) {
    dialog.setDefaultSuffix(suffixOf(entry));
  };
  entryChosen(indexFits ? index - 1 : -1);
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&filters, &entryChosen](const QString& chosen) {
                     entryChosen(IndexOfFilter(filters, chosen));
                   });
  if (purpose == FileDialogPurpose::Save) FollowTypedExtension(dialog, filters, entryChosen);
  if (!request.initialFolder.empty()) dialog.setDirectory(ToQString(request.initialFolder));
  if (!request.initialName.empty()) dialog.selectFile(ToQString(request.initialName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;

  FileDialogResult result;
  result.path = QFile::encodeName(dialog.selectedFiles().front()).toStdString();
  const qsizetype selected = IndexOfFilter(filters, dialog.selectedNameFilter());
  result.filterIndex = selected >= 0 ? static_cast<int>(selected) + 1 : 1;
  return result;
}

}  // namespace

QStringList QtNameFilters(std::string_view filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype at = 0; at + 1 < parts.size(); at += 2) {
    QStringList patterns = parts[at + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) pattern = pattern.trimmed();
    filters.append(parts[at] + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) +
                   QLatin1Char(')'));
  }
  return filters;
}

MessageAnswer QtUserDialogs::ShowMessage(const MessageRequest& request) {
  // A word joiner after each "/" keeps paths and "/Switch" names whole
  // where the box wraps its text.
  QString text = ToQString(EscapeMessageText(request.text, "\n"));
  text.replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
  QMessageBox box(IconOf(request.icon), ToQString(EscapeControlCharacters(request.title)), text,
                  QMessageBox::NoButton, QApplication::activeWindow());
  // A file name is shown as it is spelled, never read as markup.
  box.setTextFormat(Qt::PlainText);
  // A message box has no use for the window manager's minimise and maximise.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
  const std::vector<ButtonAnswer> buttons = ButtonsOf(request.buttons);
  for (const ButtonAnswer& entry : buttons) box.addButton(entry.button);
  const size_t defaultPosition = static_cast<size_t>(std::max(request.defaultButton, 1)) - 1;
  if (defaultPosition < buttons.size()) box.setDefaultButton(buttons[defaultPosition].button);
  box.exec();
  const QAbstractButton* clicked = box.clickedButton();
  for (const ButtonAnswer& entry : buttons) {
    if (clicked == box.button(entry.button)) return entry.answer;
  }
  // Closed without a button (Escape with no Cancel, the window's close box).
  return DefaultAnswerOf(request);
}

std::optional<FileDialogResult> QtUserDialogs::ShowSaveDialog(const FileDialogRequest& request) {
  return RunFileDialog(request, FileDialogPurpose::Save);
}

std::optional<FileDialogResult> QtUserDialogs::ShowOpenDialog(const FileDialogRequest& request) {
  return RunFileDialog(request, FileDialogPurpose::Open);
}

Colour QtUserDialogs::ChooseColour(Colour initial) {
  const QColor chosen = QColorDialog::getColor(QColor(ToQtColour(initial)),
                                               QApplication::activeWindow());
  return chosen.isValid() ? FromQtColour(chosen.rgb()) : initial;
}

}  // namespace morvane
