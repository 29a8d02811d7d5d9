// A save killed while it writes: the old files stay as they were, and no
// temporary file is left beside them, or only one the next write removes.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "shapefiles/shape_file_writer.h"
#include "support/file_io.h"
#include "support/stale_temporaries.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::TempFolder;

// A shape whose files take a while to write: many polygons of the most
// points a polygon may have.
std::vector<OutputFile> LargeShapeFiles(const TempFolder& folder, FileKind kind,
                                        const std::string& name) {
  ShapeDocument document;
  for (int polygon = 0; polygon < 40; ++polygon) {
    auto object = std::make_shared<DrawingObject>();
    object->ObjectType = ObjectType::Polygon;
    object->Top = 1;
    for (int point = 0; point < 32767; ++point) {
      object->PolyPoints.push_back({static_cast<int16_t>(point % 1000 + polygon),
                                    static_cast<int16_t>(point / 40)});
    }
    document.DrawingObjects.push_back(object);
  }
  document.ComputeShapeExtent();
  Expected<std::vector<OutputFile>> files =
      BuildShapeFiles(document, kind, folder.Path(name), WriterSettings{}, {});
  EXPECT_TRUE(files) << files.message();
  return files ? *files : std::vector<OutputFile>{};
}

pid_t StartWriting(const std::vector<OutputFile>& files) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(WriteFilesAtomically(files) ? 0 : 1);
  return child;
}

bool HasExited(pid_t child) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == child;
}

// Whether the child holds a file of folder open.
bool HoldsFileIn(pid_t child, const std::string& folder) {
  std::error_code failed;
  const std::string descriptors = "/proc/" + std::to_string(child) + "/fd";
  for (const auto& entry : std::filesystem::directory_iterator(descriptors, failed)) {
    const std::filesystem::path file = std::filesystem::read_symlink(entry.path(), failed);
    if (!failed && file.string().starts_with(folder)) return true;
  }
  return false;
}

int KillAndWait(pid_t child) {
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

TEST(KilledWriteTest, KilledOnceItsTemporaryFileExistsLeavesOnlyTheOldFiles) {
  TempFolder folder;
  folder.Write("shape.dfm", "old companion");
  folder.Write("shape.pas", "old unit");
  const std::vector<OutputFile> files = LargeShapeFiles(folder, FileKind::Delphi, "shape.pas");

  const pid_t child = StartWriting(files);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  bool caught = false;
  while (!caught && !HasExited(child) && std::chrono::steady_clock::now() < giveUp) {
    caught = HoldsFileIn(child, folder.Path(""));
  }
  // Stopped right where a named temporary file would show.
  ::kill(child, SIGSTOP);
  const std::string listingWhileStopped = folder.Listing();
  KillAndWait(child);
  ASSERT_TRUE(caught) << "the write ended before it could be stopped";

  EXPECT_EQ(listingWhileStopped, "shape.dfm shape.pas");
  EXPECT_EQ(folder.Listing(), "shape.dfm shape.pas");
  EXPECT_EQ(folder.Read("shape.dfm"), "old companion");
  EXPECT_EQ(folder.Read("shape.pas"), "old unit");
}

TEST(KilledWriteTest, KilledAtAnyMomentLeavesTheOldFileOrTheNewOneAndNothingElse) {
  TempFolder folder;
  const std::vector<OutputFile> files = LargeShapeFiles(folder, FileKind::DataFile, "shape.dat");
  ASSERT_EQ(files.size(), 1u);

  // How long a whole write takes, to kill within it.
  folder.Write("shape.dat", "old shape");
  const auto start = std::chrono::steady_clock::now();
  const pid_t timed = StartWriting(files);
  int status = 0;
  ::waitpid(timed, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);

  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<long> moment(0, whole.count());
  for (int round = 0; round < 8; ++round) {
    folder.Write("shape.dat", "old shape");
    const pid_t child = StartWriting(files);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    KillAndWait(child);
    const std::string after = folder.Read("shape.dat");
    EXPECT_TRUE(after == "old shape" || after == files[0].bytes) << "round " << round;
    // A kill between naming the finished temporary and renaming it over the
    // file leaves that name behind; it carries the killed writer's id, so
    // the next write into the folder removes it.
    const std::string listing = folder.Listing();
    const std::string leftOver = ".morvane-" + std::to_string(child) + "-";
    EXPECT_TRUE(listing == "shape.dat" || listing.starts_with(leftOver)) << listing;
    TidyFolder(folder.Path(""));
    EXPECT_EQ(folder.Listing(), "shape.dat") << "round " << round;
  }
}

}  // namespace
}  // namespace morvane
