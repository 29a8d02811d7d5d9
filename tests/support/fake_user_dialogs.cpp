/*
 * Plays back queued answers for messages, file dialogs and colour choices, recording every request
 * before answering it. A test can then check what was asked and how the code used each answer.
 */
#include "support/fake_user_dialogs.h"

namespace morvane::testing {
namespace {

// Takes the front result; an empty queue and a queued nullopt both mean the dialog was cancelled.
std::optional<FileDialogResult> TakeResult(std::deque<std::optional<FileDialogResult>>& queue) {
  if (queue.empty()) return std::nullopt;
  auto result = queue.front();
  queue.pop_front();
  return result;
}

}  // namespace

MessageAnswer FakeUserDialogs::ShowMessage(const MessageRequest& request) {
  messages.push_back(request);
  // Falls back to the answer of the request's default button.
  if (answers.empty()) return DefaultAnswerOf(request);
  MessageAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

std::optional<FileDialogResult> FakeUserDialogs::ShowSaveDialog(const FileDialogRequest& request) {
  saveDialogs.push_back(request);
  return TakeResult(saveDialogResults);
}

std::optional<FileDialogResult> FakeUserDialogs::ShowOpenDialog(const FileDialogRequest& request) {
  openDialogs.push_back(request);
  return TakeResult(openDialogResults);
}

Colour FakeUserDialogs::ChooseColour(Colour initial) {
  colourDialogs.push_back(initial);
  // With no choice queued, the colour it opened with comes back unchanged.
  if (colourChoices.empty()) return initial;
  const Colour chosen = colourChoices.front();
  colourChoices.pop_front();
  return chosen;
}

}  // namespace morvane::testing
