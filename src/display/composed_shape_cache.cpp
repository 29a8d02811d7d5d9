#include "display/composed_shape_cache.h"

#include <new>

#include "display/shape_composition.h"

namespace morvane {

const Region& ComposedShapeCache::Compose(const DrawingObjectList& objects) {
  if (valid_ && ComposedFromAllBut(objects, 0)) return shape_;
  if (valid_ && ComposedFromAllBut(objects, 1) && CombineAppended(*objects.back())) return shape_;
  valid_ = false;
  shape_ = Region();  // given back before the new shape is built
  shape_ = ComposeShapeRegion(objects);
  composedFrom_.clear();
  composedFrom_.reserve(objects.size());
  started_ = false;
  for (const DrawingObjectRef& object : objects) {
    started_ = started_ || TakesPartInShape(*object);
    composedFrom_.push_back(*object);
  }
  valid_ = true;
  return shape_;
}

// pixman's combining first reserves room for twice the larger region, so a
// shape past half of kMaxRegionRectangles combines with nothing, and a
// result past the limit cannot be held: composed afresh, band by band, the
// shape is held or the limit named.
bool ComposedShapeCache::CombineAppended(const DrawingObject& appended) {
  try {
    CombineIntoShape(shape_, started_, appended);
  } catch (const std::bad_alloc&) {
    return false;
  }
  composedFrom_.push_back(appended);
  return true;
}

bool ComposedShapeCache::ComposedFromAllBut(const DrawingObjectList& objects,
                                            size_t appended) const {
  if (objects.size() != composedFrom_.size() + appended) return false;
  for (size_t index = 0; index < composedFrom_.size(); ++index) {
    if (!(*objects[index] == composedFrom_[index])) return false;
  }
  return true;
}

}  // namespace morvane
