/*
 * Computes the reading percent and builds the status line that shows it.
 */
#include "tracer/tracer_texts.h"

#include <cmath>

#include "support/number_text.h"

namespace morvane {

int ReadingProgress::Percent() const {
  if (total <= 0) return 100;
  // Rounds down: done 37 of total 150 gives 24.67, so 24.
  return static_cast<int>(std::floor(static_cast<double>(done) / total * 100));
}

std::string ReadingProgressText(const ReadingProgress& progress) {
  std::string text(kReadingBitmapText);
  AppendInteger(text, progress.Percent());
  text.append(kPercentDoneText);
  return text;
}

}  // namespace morvane
