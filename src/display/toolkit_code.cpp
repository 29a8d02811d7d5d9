#include "display/toolkit_code.h"

#include "display/region_outline.h"
#include "shapefiles/path_helpers.h"

namespace morvane {

Expected<std::string> ToolkitCode(const Region& region, ToolkitKind kind, std::string name,
                                  std::string_view sourcePath) {
  if (region.IsEmpty()) return Failure{std::string(kEmptyToolkitShapeMessage)};
  ToolkitShape shape;
  shape.name = std::move(name);
  shape.sourceName = FileNameOf(sourcePath);
  for (const RegionRect& r : region.Rectangles()) {
    shape.rectangles.push_back({r.left, r.top, r.right - r.left, r.bottom - r.top});
  }
  // Only the clip path draws the outline; tracing it for the others would be wasted.
  if (kind == ToolkitKind::Css) shape.outlinePath = OutlinePathData(region);
  return ToolkitKindRowOf(kind).write(shape);
}

}  // namespace morvane
