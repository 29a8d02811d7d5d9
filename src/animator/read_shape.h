// Reads one of the animation's two source shapes from a Visual Basic form's
// region definition block or from a data file.
#pragma once

#include <string>
#include <string_view>

#include "shapefiles/read_outcome.h"
#include "shapefiles/region_block_reader.h"

namespace morvane {

// True when path names a file: empty names and names holding wildcards or
// characters no file name may contain name none.
bool NamesExistingFile(const std::string& path);

// True when path names a folder, which is there but is no file to read.
bool NamesFolder(const std::string& path);

// True when the name ends in ".dat" (exact case): the file is read as a
// data file, otherwise as a Visual Basic form.
bool NamesDataFile(std::string_view path);

// The shape in bytes, the whole file at path: a data file's objects, or a
// form's block read up to the "End Function" after it. A form without a
// block, or whose block is not closed by "End Function", is refused; a
// damaged polygon without an answer in answers gives the question to ask.
ReadOutcome<RegionBlockReading> ReadShape(std::string_view bytes, const std::string& path,
                                          const ReadAnswers& answers);

}  // namespace morvane
