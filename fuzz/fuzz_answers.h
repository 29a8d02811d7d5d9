// The answers a fuzz target gives the readers, picked from its input: one
// bit for each corrupt-region question, set for GoOn; a question past them
// ends the read with the question.
#pragma once

#include <cstdint>

#include "shapefiles/read_outcome.h"

namespace morvane::fuzzing {

inline ReadAnswers AnswersFrom(uint8_t bits) {
  // The highest set bit marks where the answers end, so both short and long
  // lists of answers are reached.
  ReadAnswers answers;
  for (; bits > 1; bits >>= 1) {
    answers.corruptRegion.push_back(bits & 1 ? CorruptRegionAnswer::GoOn : CorruptRegionAnswer::Stop);
  }
  return answers;
}

}  // namespace morvane::fuzzing
