#include "editing/edit_session.h"

#include <cmath>

namespace morvane {

bool EditSession::Begin(const ShapeDocument& document) {
  if (document.DrawingObjects.empty()) return false;
  active_ = true;
  currentIndex_ = 1;
  return true;
}

bool EditSession::Select(const ShapeDocument& document, int16_t index) {
  currentIndex_ = index;
  if (index < 1 || static_cast<size_t>(index) > document.DrawingObjects.size()) return false;
  currentObject_ = document.DrawingObjects[static_cast<size_t>(index - 1)];
  return true;
}

int16_t EditSession::PositionOfTypedNumber(double number, size_t objectCount) {
  const double rounded = std::nearbyint(number);
  const auto count = static_cast<double>(objectCount);
  const double index = rounded > count ? count : rounded;
  return index <= 0 ? int16_t{1} : static_cast<int16_t>(index);
}

}  // namespace morvane
