// ShapeDocument: the editor's one shape, its redo list, and the file it
// belongs to, with the queries the file writers need.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "document/drawing_object.h"

namespace morvane {

// The kind of file last saved or opened; also the save dialog's filter entries.
namespace FileKinds {
constexpr int VisualBasic5 = 1;
constexpr int VisualBasic4 = 2;
constexpr int DataFile = 3;
constexpr int Delphi = 4;
constexpr int Cpp = 5;
}  // namespace FileKinds

// Said when an append would take the shape past kMaxObjects objects.
inline constexpr std::string_view kShapeFullMessage =
    "The shape already holds 32767 objects, the most it can hold. The new object was not "
    "added.";

struct ShapeDocument {
  DrawingObjectList DrawingObjects;
  DrawingObjectList RedoObjects;
  bool Saved = true;
  std::string CurrentFile;
  int FileKind = FileKinds::VisualBasic5;
  bool SaveInProgress = false;
  int16_t ShapeExtentX = 0;
  int16_t ShapeExtentY = 0;
  DrawingObjectRef CurrentObject;

  // The shape holds kMaxObjects objects: nothing more may be appended.
  bool IsFull() const { return DrawingObjects.size() >= static_cast<size_t>(kMaxObjects); }
  int16_t PolygonCount() const;
  int16_t LargestPolygonPointCount() const;
  // The largest Right/Bottom (polygon point X/Y) of all objects, never below 0.
  void ComputeShapeExtent();
};

}  // namespace morvane
