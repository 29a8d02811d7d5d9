// A scripted UserDialogs: answers come from queues, and every message and
// dialog request is recorded for the test to check.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "ports/user_dialogs.h"

namespace morvane::testing {

class FakeUserDialogs : public UserDialogs {
 public:
  // Answers for the next message boxes; a box with no queued answer gets
  // its default button's answer.
  std::deque<MessageAnswer> answers;
  // Results of the next file dialogs; an empty queue means "cancelled".
  std::deque<std::optional<FileDialogResult>> saveDialogResults;
  std::deque<std::optional<FileDialogResult>> openDialogResults;
  // Colours the next colour dialogs return; an empty queue means "cancelled".
  std::deque<Colour> colourChoices;

  std::vector<MessageRequest> messages;
  std::vector<FileDialogRequest> saveDialogs;
  std::vector<FileDialogRequest> openDialogs;
  std::vector<Colour> colourDialogs;  // the colour each opened with

  MessageAnswer ShowMessage(const MessageRequest& request) override;
  std::optional<FileDialogResult> ShowSaveDialog(const FileDialogRequest& request) override;
  std::optional<FileDialogResult> ShowOpenDialog(const FileDialogRequest& request) override;
  Colour ChooseColour(Colour initial) override;
};

}  // namespace morvane::testing
