// Source files for the animator's tests, written by the editor's own writers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "document/shape_document.h"
#include "shapefiles/shape_file_writer.h"
#include "shapefiles/writer_settings.h"

namespace morvane::testing {

// The bytes of objects saved as fileKind (a form or a data file).
inline std::string SavedShape(const DrawingObjectList& objects, FileKind fileKind) {
  ShapeDocument document;
  document.DrawingObjects = objects;
  document.ComputeShapeExtent();
  auto files = BuildShapeFiles(document, fileKind, "shape", WriterSettings{}, {});
  EXPECT_TRUE(files) << files.message();
  return files ? files->back().bytes : std::string();
}

inline std::string SavedForm(const DrawingObjectList& objects) {
  return SavedShape(objects, FileKind::VisualBasic5);
}

inline std::string SavedDataFile(const DrawingObjectList& objects) {
  return SavedShape(objects, FileKind::DataFile);
}

}  // namespace morvane::testing
