// UndoRedoTools: the Undo and Redo tools follow the document's changes:
// each is enabled while there is something to undo or redo.
#pragma once

#include "document/document_changes.h"
#include "document/shape_document.h"
#include "shell/command_bar.h"

namespace morvane {

class UndoRedoTools {
 public:
  UndoRedoTools(const ShapeDocument& document, CommandBar& bar) : document_(document), bar_(bar) {}

  void DocumentChanged(DocumentChange change);

 private:
  const ShapeDocument& document_;
  CommandBar& bar_;
};

}  // namespace morvane
