// ComposedShapeCache: the shape last composed and the objects it came from,
// so that drawing again after one object was appended combines only that.
#pragma once

#include <vector>

#include "display/region.h"
#include "document/drawing_object.h"

namespace morvane {

// Adding traced shapes one after another redraws after each: composing the
// whole list every time made adding thousands of them quadratic. The shape
// is the chain of the objects, so combining the appended object into the
// last shape gives exactly the shape composed afresh.
class ComposedShapeCache {
 public:
  // The shape of the objects: the last one when the objects are those it
  // came from, unchanged, or those with one more appended; else composed
  // afresh. Throws RegionTooLarge past the rectangles a region holds,
  // std::bad_alloc when memory runs out.
  const Region& Compose(const DrawingObjectList& objects);

 private:
  // Whether the appended object could be combined into the last shape.
  bool CombineAppended(const DrawingObject& appended);
  bool ComposedFromAllBut(const DrawingObjectList& objects, size_t appended) const;

  bool valid_ = false;
  std::vector<DrawingObject> composedFrom_;  // copies: objects change in place
  bool started_ = false;  // an object of them took part
  Region shape_;
};

}  // namespace morvane
