// morvane-cli dump FILE: the shape's objects as region definition lines.
#include <iostream>
#include <string>

#include "cli_command.h"
#include "dump_lines.h"
#include "shape_loading.h"

namespace morvane::cli {

CommandAction DefineDump(CLI::App& command) {
  auto path = std::make_shared<std::string>();
  command.add_option("FILE", *path, "A form, data file, Delphi unit or C++ source")->required();
  return [path] {
    Expected<DrawingObjectList> objects = LoadShapeObjects(*path);
    if (!objects) return ReportError(objects.message());
    std::cout << DumpLines(*objects);
    return 0;
  };
}

}  // namespace morvane::cli
