// Reads the region definition block of a generated source file (the "'!" or
// "//!" comment lines) back into drawing objects.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "document/drawing_object.h"
#include "shapefiles/read_outcome.h"
#include "shapefiles/region_block_format.h"
#include "support/text_lines.h"

namespace morvane {

// Where the block ends: the editor stops at "End Function" (a Visual Basic
// region function) or "end." (a Delphi unit); the animator only at
// "End Function".
enum class BlockEnd { EndFunctionOrUnitEnd, EndFunctionOnly };

// The index of the first line from `from` on that is exactly marker (the
// whole line, case-sensitive); lines.size() when there is none.
size_t FindMarkerLine(const std::vector<std::string_view>& lines, size_t from,
                      std::string_view marker);

// Moves lines past the first line that is exactly marker; false, with the
// lines read to their end, when there is none.
bool SkipPastMarkerLine(LineReader& lines, std::string_view marker);

struct RegionBlockReading {
  DrawingObjectList objects;
  // The answer to "Region information is corrupt" was Stop: objects holds
  // what was read so far, and the caller ends its command.
  bool stoppedByUser = false;
};

// Reads object and point lines from lines[start] on (start is the line after
// the marker). A damaged point line needs the user's decision whether to go
// on: answers holds it, or the question is returned; any other malformed line
// refuses the file with a Failure naming path and the line number.
ReadOutcome<RegionBlockReading> ReadRegionBlock(const std::vector<std::string_view>& lines,
                                                size_t start, BlockLanguage language,
                                                std::string_view path, BlockEnd end,
                                                const ReadAnswers& answers);

// The same, reading the lines in place from where lines stand (the line
// after the marker); line numbers count from the start of lines' text.
ReadOutcome<RegionBlockReading> ReadRegionBlock(LineReader lines, BlockLanguage language,
                                                std::string_view path, BlockEnd end,
                                                const ReadAnswers& answers);

}  // namespace morvane
