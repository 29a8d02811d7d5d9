// ShapeDocument: the editor's one shape, its redo list, and the file it
// belongs to, with the queries the file writers need.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "document/document_changes.h"
#include "document/drawing_object.h"
#include "document/file_kind.h"

namespace morvane {

// Said when an append would take the shape past kMaxObjects objects.
inline constexpr std::string_view kShapeFullMessage =
    "The shape already holds 32767 objects, the most it can hold. The new object was not "
    "added.";

// Said when a point would take a polygon past kMaxPolygonPoints points.
inline constexpr std::string_view kPolygonFullMessage =
    "A polygon can hold at most 32767 points. This point was not added.";

struct ShapeDocument {
  DrawingObjectList DrawingObjects;
  DrawingObjectList RedoObjects;
  bool Saved = true;
  std::string CurrentFile;
  // The shape was opened from CurrentFile or saved into it. New ends that,
  // though Save goes on proposing the name.
  bool BelongsToCurrentFile = false;
  morvane::FileKind FileKind = morvane::FileKind::VisualBasic5;
  bool SaveInProgress = false;
  int16_t ShapeExtentX = 0;
  int16_t ShapeExtentY = 0;
  DrawingObjectRef CurrentObject;
  // Told after every change to the objects or to Saved.
  DocumentChanges Changes;

  // The shape holds kMaxObjects objects: nothing more may be appended.
  bool IsFull() const { return DrawingObjects.size() >= static_cast<size_t>(kMaxObjects); }
  int16_t PolygonCount() const;
  int16_t LargestPolygonPointCount() const;
  // The largest Right/Bottom (polygon point X/Y) of all objects, never below 0.
  void ComputeShapeExtent();
};

// A gesture or edit mode began: the shape counts as changed from now on,
// though no object has changed yet. Told as Unsaved when it stops being saved.
inline void MarkUnsaved(ShapeDocument& document) {
  if (!document.Saved) return;
  document.Saved = false;
  document.Changes.Notify(DocumentChange::Unsaved);
}

}  // namespace morvane
