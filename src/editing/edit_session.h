// EditSession: edit mode's state: whether it is on, the one current object
// (its position from 1 and the object itself), and the shape clipboard.
#pragma once

#include <cstdint>

#include "document/shape_document.h"
#include "support/expected.h"

namespace morvane {

class EditSession {
 public:
  bool Active() const { return active_; }
  // Starts at the first object; false, and nothing changes, when the
  // document has none.
  bool Begin(const ShapeDocument& document);
  void End() { active_ = false; }

  int16_t CurrentIndex() const { return currentIndex_; }
  const DrawingObjectRef& CurrentObject() const { return currentObject_; }
  // Makes the object at index (from 1) current; false for an index outside
  // the objects.
  bool Select(const ShapeDocument& document, int16_t index);
  bool HasCurrentObject(const ShapeDocument& document) const;
  // The position a number typed into the object box stands for: whole
  // numbers as the box shows them, halves to even; a number beyond the
  // objects is the last one, and 0 or less the first.
  static int16_t PositionOfTypedNumber(double number, size_t objectCount);

  // Takes the current object out of the shape; the position stays unless it
  // is now past the last object. Nothing when there is no current object.
  void DeleteCurrentObject(ShapeDocument& document);

  // The shape clipboard: a copy of one object that lasts as long as the
  // program. Copying takes the current object as stored; false, and the
  // clipboard unchanged, when there is no current object.
  bool CopyCurrentObject(const ShapeDocument& document);
  // Appends a copy of the clipboard's object (the clipboard keeps its own);
  // refused when the shape is full, nothing when the clipboard is empty.
  Status PasteAtEnd(ShapeDocument& document) const;
  const DrawingObjectRef& ClipboardObject() const { return clipboardObject_; }

 private:
  bool active_ = false;
  int16_t currentIndex_ = 0;
  DrawingObjectRef currentObject_;
  DrawingObjectRef clipboardObject_;
};

}  // namespace morvane
