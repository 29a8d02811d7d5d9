// The changes a document told, in the order it told them.
#pragma once

#include <vector>

#include "document/shape_document.h"

namespace morvane::testing {

struct DocumentChangeLog {
  explicit DocumentChangeLog(ShapeDocument& document) {
    document.Changes.Subscribe([this](DocumentChange change) { changes.push_back(change); });
  }
  DocumentChangeLog(const DocumentChangeLog&) = delete;
  DocumentChangeLog& operator=(const DocumentChangeLog&) = delete;

  std::vector<DocumentChange> changes;
};

}  // namespace morvane::testing
