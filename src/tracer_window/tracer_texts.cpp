/*
 * Builds the tracer's status lines from the engine's progress values and sends each engine step to
 * ShowStatus as its text.
 */
#include "tracer_window/tracer_texts.h"

#include "support/number_text.h"

namespace morvane {

std::string ReadingProgressText(const ReadingProgress& progress) {
  std::string text(kReadingBitmapText);
  AppendInteger(text, progress.Percent());
  text.append(kPercentDoneText);
  return text;
}

void TraceStatus::WalkStarting(const WalkAttempt& attempt) {
  // The first walk shows plain "Tracing Edges..."; a further one shows its count, for example
  // "Tracing Edges (Attempt 2 of 5 possibles)...".
  ShowStatus(attempt.further ? AttemptText(attempt) : std::string(kTracingEdgesText));
}

std::string AttemptText(const WalkAttempt& attempt) {
  std::string text(kAttemptText);
  AppendInteger(text, attempt.number);
  text.append(kAttemptOfText);
  AppendInteger(text, attempt.possibles);
  text.append(kAttemptPossiblesText);
  return text;
}

}  // namespace morvane
