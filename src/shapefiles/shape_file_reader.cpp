/*
 * Reads the shape out of one file's bytes by looking up the file kind's row in the file-kind table
 * and calling that row's reader with the bytes, the path and the twips per pixel. Visual Basic
 * forms are checked, then their header is read, then the region block that follows it. Delphi
 * units and C++ sources skip to the marker line and then read the same kind of region block. Data
 * files go to the data-file reader. Each result becomes a ShapeFileContent that carries the
 * objects, whether the user chose Stop, and for forms the header.
 */
#include "shapefiles/shape_file_reader.h"

#include <utility>

#include "shapefiles/data_file.h"
#include "shapefiles/file_kinds.h"
#include "shapefiles/region_block_format.h"
#include "shapefiles/region_block_reader.h"
#include "support/number_text.h"
#include "support/text_lines.h"

namespace morvane {
namespace {

constexpr std::string_view kNotFormFile = " is not a valid form file.";

// Turns a region-block reading into file content. A reading without a value, a failure or a
// question still to ask, is passed on unchanged under the new value type.
ReadOutcome<ShapeFileContent> ContentOf(ReadOutcome<RegionBlockReading> reading) {
  if (!reading) return reading.WithoutValue<ShapeFileContent>();
  ShapeFileContent content;
  content.objects = std::move(reading->objects);
  content.stoppedByUser = reading->stoppedByUser;
  return content;
}

ReadOutcome<ShapeFileContent> ReadSlashCommentedSource(const ShapeFileSource& source,
                                                       BlockLanguage language,
                                                       const ReadAnswers& answers) {
  LineReader lines(source.bytes);
  // A source without the marker line opens as an empty shape, not as a failure.
  if (!SkipPastMarkerLine(lines, PrefixesFor(language).marker)) return ShapeFileContent{};
  return ContentOf(ReadRegionBlock(lines, language, source.path, BlockEnd::EndFunctionOrUnitEnd,
                                   answers));
}

}  // namespace

ReadOutcome<ShapeFileContent> ReadVisualBasicForm(const ShapeFileSource& source,
                                                  const ReadAnswers& answers) {
  // The lines are read in place, never gathered: the form may be tens of megabytes.
  LineReader lines(source.bytes);
  // The message reads like "shape.frm is not a valid form file.", with the path first.
  if (!IsVisualBasicForm(lines)) return Failure{source.path + std::string(kNotFormFile)};
  // The header and the region block come from the same LineReader, so the header has to be read
  // first and the block reader starts where it stopped.
  FormHeader header = ReadFormHeader(lines, source.twipsPerPixelX, source.twipsPerPixelY);
  ReadOutcome<ShapeFileContent> content =
      ContentOf(ReadRegionBlock(lines, BlockLanguage::VisualBasic, source.path,
                                BlockEnd::EndFunctionOrUnitEnd, answers));
  // The header is kept only when the block was read. On a failure or a question it is dropped and
  // read again on the next attempt.
  if (content) content->formHeader = std::move(header);
  return content;
}

// The answers go unused: reading a data file never asks a question.
ReadOutcome<ShapeFileContent> ReadDataFileShape(const ShapeFileSource& source,
                                                const ReadAnswers&) {
  Expected<DrawingObjectList> objects = ReadDataFile(source.bytes, source.path);
  if (!objects) return objects.failure();
  ShapeFileContent content;
  content.objects = std::move(*objects);
  return content;
}

ReadOutcome<ShapeFileContent> ReadDelphiUnit(const ShapeFileSource& source,
                                             const ReadAnswers& answers) {
  return ReadSlashCommentedSource(source, BlockLanguage::Delphi, answers);
}

ReadOutcome<ShapeFileContent> ReadCppSource(const ShapeFileSource& source,
                                            const ReadAnswers& answers) {
  return ReadSlashCommentedSource(source, BlockLanguage::Cpp, answers);
}

ReadOutcome<ShapeFileContent> ReadShapeFile(std::string_view bytes, FileKind fileKind,
                                            const std::string& path, int16_t twipsPerPixelX,
                                            int16_t twipsPerPixelY, const ReadAnswers& answers) {
  const FileKindRow* row = FindFileKindRow(fileKind);
  // A kind missing from the table is refused by its number, as in "Unable to read a.frm: unknown
  // file kind 9.".
  if (!row) {
    return Failure{"Unable to read " + path + ": unknown file kind " +
                   FormatInteger(NumberOfFileKind(fileKind)) + "."};
  }
  // ShapeFileSource refers to path and to the bytes, so it may be used only during this call.
  return row->read(ShapeFileSource{bytes, path, twipsPerPixelX, twipsPerPixelY}, answers);
}

}  // namespace morvane
