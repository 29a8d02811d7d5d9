// The record a save of several files (a Delphi unit and its form, a C++
// source and its header) writes beside them before its first rename: the
// steps that finish it. A writer killed part-way leaves the record, and the
// next program of ours to read or write a file of that stem there does the
// rest, so by then the files are all old or all new.
//
// The record is ".morvane-pair-STEM". Its writer holds a lock on it from
// before it has a name until it is removed, so a record whose lock is free
// belongs to a writer that is gone. Records are outside input: only one of
// the current user's, whose steps name plain names of its own folder (the
// files of its stem and temporary files of ours), is ever acted on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/expected.h"
#include "support/save_steps.h"

namespace morvane {

class PairSaveRecord {
 public:
  // Whether files at these paths can share a record: one folder, one stem,
  // and a record name the folder can hold.
  static bool Covers(const std::vector<std::string>& targets);
  // Writes and locks the record of steps beside mainTarget. Refused when a
  // save of the same stem is in progress there; nothing when the file
  // system cannot give the record its name exclusively (no hard links).
  static Expected<std::optional<PairSaveRecord>> Write(const std::string& mainTarget,
                                                       const std::vector<SaveStep>& steps);

  PairSaveRecord(PairSaveRecord&& other) noexcept;
  PairSaveRecord& operator=(PairSaveRecord&&) = delete;
  ~PairSaveRecord();

  // Puts other steps in the record's place, in one rename.
  Status Replace(const std::vector<SaveStep>& steps);
  // The save is finished: the record goes.
  void Remove();

 private:
  PairSaveRecord(std::string path, int descriptor)
      : path_(std::move(path)), descriptor_(descriptor) {}

  std::string path_;
  int descriptor_;
};

bool IsPairSaveRecordName(std::string_view plainName);
// Finishes the save recorded at recordPath when the record is sound, the
// current user's and its writer gone. Returns the steps of a record that
// stays: its save is in progress, or a step failed and is tried again the
// next time (the files those steps name must stay).
std::vector<SaveStep> FinishRecordedSave(const std::string& recordPath);
// Finishes the interrupted save, if any, of the files sharing path's stem.
void FinishInterruptedSaveOf(const std::string& path);

}  // namespace morvane
