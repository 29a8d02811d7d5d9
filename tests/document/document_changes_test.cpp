#include "document/document_changes.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "document/shape_document.h"

namespace morvane {
namespace {

TEST(DocumentChangesTest, ListenersHearEachChangeInTheOrderTheySubscribed) {
  ShapeDocument document;
  std::vector<std::pair<int, DocumentChange>> heard;
  for (int listener : {1, 2}) {
    document.Changes.Subscribe(
        [&heard, listener](DocumentChange change) { heard.emplace_back(listener, change); });
  }
  document.Changes.Notify(DocumentChange::Undone);
  document.Changes.Notify(DocumentChange::Opened);
  EXPECT_EQ(heard, (std::vector<std::pair<int, DocumentChange>>{{1, DocumentChange::Undone},
                                                                {2, DocumentChange::Undone},
                                                                {1, DocumentChange::Opened},
                                                                {2, DocumentChange::Opened}}));
}

// A copy is a shape of its own: the listeners stay with the document they
// subscribed to, also when another one is assigned into it.
TEST(DocumentChangesTest, ListenersStayWithTheirDocument) {
  ShapeDocument document;
  int heard = 0;
  document.Changes.Subscribe([&](DocumentChange) { ++heard; });

  ShapeDocument copy = document;
  copy.Changes.Notify(DocumentChange::Replaced);
  EXPECT_EQ(heard, 0);

  document = ShapeDocument{};
  document.Changes.Notify(DocumentChange::Replaced);
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace morvane
