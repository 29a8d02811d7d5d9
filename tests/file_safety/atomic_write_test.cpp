#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/file_io.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::FileSizeLimit;
using testing::TempFolder;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST(AtomicWriteTest, ATargetWithTheLongestNameAFolderAllowsIsWritten) {
  TempFolder folder;
  const std::string name(251, 'f');
  const std::string longest = name + ".frm";
  Status status = WriteFilesAtomically({{folder.Path(longest), "form"}});
  ASSERT_TRUE(status) << status.message();
  EXPECT_EQ(folder.Listing(), longest);
  EXPECT_EQ(folder.Read(longest), "form");
}

TEST(AtomicWriteTest, ALinkIsWrittenThroughAndStaysALink) {
  TempFolder folder;
  folder.Write("real.frm", "old");
  std::filesystem::create_symlink(folder.Path("real.frm"), folder.Path("link.frm"));
  ASSERT_TRUE(WriteFilesAtomically({{folder.Path("link.frm"), "new"}}));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link.frm")));
  EXPECT_EQ(folder.Read("real.frm"), "new");
  EXPECT_EQ(folder.Listing(), "link.frm real.frm");
}

TEST(AtomicWriteTest, TheReplacedFileKeepsItsMode) {
  TempFolder folder;
  folder.Write("form.frm", "old");
  ::chmod(folder.Path("form.frm").c_str(), 0640);
  ASSERT_TRUE(WriteFilesAtomically({{folder.Path("form.frm"), "new"}}));
  EXPECT_EQ(folder.Read("form.frm"), "new");
  EXPECT_EQ(ModeOf(folder.Path("form.frm")), 0640u);
}

TEST(AtomicWriteTest, NamesTheUserMayOwnBesideTheTargetAreNeverTouched) {
  TempFolder folder;
  folder.Write("victim", "not ours");
  ::chmod(folder.Path("victim").c_str(), 0600);
  for (const char* name : {"form.frm.tmp", "form.tmp", "form.frm~"}) {
    std::filesystem::create_symlink(folder.Path("victim"), folder.Path(name));
  }
  folder.Write("form.frm", "old");
  const std::string listing = folder.Listing();

  ASSERT_TRUE(WriteFilesAtomically({{folder.Path("form.frm"), "new"}}));
  EXPECT_EQ(folder.Read("form.frm"), "new");
  EXPECT_EQ(folder.Listing(), listing);
  EXPECT_EQ(folder.Read("victim"), "not ours");
  EXPECT_EQ(ModeOf(folder.Path("victim")), 0600u);
}

TEST(AtomicWriteTest, AFailedWriteLeavesTheOldFilesAndNoTemporaryFile) {
  TempFolder folder;
  folder.Write("form.frm", "old form");
  folder.Write("form.frm.tmp", "the user's own");
  const std::string listing = folder.Listing();
  Status status = Status::Ok();
  {
    FileSizeLimit limit(4);
    status = WriteFilesAtomically({{folder.Path("form.h"), "header"},
                                   {folder.Path("form.frm"), "a new form"}});
  }
  ASSERT_FALSE(status);
  EXPECT_EQ(status.message(), "Unable to write " + folder.Path("form.h") + ": File too large.");
  EXPECT_EQ(folder.Listing(), listing);
  EXPECT_EQ(folder.Read("form.frm"), "old form");
  EXPECT_EQ(folder.Read("form.frm.tmp"), "the user's own");
}

TEST(AtomicWriteTest, CompanionsGetTheirOldFilesBackWhenTheMainFileCannotBeReplaced) {
  TempFolder folder;
  folder.Write("form.h", "old header");
  ::chmod(folder.Path("form.h").c_str(), 0640);
  // A folder in the main file's place: every temporary file is written,
  // then its rename fails.
  std::filesystem::create_directories(folder.Path("form.cpp/inside"));
  const std::vector<OutputFile> files = {{folder.Path("form.h"), "new header"},
                                         {folder.Path("extra.h"), "new companion"},
                                         {folder.Path("form.cpp"), "new source"}};
  Status status = WriteFilesAtomically(files);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.message(), "Unable to write " + folder.Path("form.cpp") + ": Is a directory.");
  EXPECT_EQ(folder.Listing(), "form.cpp form.h");
  EXPECT_EQ(folder.Read("form.h"), "old header");
  EXPECT_EQ(ModeOf(folder.Path("form.h")), 0640u);

  std::filesystem::remove_all(folder.Path("form.cpp"));
  ASSERT_TRUE(WriteFilesAtomically(files));
  EXPECT_EQ(folder.Listing(), "extra.h form.cpp form.h");
  EXPECT_EQ(folder.Read("form.h"), "new header");
  EXPECT_EQ(folder.Read("form.cpp"), "new source");
}

}  // namespace
}  // namespace morvane
