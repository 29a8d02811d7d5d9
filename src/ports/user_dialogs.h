// UserDialogs: the message boxes and common file dialogs the core asks the
// user through. The Qt layer shows real dialogs; tests script the answers.
#pragma once

#include <optional>
#include <string>

#include "display/raster.h"

namespace morvane {

enum class MessageIcon { None, Error, Question, Warning, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
  // Lines end in CR LF; any other control character (a newline in a file
  // name) is shown as an escape.
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  int defaultButton = 1;  // 1-based position among the buttons
};

struct FileDialogRequest {
  std::string title;
  std::string filter;  // "Name|pattern|Name|pattern..."
  int filterIndex = 1;  // 1-based
  std::string defaultExtension;
  std::string initialName;
  long flags = 0;  // the common-dialog option flags
  std::string initialFolder = {};  // empty: the dialog's own choice
};

struct FileDialogResult {
  std::string path;
  int filterIndex = 1;  // 1-based entry selected when the dialog closed
};

// The answer a message box gives when the user just presses Enter: its
// default button's.
MessageAnswer DefaultAnswerOf(const MessageRequest& request);

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  virtual MessageAnswer ShowMessage(const MessageRequest& request) = 0;
  // Empty when the user cancelled.
  virtual std::optional<FileDialogResult> ShowSaveDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<FileDialogResult> ShowOpenDialog(const FileDialogRequest& request) = 0;
  // The colour dialog, opened with initial chosen; a cancelled dialog gives
  // initial back. Without a dialog to show, it is cancelled.
  virtual Colour ChooseColour(Colour initial) { return initial; }
};

}  // namespace morvane
