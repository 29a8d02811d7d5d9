// A UserDialogs for fuzz targets: every question gets the same answer, which
// the fuzzer picks from its input.
#pragma once

#include <optional>

#include "ports/user_dialogs.h"

namespace morvane::fuzzing {

class FixedAnswerDialogs : public UserDialogs {
 public:
  explicit FixedAnswerDialogs(MessageAnswer answer) : answer_(answer) {}
  MessageAnswer ShowMessage(const MessageRequest&) override { return answer_; }
  std::optional<FileDialogResult> ShowSaveDialog(const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<FileDialogResult> ShowOpenDialog(const FileDialogRequest&) override {
    return std::nullopt;
  }

 private:
  MessageAnswer answer_;
};

}  // namespace morvane::fuzzing
