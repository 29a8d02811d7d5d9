// What stands where the readers' tests expect a file and is none: a named
// pipe, a folder.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

namespace morvane::testing {

// A named pipe. A reader that opens or reads it the blocking way is let go
// every few seconds (a writer comes and goes without a byte), so such a
// reader fails its test instead of hanging it.
class WaitedOnPipe {
 public:
  explicit WaitedOnPipe(std::string path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("no pipe at " + path_);
    releaser_ = std::jthread([this](std::stop_token stop) { ReleaseReaders(stop); });
  }

  const std::string& Path() const { return path_; }

 private:
  static constexpr std::chrono::seconds kPatience{3};

  void ReleaseReaders(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait_for(lock, stop, kPatience, [] { return false; });
      if (stop.stop_requested()) return;
      // Opening for reading and writing never waits: a reader waiting to
      // open goes on, then meets the end of the pipe when this side closes.
      const int writer = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
      if (writer >= 0) ::close(writer);
    }
  }

  std::string path_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::jthread releaser_;  // last: stopped and joined first
};

// A pipe and a folder in a test's folder, named "pipe" and "folder" with an
// extension, each with the reason a reader gives for refusing it.
class NotRegularFiles {
 public:
  struct Entry {
    std::string path;
    std::string reason;
  };

  NotRegularFiles(const TempFolder& folder, const std::string& extension)
      : pipe_(folder.Path("pipe" + extension)),
        entries_{{pipe_.Path(), "it is not a regular file"},
                 {folder.Path("folder" + extension), "it is a folder, not a file"}} {
    std::filesystem::create_directory(entries_.back().path);
  }

  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  WaitedOnPipe pipe_;
  std::vector<Entry> entries_;
};

}  // namespace morvane::testing
