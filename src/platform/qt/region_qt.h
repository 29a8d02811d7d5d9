// A Region as Qt's region, for window masks and clipping.
#pragma once

#include <QRegion>

#include "display/region.h"

namespace morvane {

// The same pixels as a QRegion, built in one step from the banded rectangles.
QRegion ToQRegion(const Region& region);

}  // namespace morvane
