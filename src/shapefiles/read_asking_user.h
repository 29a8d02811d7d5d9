// Runs a pure reader to its end, putting each question it returns to the
// user and reading again with the answers so far.
#pragma once

#include "ports/user_dialogs.h"
#include "shapefiles/read_outcome.h"

namespace morvane {

// read(const ReadAnswers&) gives a ReadOutcome; the outcome returned is the
// first that needs no further answer.
template <typename Read>
auto ReadAskingUser(UserDialogs& dialogs, Read read) {
  ReadAnswers answers;
  for (;;) {
    auto outcome = read(answers);
    const NeedsDecision* pending = outcome.decision();
    if (!pending) return outcome;
    const bool goOn = dialogs.ShowMessage(pending->question) == MessageAnswer::Yes;
    answers.corruptRegion.push_back(goOn ? CorruptRegionAnswer::GoOn : CorruptRegionAnswer::Stop);
  }
}

}  // namespace morvane
