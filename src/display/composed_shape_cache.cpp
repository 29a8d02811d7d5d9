#include "display/composed_shape_cache.h"

#include "display/shape_composition.h"

namespace morvane {

const Region& ComposedShapeCache::Compose(const DrawingObjectList& objects) {
  if (valid_ && ComposedFromAllBut(objects, 0)) return shape_;
  if (valid_ && ComposedFromAllBut(objects, 1)) {
    const DrawingObject& appended = *objects.back();
    CombineIntoShape(shape_, started_, appended);
    composedFrom_.push_back(appended);
    return shape_;
  }
  valid_ = false;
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

bool ComposedShapeCache::ComposedFromAllBut(const DrawingObjectList& objects,
                                            size_t appended) const {
  if (objects.size() != composedFrom_.size() + appended) return false;
  for (size_t index = 0; index < composedFrom_.size(); ++index) {
    if (!(*objects[index] == composedFrom_[index])) return false;
  }
  return true;
}

}  // namespace morvane
