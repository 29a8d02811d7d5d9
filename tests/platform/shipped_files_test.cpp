// Where the programs find the files installed with them: beside themselves in
// a build tree, in the prefix's standard folders once installed.
#include "platform/shipped_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Both kinds of shipped folder, so each test runs once per kind.
constexpr ShippedFolder kKinds[] = {ShippedFolder::Data, ShippedFolder::Modules};

// Writes a file named name into folder, making the folder first.
fs::path Place(const fs::path& folder, const std::string& name) {
  fs::create_directories(folder);
  std::ofstream(folder / name) << name;
  // Normalised so that the expected path carries no "." or ".." parts from the relative installed
  // folder.
  return (folder / name).lexically_normal();
}

TEST(ShippedFilesTest, InstalledFoldersLieUnderThePrefixBesideThePrograms) {
  for (ShippedFolder kind : kKinds) {
    // Whatever the kind, the folder must begin with "..", end in "morvane", and for Data it must
    // sit inside a "share" folder.
    const fs::path relative(InstalledFolderFromPrograms(kind));
    EXPECT_TRUE(relative.is_relative()) << relative;
    EXPECT_EQ(*relative.begin(), "..") << relative;
    EXPECT_EQ(relative.filename(), "morvane") << relative;
  }
  EXPECT_EQ(fs::path(InstalledFolderFromPrograms(ShippedFolder::Data)).parent_path().filename(),
            "share");
}

TEST(ShippedFilesTest, AnInstalledProgramFindsItsFilesInTheInstalledFolders) {
  testing::TempFolder prefix;
  const fs::path programs = prefix.Path("bin");
  fs::create_directories(programs);
  for (ShippedFolder kind : kKinds) {
    const fs::path installed = Place(programs / InstalledFolderFromPrograms(kind), "shipped.file");
    EXPECT_EQ(FindShippedFile(programs.string(), kind, "shipped.file"), installed.string());
    // Removed so that, if both kinds resolve to one folder, the next kind cannot be satisfied by
    // this file.
    fs::remove(installed);
  }
}

TEST(ShippedFilesTest, AFileBesideTheProgramComesFirst) {
  testing::TempFolder tree;
  const fs::path programs = tree.Path("build");
  for (ShippedFolder kind : kKinds) {
    Place(programs / InstalledFolderFromPrograms(kind), "shipped.file");
    // Both copies now exist, and the lookup must return the one placed directly in the programs'
    // folder.
    const fs::path beside = Place(programs, "shipped.file");
    EXPECT_EQ(FindShippedFile(programs.string(), kind, "shipped.file"), beside.string());
  }
}

TEST(ShippedFilesTest, AFileFoundNowhereIsEmpty) {
  testing::TempFolder empty;
  for (ShippedFolder kind : kKinds) {
    // Neither bin nor any shipped folder exists here, so the lookup gives the empty string.
    EXPECT_EQ(FindShippedFile(empty.Path("bin"), kind, "ZEPRA.hlp"), "");
  }
}

TEST(ShippedFilesTest, TheExecutableFolderIsThisTestsOwn) {
  // Reads the running test's own path through Linux's /proc, with links resolved.
  EXPECT_EQ(fs::path(ExecutableFolder()), fs::canonical("/proc/self/exe").parent_path());
}

}  // namespace
}  // namespace morvane
