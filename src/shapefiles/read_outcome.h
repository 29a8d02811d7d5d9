// ReadOutcome: what a reader gives back without asking anyone: its result, a
// refusal, or a question only the user can answer; and ReadAnswers, the
// answers the caller has collected so far.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "ports/user_dialogs.h"
#include "support/expected.h"

namespace morvane {

// The user's answer to "Region information is corrupt": keep what was read
// and go on, or stop reading.
enum class CorruptRegionAnswer { GoOn, Stop };

// The answers to the corrupt-region question, in the order the reader asked
// it (once for every damaged polygon); a damaged polygon past them is
// returned as a NeedsDecision.
struct ReadAnswers {
  std::vector<CorruptRegionAnswer> corruptRegion;
};

// The question to show exactly as it stands; Yes means GoOn.
struct NeedsDecision {
  MessageRequest question;
};

// A pending question counts as no value: its failure message is the
// question's text, and decision() holds the question itself.
template <typename T>
class ReadOutcome : public Expected<T> {
 public:
  ReadOutcome(T value) : Expected<T>(std::move(value)) {}
  ReadOutcome(Failure failure) : Expected<T>(std::move(failure)) {}
  ReadOutcome(NeedsDecision decision)
      : Expected<T>(Failure{decision.question.text}), decision_(std::move(decision)) {}

  const NeedsDecision* decision() const { return decision_ ? &*decision_ : nullptr; }

  // The refusal or question of an outcome that has no value, carried into
  // an outcome of another type.
  template <typename U>
  ReadOutcome<U> WithoutValue() const {
    if (decision_) return *decision_;
    return this->failure();
  }

 private:
  std::optional<NeedsDecision> decision_;
};

}  // namespace morvane
