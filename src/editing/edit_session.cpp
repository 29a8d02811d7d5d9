/*
 * Tracks edit mode's session: Begin turns it on at position 1, Select moves the position and takes
 * the object stored there, and delete, copy and paste act on the document's list through that
 * position; the clipboard holds a separate copy of one object.
 */
#include "editing/edit_session.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace morvane {

bool EditSession::Begin(const ShapeDocument& document) {
  if (document.DrawingObjects.empty()) return false;
  active_ = true;
  currentIndex_ = 1;
  return true;
}

bool EditSession::Select(const ShapeDocument& document, int16_t index) {
  // Stored before the range check, so a refused index still becomes CurrentIndex and
  // HasCurrentObject then answers false.
  currentIndex_ = index;
  if (index < 1 || static_cast<size_t>(index) > document.DrawingObjects.size()) return false;
  currentObject_ = document.DrawingObjects[static_cast<size_t>(index - 1)];
  return true;
}

bool EditSession::HasCurrentObject(const ShapeDocument& document) const {
  return currentIndex_ >= 1 && static_cast<size_t>(currentIndex_) <= document.DrawingObjects.size();
}

void EditSession::DeleteCurrentObject(ShapeDocument& document) {
  if (!HasCurrentObject(document)) return;
  auto& objects = document.DrawingObjects;
  objects.erase(objects.begin() + (currentIndex_ - 1));
  // With 3 objects at position 3, deleting leaves position 2; deleting the only object leaves 0.
  currentIndex_ = static_cast<int16_t>(std::min<size_t>(currentIndex_, objects.size()));
}

bool EditSession::CopyCurrentObject(const ShapeDocument& document) {
  if (!HasCurrentObject(document)) return false;
  // A copy by value: later changes to either object leave the other alone.
  clipboardObject_ = std::make_shared<DrawingObject>(
      *document.DrawingObjects[static_cast<size_t>(currentIndex_ - 1)]);
  return true;
}

Status EditSession::PasteAtEnd(ShapeDocument& document) const {
  if (clipboardObject_ == nullptr) return Status::Ok();
  if (document.IsFull()) return Failure{std::string(kShapeFullMessage)};
  document.DrawingObjects.push_back(std::make_shared<DrawingObject>(*clipboardObject_));
  return Status::Ok();
}

int16_t EditSession::PositionOfTypedNumber(double number, size_t objectCount) {
  const double rounded = std::nearbyint(number);
  const auto count = static_cast<double>(objectCount);
  // With 5 objects, 2.5 becomes 2, 7 becomes 5 and -3 becomes 1.
  const double index = rounded > count ? count : rounded;
  return index <= 0 ? int16_t{1} : static_cast<int16_t>(index);
}

}  // namespace morvane
