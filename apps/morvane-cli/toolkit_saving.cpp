/*
 * Builds a toolkit's code for a shape and writes it as one output file, naming the shape from the
 * path, or from sourceName when writing to standard output.
 */
#include "toolkit_saving.h"

#include "display/toolkit_code.h"
#include "output_files.h"

namespace morvane::cli {

Status SaveToolkitCode(const DrawingObjectList& objects, ToolkitKind kind, const std::string& path,
                       const std::string& sourceName) {
  const std::string& named = path == kStandardOutput ? sourceName : path;
  Expected<std::string> code = ToolkitCode(objects, kind, ToolkitShapeName(named), sourceName);
  if (!code) return Failure{sourceName + ": " + code.message()};
  return WriteOutputFiles({{path, std::move(*code)}});
}

}  // namespace morvane::cli
