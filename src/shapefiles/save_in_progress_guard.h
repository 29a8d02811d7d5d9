// SaveInProgressGuard: holds the editor's input off while a shape is written.
#pragma once

#include "document/shape_document.h"

namespace morvane {

// Clears SaveInProgress however the write ends, a thrown failure included,
// so the editor never stays deaf to the user.
class SaveInProgressGuard {
 public:
  explicit SaveInProgressGuard(ShapeDocument& document) : document_(document) {
    document_.SaveInProgress = true;
  }
  ~SaveInProgressGuard() { document_.SaveInProgress = false; }
  SaveInProgressGuard(const SaveInProgressGuard&) = delete;
  SaveInProgressGuard& operator=(const SaveInProgressGuard&) = delete;

 private:
  ShapeDocument& document_;
};

}  // namespace morvane
