/*
 * Shows the help file in Qt. Load reads and parses the file once and keeps it in file_; a failed
 * load shows a warning and is tried again on the next call. ShowContents builds one contents
 * window, holding a linked index and every topic, and reuses it afterwards. ShowPopup shows one
 * topic as a tooltip at the pointer.
 */
#include "shell/qt/help_viewer_qt.h"

#include <QCursor>
#include <QDialog>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QToolTip>

#include "platform/qt/qt_text.h"
#include "platform/shipped_files.h"
#include "support/file_io.h"

namespace morvane {
namespace {

constexpr std::string_view kHelpTitle = "Morvane Help";

// Each line of text becomes its own escaped paragraph; empty text still gives one empty paragraph.
QString ParagraphsHtml(const std::string& text) {
  QString html;
  for (const QString& paragraph : ToQString(text).split(QLatin1Char('\n'))) {
    html += QStringLiteral("<p>") + paragraph.toHtmlEscaped() + QStringLiteral("</p>");
  }
  return html;
}

}  // namespace

// Each index entry links to an anchor named by the topic's ContextId, so a click scrolls the
// browser to that topic's heading.
QString HelpContentsHtml(const HelpFile& file) {
  QString html = QStringLiteral("<h2>") + ToQString(file.Title).toHtmlEscaped() +
                 QStringLiteral("</h2><ul>");
  for (const HelpTopic& topic : file.Topics) {
    html += QStringLiteral("<li><a href=\"#%1\">%2</a></li>")
                .arg(topic.ContextId)
                .arg(ToQString(topic.Title).toHtmlEscaped());
  }
  html += QStringLiteral("</ul>");
  for (const HelpTopic& topic : file.Topics) {
    html += QStringLiteral("<h3><a name=\"%1\">%2</a></h3>")
                .arg(topic.ContextId)
                .arg(ToQString(topic.Title).toHtmlEscaped());
    html += ParagraphsHtml(topic.Text);
  }
  return html;
}

QString HelpViewerQt::FindHelpFile() {
  return ToQString(FindShippedFile(ExecutableFolder(), ShippedFolder::Data, kHelpFileName));
}

const HelpFile* HelpViewerQt::Load() {
  if (file_) return &*file_;
  const QString path = FindHelpFile();
  // This message stands when no path was found; read or parse errors replace it.
  std::string problem = "The help file " + std::string(kHelpFileName) + " could not be found.";
  if (!path.isEmpty()) {
    const std::string filePath = path.toStdString();
    Expected<std::string> text = ReadWholeFile(filePath);
    if (text) {
      Expected<HelpFile> parsed = ParseHelpFile(*text, filePath);
      if (parsed) {
        file_ = std::move(*parsed);
        return &*file_;
      }
      problem = parsed.message();
    } else {
      problem = text.message();
    }
  }
  // The warning is shown on every failed call, since nothing is cached on failure.
  QMessageBox::warning(owner_, ToQString(kHelpTitle), ToQString(problem));
  return nullptr;
}

void HelpViewerQt::ShowContents() {
  const HelpFile* file = Load();
  if (file == nullptr) return;
  // The window is created once and parented to owner_; its HTML is built from the file at that
  // time, and later calls only show and raise it.
  if (contents_ == nullptr) {
    contents_ = new QDialog(owner_);
    contents_->setWindowTitle(ToQString(kHelpTitle));
    contents_->resize(520, 600);
    auto* browser = new QTextBrowser(contents_);
    browser->setHtml(HelpContentsHtml(*file));
    auto* layout = new QVBoxLayout(contents_);
    layout->addWidget(browser);
  }
  contents_->show();
  contents_->raise();
  contents_->activateWindow();
}

void HelpViewerQt::ShowPopup(int32_t contextId) {
  const HelpFile* file = Load();
  if (file == nullptr) return;
  const HelpTopic* topic = file->FindTopic(contextId);
  // An unknown context id shows nothing and gives no warning.
  if (topic == nullptr) return;
  // A pop-up that takes no grab: the next tool hovered in What's This mode
  // moves it there with its own topic; a click closes it.
  constexpr int kShownMilliseconds = 30000;
  // The empty QRect means moving the pointer does not hide the tip; it stays up to 30 seconds.
  QToolTip::showText(QCursor::pos(),
                     QStringLiteral("<b>") + ToQString(topic->Title).toHtmlEscaped() +
                         QStringLiteral("</b>") + ParagraphsHtml(topic->Text),
                     owner_, QRect(), kShownMilliseconds);
}

}  // namespace morvane
