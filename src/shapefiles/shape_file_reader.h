// Reads the shape out of a file of any readable kind: a Visual Basic form, a
// data file, a Delphi unit or a C++ source.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/drawing_object.h"
#include "document/file_kind.h"
#include "shapefiles/form_header_reader.h"
#include "shapefiles/read_outcome.h"

namespace morvane {

struct ShapeFileContent {
  DrawingObjectList objects;
  // For Visual Basic forms: the form and its controls, drawn as background.
  std::optional<FormHeader> formHeader;
  // The answer to "Region information is corrupt" was Stop: the command
  // ends and nothing changes.
  bool stoppedByUser = false;
};

// What a reader of one kind needs besides the bytes: path only names the
// file in messages; the twips per pixel turn a form's sizes into pixels.
struct ShapeFileSource {
  std::string_view bytes;
  const std::string& path;
  int16_t twipsPerPixelX;
  int16_t twipsPerPixelY;
};

// The reader of each kind, as the file-kind table holds them.
ReadOutcome<ShapeFileContent> ReadVisualBasicForm(const ShapeFileSource& source,
                                                  const ReadAnswers& answers);
ReadOutcome<ShapeFileContent> ReadDataFileShape(const ShapeFileSource& source,
                                                const ReadAnswers& answers);
ReadOutcome<ShapeFileContent> ReadDelphiUnit(const ShapeFileSource& source,
                                             const ReadAnswers& answers);
ReadOutcome<ShapeFileContent> ReadCppSource(const ShapeFileSource& source,
                                            const ReadAnswers& answers);

// bytes is the whole file of fileKind (as chosen from the name); path only
// names it in messages. A refused file gives a Failure whose message is the
// one to show (error icon, title "Morvane"); a damaged polygon without an
// answer in answers gives the question to ask.
ReadOutcome<ShapeFileContent> ReadShapeFile(std::string_view bytes, FileKind fileKind,
                                            const std::string& path, int16_t twipsPerPixelX,
                                            int16_t twipsPerPixelY, const ReadAnswers& answers);

}  // namespace morvane
