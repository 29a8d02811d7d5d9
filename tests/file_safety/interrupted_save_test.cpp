// What a killed writer leaves in a folder: temporary files, and the record
// of a pair save not yet finished. Those of ours whose writer is gone are
// cleared by the next program to touch the folder; nothing else is touched.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/file_io.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::TempFolder;

// No process ever has this id: it is above the largest the kernel gives.
constexpr pid_t kGoneWriter = 4194304;

std::string TemporaryOf(pid_t writer, const std::string& tenCharacters) {
  return ".morvane-" + std::to_string(writer) + "-" + tenCharacters;
}

ino_t InodeOf(const std::string& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info.st_ino;
}

TEST(InterruptedSaveTest, AWriteRemovesTheTemporariesOfGoneWritersAndNothingElse) {
  TempFolder folder;
  folder.Write("form.frm", "old");
  folder.Write("victim.txt", "the user's");
  const std::string live = TemporaryOf(::getpid(), "abcdefghij");
  folder.Write(live, "being written");
  folder.Write(".morvane-notes.txt", "the user's own");
  folder.Write(TemporaryOf(kGoneWriter, "short"), "not a name of ours");
  std::filesystem::create_symlink(folder.Path("victim.txt"),
                                  folder.Path(TemporaryOf(kGoneWriter, "linkedfile")));
  if (::geteuid() == 0) {
    const std::string othersTemporary = TemporaryOf(kGoneWriter, "othersfile");
    folder.Write(othersTemporary, "another user's");
    ::chown(folder.Path(othersTemporary).c_str(), 12345, 12345);
  }
  const std::string kept = folder.Listing();
  folder.Write(TemporaryOf(kGoneWriter, "abcdefghij"), "left by a killed writer");

  ASSERT_TRUE(WriteFilesAtomically({{folder.Path("form.frm"), "new"}}));
  EXPECT_EQ(folder.Listing(), kept);
  EXPECT_EQ(folder.Read(live), "being written");
  EXPECT_EQ(folder.Read("victim.txt"), "the user's");
}

// A pair save killed between its renames, as its writer left it: the new
// form in place, the new unit still under its temporary name.
struct KilledSave {
  TempFolder folder;
  std::string temporary = TemporaryOf(kGoneWriter, "newunit123");
  std::string record = folder.Path(".morvane-pair-F");
  int lock = -1;  // held by a writer at work

  KilledSave() {
    folder.Write("F.pas", "old unit");
    folder.Write("F.dfm", "new form");
    folder.Write(temporary, "new unit");
    folder.Write("G.pas", "the user's");
  }
  ~KilledSave() { ::close(lock); }

  // The record's fields, each ended by a NUL, for one rename.
  std::string RecordOf(const std::string& from, const std::string& to,
                       const std::string& signature = "morvane pair save 1") const {
    std::string bytes;
    for (const std::string& field :
         {signature, std::to_string(kGoneWriter), std::string("rename"), from, to,
          std::to_string(InodeOf(folder.Path(from)))}) {
      (bytes += field) += '\0';
    }
    return bytes;
  }
  std::string SoundRecord() const { return RecordOf(temporary, "F.pas"); }
  void Plant(const std::string& bytes) const { folder.Write(".morvane-pair-F", bytes); }
  void HoldLock() {
    lock = ::open(record.c_str(), O_RDONLY);
    ::flock(lock, LOCK_EX | LOCK_NB);
  }
};

struct RecordCase {
  const char* what;
  std::function<void(KilledSave&)> plant;
  bool finished;  // false: the record is left alone
  bool needsRoot = false;
};

const std::vector<RecordCase>& RecordCases() {
  static const std::vector<RecordCase> cases = {
      {"a sound record", [](KilledSave& save) { save.Plant(save.SoundRecord()); }, true},
      {"a step into another stem's file",
       [](KilledSave& save) { save.Plant(save.RecordOf(save.temporary, "G.pas")); }, false},
      {"a step out of the folder",
       [](KilledSave& save) {
         std::filesystem::create_directory(save.folder.Path("sub"));
         save.Plant(save.RecordOf(save.temporary, "sub/F.pas"));
       },
       false},
      {"a step between two files of the user's",
       [](KilledSave& save) { save.Plant(save.RecordOf("F.dfm", "F.pas")); }, false},
      {"another signature",
       [](KilledSave& save) {
         save.Plant(save.RecordOf(save.temporary, "F.pas", "morvane pair save 9"));
       },
       false},
      {"a record that is a link",
       [](KilledSave& save) {
         save.folder.Write("elsewhere", save.SoundRecord());
         std::filesystem::create_symlink(save.folder.Path("elsewhere"), save.record);
       },
       false},
      {"a record whose writer is still at work",
       [](KilledSave& save) {
         save.Plant(save.SoundRecord());
         save.HoldLock();
       },
       false},
      {"another user's record",
       [](KilledSave& save) {
         save.Plant(save.SoundRecord());
         ::chown(save.record.c_str(), 12345, 12345);
       },
       false, true},
  };
  return cases;
}

// Reading a file of the pair finishes a save its killed writer left, when
// the record is sound and the user's own and its writer gone; any other
// record is never acted on. (Only root can plant another user's record.)
TEST(InterruptedSaveTest, OnlyASoundRecordOfTheUsersOwnWhoseWriterIsGoneIsActedOn) {
  for (const RecordCase& record : RecordCases()) {
    if (record.needsRoot && ::geteuid() != 0) continue;
    SCOPED_TRACE(record.what);
    KilledSave save;
    record.plant(save);
    const std::string listing = save.folder.Listing();

    Expected<std::string> unit = ReadWholeFile(save.folder.Path("F.pas"));
    ASSERT_TRUE(unit) << unit.message();
    EXPECT_EQ(*unit, record.finished ? "new unit" : "old unit");
    EXPECT_EQ(save.folder.Read("F.dfm"), "new form");
    EXPECT_EQ(save.folder.Read("G.pas"), "the user's");
    EXPECT_EQ(save.folder.Listing(), record.finished ? "F.dfm F.pas G.pas" : listing);
  }
}

// A second save of a pair while the first is at work is refused; once the
// first writer is gone, the next save finishes its work first.
TEST(InterruptedSaveTest, ASaveOfAPairInProgressIsRefusedAndFinishedOnceItsWriterIsGone) {
  KilledSave save;
  save.Plant(save.SoundRecord());
  save.HoldLock();
  const std::vector<OutputFile> files = {{save.folder.Path("F.dfm"), "newer form"},
                                         {save.folder.Path("F.pas"), "newer unit"}};
  const std::string listing = save.folder.Listing();
  EXPECT_EQ(WriteFilesAtomically(files).message(),
            "Unable to write " + save.folder.Path("F.pas") + ": another save of it is in progress.");
  EXPECT_EQ(save.folder.Listing(), listing);
  EXPECT_EQ(save.folder.Read("F.pas"), "old unit");

  ::close(std::exchange(save.lock, -1));
  ASSERT_TRUE(WriteFilesAtomically(files));
  EXPECT_EQ(save.folder.Listing(), "F.dfm F.pas G.pas");
  EXPECT_EQ(save.folder.Read("F.dfm"), "newer form");
  EXPECT_EQ(save.folder.Read("F.pas"), "newer unit");
}

}  // namespace
}  // namespace morvane
