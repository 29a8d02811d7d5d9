/*
 * Derives a message box's Enter answer from its buttons and 1-based default button: YesNoCancel
 * with 3 gives Cancel, with 2 No, and with any other value Yes.
 */
#include "ports/user_dialogs.h"

namespace morvane {

MessageAnswer DefaultAnswerOf(const MessageRequest& request) {
  switch (request.buttons) {
    case MessageButtons::Ok:
      return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
      return request.defaultButton == 2 ? MessageAnswer::Cancel : MessageAnswer::Ok;
    case MessageButtons::YesNo:
      return request.defaultButton == 2 ? MessageAnswer::No : MessageAnswer::Yes;
    case MessageButtons::YesNoCancel:
      if (request.defaultButton == 3) return MessageAnswer::Cancel;
      return request.defaultButton == 2 ? MessageAnswer::No : MessageAnswer::Yes;
  }
  // Reached only for a buttons value outside the enum.
  return MessageAnswer::Ok;
}

}  // namespace morvane
