// DocumentChanges: the shape's one change signal. The commands that change
// the document or whether it is saved tell what kind of change it was once
// every field is set; the parts that show or guard the shape (the repaint,
// the Undo and Redo tools, the background) listen, in the order they
// subscribed. Crash recovery listens last.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace morvane {

enum class DocumentChange : uint8_t {
  Edited,    // an object changed in edit mode, or a paste joined the shape
  Appended,  // a drawn or traced object joined the shape
  Undone,
  Redone,
  Replaced,  // New, or the empty shape an opened or restored one starts from
  Opened,    // a file's objects became the shape
  Restored,  // a recovered copy became the shape
  Unsaved,   // no object changed, but the shape no longer counts as saved
  Saved,     // no object changed, but the shape now matches its file
};

class DocumentChanges {
 public:
  using Subscriber = std::function<void(DocumentChange)>;

  DocumentChanges() = default;
  // A copy of a document has no listeners: they listen to the original.
  DocumentChanges(const DocumentChanges&) {}
  DocumentChanges& operator=(const DocumentChanges&) { return *this; }

  void Subscribe(Subscriber subscriber) { subscribers_.push_back(std::move(subscriber)); }
  void Notify(DocumentChange change) const {
    for (const Subscriber& subscriber : subscribers_) subscriber(change);
  }

 private:
  std::vector<Subscriber> subscribers_;
};

}  // namespace morvane
