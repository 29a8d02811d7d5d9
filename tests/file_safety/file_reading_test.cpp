/*
 * Checks that ReadWholeFile refuses devices, folders, pipes, oversized files and missing paths
 * with one message pattern per refusal. It also checks that a file whose stated size is smaller
 * than its content is still read whole. A last test checks that ReserveFileBuffer returns an empty
 * string with at least the asked capacity.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/file_buffer.h"
#include "support/file_io.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::TempFolder;

TEST(FileReadingTest, OnlyRegularFilesWithinTheLimitAreRead) {
  TempFolder folder;
  folder.Write("form.frm", "VERSION 5.00\r\n");
  std::filesystem::create_directory(folder.Path("folder"));
  ::mkfifo(folder.Path("pipe").c_str(), 0600);
  // Sparse: a size past the limit without writing it.
  folder.Write("huge.dat", "");
  // One byte past kLargestReadableFile, so the size check has to reject the file before any read
  // happens.
  std::filesystem::resize_file(folder.Path("huge.dat"), kLargestReadableFile + 1);
  struct Case {
    std::string path;
    std::string reason;
  };
  // This text is compared verbatim, so it has to follow any change to kLargestReadableFile.
  const std::string tooLarge = "it is larger than 64 MB, more than any file read here";
  const Case cases[] = {
      {"/dev/zero", "it is not a regular file"},
      {folder.Path("folder"), "it is a folder, not a file"},
      {folder.Path("pipe"), "it is not a regular file"},
      {folder.Path("huge.dat"), tooLarge},
      {folder.Path("missing.frm"), "No such file or directory"},
  };
  for (const Case& c : cases) {
    Expected<std::string> read = ReadWholeFile(c.path);
    ASSERT_FALSE(read) << c.path;
    // Every refusal reads "Unable to read <path>: <reason>.", and for the missing file the reason
    // is the system's error text.
    EXPECT_EQ(read.message(), "Unable to read " + c.path + ": " + c.reason + ".");
  }
  Expected<std::string> form = ReadWholeFile(folder.Path("form.frm"));
  ASSERT_TRUE(form) << form.message();
  EXPECT_EQ(*form, "VERSION 5.00\r\n");
}

TEST(FileReadingTest, AFileLongerThanItsStatedSizeIsReadWhole) {
  // The kernel's files state a size of 0 and hold more.
  Expected<std::string> status = ReadWholeFile("/proc/self/status");
  ASSERT_TRUE(status) << status.message();
  EXPECT_TRUE(status->starts_with("Name:")) << *status;
  EXPECT_NE(status->find("\nVmRSS:"), std::string::npos) << *status;
}

TEST(FileReadingTest, AFileBufferIsEmptyWithRoomForTheWholeFile) {
  // Zero checks an empty request; 48 << 20 is 50331648 bytes.
  for (size_t capacity : {size_t{0}, size_t{100}, size_t{48} << 20}) {
    const std::string buffer = ReserveFileBuffer(capacity);
    EXPECT_TRUE(buffer.empty());
    EXPECT_GE(buffer.capacity(), capacity);
  }
}

}  // namespace
}  // namespace morvane
