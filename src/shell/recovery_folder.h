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
  // Creates the folder (private to the user) and takes this editor's lock;
  // once taken, later calls do nothing.
  Status Claim();
  // Removes this editor's recovery file; after a clean exit, its lock too.
  void RemoveOwnFile();
  void ReleaseOwnLock();

  // The recovery files of editors that stopped without closing, newest
  // first. Each stays locked by this editor, so no other editor starting now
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
