// Builds every file of one saved shape (the unit or form and its companion)
// in memory, ready to be written atomically.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "document/shape_document.h"
#include "shapefiles/writer_settings.h"
#include "support/expected.h"
#include "support/file_io.h"

namespace morvane {

// Called after each object is written, with its 1-based position.
using ObjectProgress = std::function<void(int objectsDone)>;

// The files of fileKind for a shape saved as path, companion first (.dfm
// before the Delphi unit, .h before the C++ source). The document's extent
// must be computed. Fails, writing nothing, when a header value does not fit
// 16 bits or a companion's name equals path.
Expected<std::vector<OutputFile>> BuildShapeFiles(const ShapeDocument& document, FileKind fileKind,
                                                  const std::string& path,
                                                  const WriterSettings& settings,
                                                  const ObjectProgress& progress);

// The writer of each kind, as the file-kind table holds them.
using ShapeFilesWriterFunction = Expected<std::vector<OutputFile>> (*)(
    const ShapeDocument& document, FileKind fileKind, const std::string& path,
    const WriterSettings& settings, const ObjectProgress& progress);
Expected<std::vector<OutputFile>> BuildVisualBasicFiles(const ShapeDocument& document,
                                                        FileKind fileKind, const std::string& path,
                                                        const WriterSettings& settings,
                                                        const ObjectProgress& progress);
Expected<std::vector<OutputFile>> BuildDataFileFiles(const ShapeDocument& document,
                                                     FileKind fileKind, const std::string& path,
                                                     const WriterSettings& settings,
                                                     const ObjectProgress& progress);
Expected<std::vector<OutputFile>> BuildDelphiFiles(const ShapeDocument& document,
                                                   FileKind fileKind, const std::string& path,
                                                   const WriterSettings& settings,
                                                   const ObjectProgress& progress);
Expected<std::vector<OutputFile>> BuildCppFiles(const ShapeDocument& document, FileKind fileKind,
                                                const std::string& path,
                                                const WriterSettings& settings,
                                                const ObjectProgress& progress);

}  // namespace morvane
