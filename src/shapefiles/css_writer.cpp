// The shape as one CSS rule: a clip path of the region's outline, filled
// even-odd so that holes stay holes.
#include "shapefiles/toolkit_code_text.h"
#include "shapefiles/toolkit_writers.h"

namespace morvane {
namespace {

constexpr std::string_view kRule = R"code(/* The shape of "SOURCE" as a CSS clip path, written by Morvane.
 *
 * Give an element class="NAME" to show only the shape's part of it;
 * coordinates are pixels from the element's top-left corner.
 */
.NAME { clip-path: path(evenodd, "PATH"); }
)code";

}  // namespace

Expected<std::string> WriteCssClipPath(const ToolkitShape& shape) {
  return FillTemplate(kRule, {{"SOURCE", CommentSafe(shape.sourceName, CommentStyle::Block)},
                              {"NAME", shape.name},
                              {"PATH", shape.outlinePath}});
}

}  // namespace morvane
