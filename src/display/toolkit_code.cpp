#include "display/toolkit_code.h"

#include "display/region_outline.h"
#include "display/shape_composition.h"
#include "shapefiles/path_helpers.h"

namespace morvane {

Expected<std::string> ToolkitCode(const DrawingObjectList& shape, ToolkitKind kind,
                                  std::string name, std::string_view sourceName) {
  const Region region = ComposeShapeRegion(shape);
  if (region.IsEmpty()) return Failure{std::string(kEmptyToolkitShapeMessage)};
  ToolkitShape data;
  data.name = std::move(name);
  data.sourceName = FileNameOf(sourceName);
  for (const RegionRect& r : region.Rectangles()) {
    data.rectangles.push_back({r.left, r.top, r.right - r.left, r.bottom - r.top});
  }
  // Only the clip path draws the outline; tracing it for the others would be wasted.
  if (kind == ToolkitKind::Css) data.outlinePath = OutlinePathData(region);
  return ToolkitKindRowOf(kind).write(data);
}

}  // namespace morvane
