/*
 * Writes each object's Visual Basic definition into one buffer, then rejoins the lines SplitLines
 * finds with an LF after each, including the last.
 */
#include "dump_lines.h"

#include "shapefiles/region_block_writer.h"
#include "support/text_lines.h"

namespace morvane::cli {

std::string DumpLines(const DrawingObjectList& objects) {
  std::string text;
  TextWriter writer(text);
  for (const DrawingObjectRef& object : objects) {
    WriteObjectDefinition(writer, BlockLanguage::VisualBasic, *object);
  }
  std::string output;
  output.reserve(text.size());
  for (std::string_view line : SplitLines(text)) output.append(line).push_back('\n');
  return output;
}

}  // namespace morvane::cli
