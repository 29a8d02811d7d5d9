// Writes the region definition block: the comment head that opens it and the
// object and point lines that describe each drawing object.
#pragma once

#include "document/drawing_object.h"
#include "shapefiles/region_block_format.h"
#include "support/text_writer.h"

namespace morvane {

// An empty line, the explanatory comment framed for the language, and the
// marker line.
void WriteRegionBlockHead(TextWriter& writer, BlockLanguage language);

// The object's line and, for a polygon, its point lines (125 points a line,
// "EndL" between lines, "End" after the last point).
void WriteObjectDefinition(TextWriter& writer, BlockLanguage language, const DrawingObject& object);

}  // namespace morvane
