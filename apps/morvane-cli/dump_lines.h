// The objects as region definition lines with the Visual Basic prefixes, one
// line each ended by LF, as `dump` prints them.
#pragma once

#include <string>

#include "document/drawing_object.h"

namespace morvane::cli {

std::string DumpLines(const DrawingObjectList& objects);

}  // namespace morvane::cli
