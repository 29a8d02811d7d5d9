/*
 * Checks WriteFilesAtomically, which takes a list of OutputFile path and content pairs and writes
 * them as one batch, with the main file last. Each test builds files in a fresh TempFolder and
 * snapshots what is there. After the write it compares the folder's Listing, the files' bytes, and
 * their mode, owner and group. The cases cover a name of the longest length, writing through a
 * link, and refusing anything that is not a writable regular file before any byte is written. They
 * also check that neighbouring names that look temporary are left alone, and that a failure leaves
 * the old files and no temporary file.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// Keeps only the permission and special bits, dropping the file type; if stat fails, info stays
// zeroed and the mode reads 0.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// 251 characters plus ".frm" make 255, the longest single name common Linux file systems allow.
// The final listing holds just that name, so nothing temporary stays behind.
TEST(AtomicWriteTest, ATargetWithTheLongestNameAFolderAllowsIsWritten) {
  TempFolder folder;
  const std::string name(251, 'f');
  const std::string longest = name + ".frm";
  Status status = WriteFilesAtomically({{folder.Path(longest), "form"}});
  ASSERT_TRUE(status) << status.message();
  EXPECT_EQ(folder.Listing(), longest);
  EXPECT_EQ(folder.Read(longest), "form");
}

// The link's target receives the new bytes, while link.frm itself stays a symbolic link and no
// other name appears.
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

// A socket bound at path; the name stays once the socket is closed.
void MakeSocket(const std::string& path) {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // At most size minus one bytes are copied, so the zero-initialised address keeps sun_path
  // terminated.
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  ::close(socket);
}

// What is at name: its type and permissions, and a regular file's bytes or
// a link's target.
std::string Fingerprint(const TempFolder& folder, const std::string& name) {
  const std::string path = folder.Path(name);
  // lstat describes a link itself, not its target. st_mode holds both type and permissions, so a
  // change in either alters the print.
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return "nothing";
  std::string print = std::to_string(info.st_mode);
  std::error_code failed;
  // The error_code overload keeps a failed readlink from throwing.
  if (S_ISLNK(info.st_mode)) print += " -> " + std::filesystem::read_symlink(path, failed).string();
  if (S_ISREG(info.st_mode)) print += " " + folder.Read(name);
  return print;
}

// One obstacle case: plant creates it at the refused path, and reason is the exact text expected
// after that path in the message.
struct RefusedTarget {
  const char* what;
  std::vector<std::string> names;  // the files written, the main file last
  std::string refused;             // the one planted, named in the message
  std::function<void(const std::string& path)> plant;
  std::string reason;
  bool needsRoot = false;  // to make a device node
};

void PlantLink(const std::string& path, const std::string& target) {
  std::filesystem::create_symlink(target, path);
}

// A device node of the test's own, like /dev/null, which a test must never
// risk: a system whose /dev/null was replaced would get it replaced again.
void PlantNullDevice(const std::string& path) {
  ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3));
}

// With mode 0444 a non-root owner cannot write, but root can, so for root the refusal has to come
// from the mode bits.
void PlantReadOnlyFile(const std::string& path) {
  { std::ofstream(path) << "kept as it is"; }
  ::chmod(path.c_str(), 0444);
}

const std::vector<RefusedTarget>& RefusedTargets() {
  // In the companion cases the planted name comes first, so the main file is written last. "A link
  // to nothing yet" points at a name that does not exist, so writing through it would create a new
  // file.
  static const std::vector<RefusedTarget> targets = {
      {"a named pipe", {"pipe.frm"}, "pipe.frm",
       [](auto& path) { ::mkfifo(path.c_str(), 0644); }, " is not a regular file."},
      {"a device", {"null.frm"}, "null.frm", PlantNullDevice, " is not a regular file.", true},
      {"a link to a device", {"linked.frm"}, "linked.frm",
       [](auto& path) {
         // The device sits at path plus "-device" and the link at path points to it, so the
         // refusal must follow the link to see the device.
         PlantNullDevice(path + "-device");
         PlantLink(path, path + "-device");
       },
       " is not a regular file.", true},
      {"a link to a named pipe", {"linked.dat"}, "linked.dat",
       [](auto& path) {
         ::mkfifo((path + "-pipe").c_str(), 0644);
         PlantLink(path, path + "-pipe");
       },
       " is not a regular file."},
      {"a socket", {"socket.frm"}, "socket.frm", MakeSocket, " is not a regular file."},
      {"a file without write permission", {"kept.frm"}, "kept.frm", PlantReadOnlyFile,
       " is read-only."},
      {"a companion that is a link", {"F.dfm", "F.pas"}, "F.dfm",
       [](auto& path) { PlantLink(path, "victim.txt"); },
       " is a symbolic link, not a regular file."},
      {"a companion that is a link to nothing yet", {"F.h", "F.cpp"}, "F.h",
       [](auto& path) { PlantLink(path, "new-victim.txt"); },
       " is a symbolic link, not a regular file."},
      {"a companion that is a folder", {"F.dfm", "F.pas"}, "F.dfm",
       [](auto& path) { std::filesystem::create_directory(path); },
       " is a folder, not a regular file."},
      {"a companion that is a named pipe", {"F.h", "F.cpp"}, "F.h",
       [](auto& path) { ::mkfifo(path.c_str(), 0644); }, " is not a regular file."},
      {"a companion without write permission", {"F.dfm", "F.pas"}, "F.dfm", PlantReadOnlyFile,
       " is read-only."},
  };
  return targets;
}

// Refused with one line naming the file, before anything is written: for
// root too, whom no permission stops. (Only root can make a device node.)
TEST(AtomicWriteTest, WhatIsNotAWritableRegularFileIsRefusedBeforeAnythingIsWritten) {
  for (const RefusedTarget& target : RefusedTargets()) {
    if (target.needsRoot && ::geteuid() != 0) continue;
    SCOPED_TRACE(target.what);
    TempFolder folder;
    // victim.txt is what the companion links point at; its bytes must survive the refused write.
    folder.Write("victim.txt", "the user's");
    for (const std::string& name : target.names) {
      // Each name other than the planted one gets its own old content, so an overwrite of any of
      // them shows.
      if (name != target.refused) folder.Write(name, "old " + name);
    }
    target.plant(folder.Path(target.refused));
    const std::string listing = folder.Listing();
    const std::string planted = Fingerprint(folder, target.refused);

    std::vector<OutputFile> files;
    for (const std::string& name : target.names) files.push_back({folder.Path(name), "new"});
    // The whole message must equal the refused path followed by the reason, with nothing before
    // it.
    EXPECT_EQ(WriteFilesAtomically(files).message(), folder.Path(target.refused) + target.reason);
    // An unchanged listing shows that no temporary file and no new main file remains.
    EXPECT_EQ(folder.Listing(), listing);
    EXPECT_EQ(Fingerprint(folder, target.refused), planted);
    EXPECT_EQ(folder.Read("victim.txt"), "the user's");
    for (const std::string& name : target.names) {
      if (name == target.refused) continue;
      EXPECT_EQ(folder.Read(name), "old " + name);
    }
  }
}

// Root saving a user's files gives them back to that user, group and mode
// as they were; a process that may not give a file away keeps it its own.
TEST(AtomicWriteTest, ReplacedFilesKeepTheirOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  TempFolder folder;
  for (const char* name : {"F.dfm", "F.pas", "form.frm"}) {
    folder.Write(name, "old");
    // An owner and group other than root's make it visible whether they were restored or the files
    // became root's.
    ASSERT_EQ(::chown(folder.Path(name).c_str(), 12345, 23456), 0);
    ::chmod(folder.Path(name).c_str(), 0640);
  }
  // Both a companion pair and a single file are written, so both paths must keep ownership and
  // mode.
  ASSERT_TRUE(WriteFilesAtomically({{folder.Path("F.dfm"), "new"}, {folder.Path("F.pas"), "new"}}));
  ASSERT_TRUE(WriteFilesAtomically({{folder.Path("form.frm"), "new"}}));
  for (const char* name : {"F.dfm", "F.pas", "form.frm"}) {
    SCOPED_TRACE(name);
    struct stat info {};
    ASSERT_EQ(::stat(folder.Path(name).c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 12345u);
    EXPECT_EQ(info.st_gid, 23456u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Read(name), "new");
  }
}

// Each of these names is a link to victim, placed where a writer might put a temporary or backup
// file. The write must leave these links, victim's bytes and victim's 0600 mode as they were.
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
  // A file already at a likely temporary name holds the user's data, which must not be taken over
  // or deleted.
  folder.Write("form.frm.tmp", "the user's own");
  const std::string listing = folder.Listing();
  Status status = Status::Ok();
  {
    FileSizeLimit limit(4);
    // Under the 4-byte limit, the 6-byte header is the first to fail, so the message names form.h,
    // not the main file.
    status = WriteFilesAtomically({{folder.Path("form.h"), "header"},
                                   {folder.Path("form.frm"), "a new form"}});
  }
  ASSERT_FALSE(status);
  EXPECT_EQ(status.message(), "Unable to write " + folder.Path("form.h") + ": File too large.");
  // The same listing means neither form.h nor any temporary file was left.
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
  // form.h already exists, extra.h is new, and form.cpp, the main file, comes last, so both
  // companions are handled before the main file's rename fails.
  const std::vector<OutputFile> files = {{folder.Path("form.h"), "new header"},
                                         {folder.Path("extra.h"), "new companion"},
                                         {folder.Path("form.cpp"), "new source"}};
  Status status = WriteFilesAtomically(files);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.message(), "Unable to write " + folder.Path("form.cpp") + ": Is a directory.");
  // extra.h, which did not exist before, is gone again, and form.h has its old bytes and mode
  // back.
  EXPECT_EQ(folder.Listing(), "form.cpp form.h");
  EXPECT_EQ(folder.Read("form.h"), "old header");
  EXPECT_EQ(ModeOf(folder.Path("form.h")), 0640u);

  // With the folder gone, the same list succeeds and creates extra.h and form.cpp beside the
  // replaced form.h.
  std::filesystem::remove_all(folder.Path("form.cpp"));
  ASSERT_TRUE(WriteFilesAtomically(files));
  EXPECT_EQ(folder.Listing(), "extra.h form.cpp form.h");
  EXPECT_EQ(folder.Read("form.h"), "new header");
  EXPECT_EQ(folder.Read("form.cpp"), "new source");
}

}  // namespace
}  // namespace morvane
