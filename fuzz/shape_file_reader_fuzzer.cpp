// Fuzzes reading a shape file of every kind, as the open command does, and
// checks that what it reads writes back to a file that reads the same, and
// that this file writes again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_answers.h"
#include "fuzz_checks.h"
#include "shapefiles/file_kinds.h"
#include "shapefiles/shape_file_reader.h"

namespace {

using namespace morvane;

// The main file of a saved shape: the companion comes first.
Expected<std::string> WrittenMainFile(const DrawingObjectList& objects, FileKind fileKind,
                                      const std::string& path) {
  ShapeDocument document;
  document.DrawingObjects = objects;
  document.ComputeShapeExtent();
  auto files = FindFileKindRow(fileKind)->write(document, fileKind, path, WriterSettings{}, nullptr);
  if (!files) return files.failure();
  return files->back().bytes;
}

}  // namespace

// The first byte chooses the file kind (1 to 5), the twips per pixel (0 or
// 15) and the answers to the corrupt-region question; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvane::fuzzing;
  if (size == 0) return 0;
  uint8_t choices = data[0];
  auto fileKind = FileKindFromNumber(1 + (choices & 7) % 5);
  int16_t twipsPerPixel = choices & 8 ? 0 : 15;
  const std::string path = "fuzz" + std::string(ExtensionOfFileKind(fileKind));
  auto content = ReadShapeFile(TextOf(data + 1, size - 1), fileKind, path, twipsPerPixel,
                               twipsPerPixel, AnswersFrom(choices >> 4));
  if (!content) {
    Require(!content.message().empty());
    return 0;
  }
  Require(content->objects.size() <= static_cast<size_t>(kMaxObjects));
  if (content->stoppedByUser) return 0;

  // A shape whose header does not fit 16 bits is refused by the writer.
  Expected<std::string> written = WrittenMainFile(content->objects, fileKind, path);
  if (!written) return 0;
  auto again = ReadShapeFile(*written, fileKind, path, 15, 15, {});
  Require(again && !again->stoppedByUser && SameObjects(again->objects, content->objects));
  Expected<std::string> rewritten = WrittenMainFile(again->objects, fileKind, path);
  Require(rewritten && *rewritten == *written);
  return 0;
}
