// The reference regions of tests/data/gdi-regions.txt: small documents and
// the region the window system composed for each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/region.h"
#include "document/drawing_object.h"

namespace morvane::testing {

struct GdiCase {
  std::string name;
  DrawingObjectList objects;
  std::vector<RegionRect> expected;
};

// Every case of the fixture file.
const std::vector<GdiCase>& GdiCases();

}  // namespace morvane::testing
