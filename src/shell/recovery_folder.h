// RecoveryFolder: the per-user folder of recovery files, one per running
// editor. Each editor holds a lock beside its file while it runs, so a file
// whose lock is free belongs to an editor that stopped without closing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/expected.h"

namespace morvane {

// $XDG_STATE_HOME/morvane, else ~/.local/state/morvane; empty when neither
// variable names an absolute folder. Either argument may be null.
std::string RecoveryFolderFrom(const char* xdgStateHome, const char* home);

class RecoveryFolder {
 public:
  explicit RecoveryFolder(std::string folder);
  // The locks go with the editor; its recovery file, if any, stays.
  ~RecoveryFolder();
  RecoveryFolder(const RecoveryFolder&) = delete;
  RecoveryFolder& operator=(const RecoveryFolder&) = delete;

  // This editor's recovery file, named by its process and start time so no
  // other editor, nor a later one with the same process id, shares it.
  const std::string& OwnFile() const { return ownFile_; }
  // Makes OwnFile ready for an atomic write over it: creates the folder,
  // private to the user (made 0700 when it has wider rights), takes this
  // editor's lock once, and makes OwnFile a private (0600) regular file,
  // created empty when missing. A link at the folder's or the file's name,
  // or either of another user's, is refused: nothing is written through it.
  Status PrepareOwnFile();
  // Removes this editor's recovery file; after a clean exit, its lock too.
  void RemoveOwnFile();
  void ReleaseOwnLock();

  // The recovery files of editors that stopped without closing, newest
  // first; only regular files of this user's, never links, in a folder
  // that is no link. Each stays locked by this editor, so no other editor starting now
  // offers it too, until it is removed or Release frees them all.
  std::vector<std::string> AdoptOrphanedFiles();
  // Removes an adopted file and its lock.
  void RemoveAdopted(const std::string& file);
  void ReleaseAdopted();

 private:
  std::string folder_;
  std::string ownFile_;
  int ownLock_ = -1;
  std::map<std::string, int> adoptedLocks_;
};

}  // namespace morvane
