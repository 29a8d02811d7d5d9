/*
 * Tests RecentFiles, the list of recently opened paths and the menu tools that show them, which
 * keeps at most three entries. Captions and Descriptions read only visible tools, so hidden slots
 * drop out, and Opened builds a list by adding paths in order. The tests cover empty slots staying
 * hidden, the oldest entry leaving, captions choosing a bare name or a full path by folder,
 * shortening long paths, doubling ampersands, ignoring a repeated path, and loading and saving the
 * History section.
 */
#include "shell/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shapefiles/path_helpers.h"
#include "shell/memory_settings_store.h"

namespace morvane {
namespace {

std::vector<std::string> Captions(const RecentFiles& recentFiles) {
  std::vector<std::string> captions;
  for (const RecentFileTool& tool : recentFiles.Tools()) {
    if (tool.Visible) captions.push_back(tool.Caption);
  }
  return captions;
}

std::vector<std::string> Descriptions(const RecentFiles& recentFiles) {
  std::vector<std::string> descriptions;
  for (const RecentFileTool& tool : recentFiles.Tools()) {
    if (tool.Visible) descriptions.push_back(tool.Description);
  }
  return descriptions;
}

// Returns the list by value. ChangeCount counts one change for each path the list accepted.
RecentFiles Opened(const std::vector<std::string>& paths) {
  RecentFiles recentFiles;
  for (const std::string& path : paths) recentFiles.AddRecentFile(path);
  return recentFiles;
}

using Paths = std::vector<std::string>;

TEST(RecentFilesTest, ToolsAreHiddenUntilTheirPositionIsFilled) {
  RecentFiles recentFiles;
  // An empty path is ignored and counts no change.
  recentFiles.AddRecentFile("");
  EXPECT_TRUE(recentFiles.Entries().empty());
  EXPECT_EQ(recentFiles.ChangeCount(), 0u);
  for (const RecentFileTool& tool : recentFiles.Tools()) EXPECT_FALSE(tool.Visible);

  recentFiles.AddRecentFile("/a/one.frm");
  EXPECT_EQ(Captions(recentFiles), Paths({"&1 one.frm"}));
  EXPECT_EQ(Descriptions(recentFiles), Paths({"/a/one.frm"}));
  // PathAt counts from 1. Position 0 and positions past the last entry give an empty text.
  EXPECT_EQ(recentFiles.PathAt(1), "/a/one.frm");
  EXPECT_EQ(recentFiles.PathAt(2), "");
  EXPECT_EQ(recentFiles.PathAt(0), "");
  EXPECT_EQ(recentFiles.ChangeCount(), 1u);
}

TEST(RecentFilesTest, TheOldestEntryLeavesAndOtherFoldersShowTheirPath) {
  const RecentFiles recentFiles =
      Opened({"/a/one.frm", "/b/two.frm", "/c/three.pas", "/d/four.cpp"});
  // A fourth add to a three-entry list pushes /a/one.frm out. The rest move up, with the newest
  // last.
  EXPECT_EQ(recentFiles.Entries(), Paths({"/b/two.frm", "/c/three.pas", "/d/four.cpp"}));
  // Only four.cpp is in the newest file's folder /d, so it alone shows a bare name; the other two
  // show their full paths.
  EXPECT_EQ(Captions(recentFiles), Paths({"&1 /b/two.frm", "&2 /c/three.pas", "&3 four.cpp"}));
  EXPECT_EQ(Descriptions(recentFiles), recentFiles.Entries());
  // Every one of the four adds counts as a change, including the one that pushed an entry out.
  EXPECT_EQ(recentFiles.ChangeCount(), 4u);
}

TEST(RecentFilesTest, CaptionsFollowTheFolderOfTheNewestFile) {
  const struct {
    Paths opened;
    Paths captions;
  } cases[] = {
      // One folder: file names only.
      {{"/x/a.frm", "/x/b.frm"}, {"&1 a.frm", "&2 b.frm"}},
      {{"C:\\Shapes\\a.frm", "C:\\Shapes\\b.frm", "C:\\Shapes\\c.frm"},
       {"&1 a.frm", "&2 b.frm", "&3 c.frm"}},
      // While the list grows, an entry in the new file's folder keeps the
      // caption it had, even a path.
      {{"/x/a.frm", "/y/b.frm", "/x/c.frm"}, {"&1 /x/a.frm", "&2 /y/b.frm", "&3 c.frm"}},
      // Once full, every caption is worked out again.
      {{"/x/a.frm", "/y/b.frm", "/x/c.frm", "/y/d.frm"}, {"&1 b.frm", "&2 /x/c.frm", "&3 d.frm"}},
      // Letter case makes a different file.
      {{"/x/a.frm", "/x/A.frm", "/X/a.frm"}, {"&1 /x/a.frm", "&2 /x/A.frm", "&3 a.frm"}},
  };
  // In the fourth case a.frm leaves and every caption is redone against /y. b.frm and d.frm then
  // show bare names and c.frm shows its path.
  for (const auto& example : cases) {
    EXPECT_EQ(Captions(Opened(example.opened)), example.captions) << example.opened.back();
  }
}

TEST(RecentFilesTest, LongPathsAreShortenedToThirtyCharacters) {
  const std::string longPath = "/home/somebody/projects/shaped windows/round/button.frm";
  const RecentFiles recentFiles = Opened({longPath, "/tmp/b.frm"});
  // The caption is the "&1 " prefix plus ShortenPath's result with a limit of 30, because /tmp is
  // the newest folder. The description keeps the full path.
  EXPECT_EQ(recentFiles.Tools()[0].Caption, "&1 " + ShortenPath(longPath, 30));
  EXPECT_LE(recentFiles.Tools()[0].Caption.size(), 3u + 30u);
  EXPECT_EQ(recentFiles.Tools()[0].Description, longPath);
}

TEST(RecentFilesTest, AmpersandsInCaptionsShowAsThemselves) {
  const RecentFiles recentFiles = Opened({"/R&D/a&b.frm", "/x/c.frm"});
  // Each & in a caption is doubled so the menu does not read it as an access-key marker. The
  // description keeps the path as it was given.
  EXPECT_EQ(Captions(recentFiles), Paths({"&1 /R&&D/a&&b.frm", "&2 c.frm"}));
  EXPECT_EQ(recentFiles.Tools()[0].Description, "/R&D/a&b.frm");
}

TEST(RecentFilesTest, AFileAlreadyListedChangesNothing) {
  for (const Paths& opened : {Paths{"/a/one.frm"}, Paths{"/a/one.frm", "/b/two.frm"},
                              Paths{"/a/one.frm", "/b/two.frm", "/c/three.frm"}}) {
    // Adding every listed path again, in order, must leave the entries, captions, change count and
    // slot three's visibility exactly as before.
    RecentFiles recentFiles = Opened(opened);
    const auto tools = recentFiles.Tools();
    const uint64_t changes = recentFiles.ChangeCount();
    for (const std::string& path : opened) recentFiles.AddRecentFile(path);
    EXPECT_EQ(recentFiles.Entries(), opened);
    EXPECT_EQ(Captions(recentFiles), Captions(Opened(opened)));
    EXPECT_EQ(recentFiles.ChangeCount(), changes);
    // Slot three is hidden in the first two cases and shown in the last, so a repeat that changes
    // its visibility is caught.
    EXPECT_EQ(recentFiles.Tools()[2].Visible, tools[2].Visible);
  }
}

TEST(RecentFilesTest, TheHistorySectionSkipsEmptyKeysAndKeepsKeysBeyondTheList) {
  MemorySettingsStore store;
  store.WriteSetting("History", "1", "");
  store.WriteSetting("History", "2", "/b/two.frm");
  store.WriteSetting("History", "3", "/c/three.frm");
  RecentFiles recentFiles;
  // Key 1 is empty and skipped, so /b/two.frm becomes the first entry.
  LoadRecentFiles(store, recentFiles);
  EXPECT_EQ(recentFiles.Entries(), Paths({"/b/two.frm", "/c/three.frm"}));
  EXPECT_EQ(Captions(recentFiles), Paths({"&1 /b/two.frm", "&2 three.frm"}));

  // Two entries at exit: key "3" keeps what it held.
  SaveRecentFiles(store, recentFiles);
  // Saving writes keys 1 and 2 from the two entries and leaves key 3 as it was.
  EXPECT_EQ(store.Listing(),
            "History/1=/b/two.frm\n"
            "History/2=/c/three.frm\n"
            "History/3=/c/three.frm\n");

  recentFiles.AddRecentFile("/d/four.frm");
  recentFiles.AddRecentFile("/e/five.frm");
  SaveRecentFiles(store, recentFiles);
  RecentFiles reloaded;
  LoadRecentFiles(store, reloaded);
  // After two more adds, /b/two.frm has left and all three keys were rewritten, so the reload
  // reads back exactly the list.
  EXPECT_EQ(reloaded.Entries(), Paths({"/c/three.frm", "/d/four.frm", "/e/five.frm"}));
}

}  // namespace
}  // namespace morvane
