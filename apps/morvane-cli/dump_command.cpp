// morvane-cli dump FILE: the shape's objects as region definition lines.
#include <iostream>
#include <string>

#include "cli_command.h"
#include "shape_loading.h"
#include "shapefiles/region_block_writer.h"
#include "support/text_lines.h"

namespace morvane::cli {

CommandAction DefineDump(CLI::App& command) {
  auto path = std::make_shared<std::string>();
  command.add_option("FILE", *path, "A form, data file, Delphi unit or C++ source")->required();
  return [path] {
    Expected<DrawingObjectList> objects = LoadShapeObjects(*path);
    if (!objects) return ReportError(objects.message());
    std::string text;
    TextWriter writer(text);
    for (const DrawingObjectRef& object : *objects) {
      WriteObjectDefinition(writer, BlockLanguage::VisualBasic, *object);
    }
    std::string output;
    output.reserve(text.size());
    for (std::string_view line : SplitLines(text)) output.append(line).push_back('\n');
    std::cout << output;
    return 0;
  };
}

}  // namespace morvane::cli
