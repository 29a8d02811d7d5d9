// morvane-cli rects FILE: the composed region as y-x banded rectangles.
#include <iostream>
#include <string>

#include "cli_command.h"
#include "display/shape_composition.h"
#include "shape_loading.h"

namespace morvane::cli {

CommandAction DefineRects(CLI::App& command) {
  auto path = std::make_shared<std::string>();
  command.add_option("FILE", *path, "A form, data file, Delphi unit or C++ source")->required();
  return [path] {
    Expected<DrawingObjectList> objects = LoadShapeObjects(*path);
    if (!objects) return ReportError(objects.message());
    std::vector<RegionRect> rectangles = ComposeShapeRegion(*objects).Rectangles();
    std::string line = "rects " + std::to_string(rectangles.size());
    for (const RegionRect& r : rectangles) {
      line += ' ' + std::to_string(r.left) + ',' + std::to_string(r.top) + ',' +
              std::to_string(r.right) + ',' + std::to_string(r.bottom);
    }
    std::cout << line << '\n';
    return 0;
  };
}

}  // namespace morvane::cli
