/*
 * Tests the path helpers with tables: FolderOf and FileNameOf split at the last backslash or
 * slash, keeping the separator with the folder, and ShortenPath drops leading folders until the
 * path fits a length.
 */
#include "shapefiles/path_helpers.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(PathHelpersTest, FolderAndFileNameSplitAtTheLastSeparatorOfEitherKind) {
  struct Case {
    const char* path;
    const char* folder;
    const char* fileName;
  };
  // A path with no separator is all file name, and one ending in a separator is all folder.
  const Case cases[] = {
      {"C:\\Shapes\\Round.pas", "C:\\Shapes\\", "Round.pas"},
      {"/home/ann/shapes/round.frm", "/home/ann/shapes/", "round.frm"},
      {"round.frm", "", "round.frm"},
      {"/home/ann/", "/home/ann/", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
    EXPECT_EQ(FileNameOf(c.path), c.fileName) << c.path;
  }
}

TEST(PathHelpersTest, ShortenPathKeepsTheTailThatFitsAndCutsTheNextFolder) {
  struct Case {
    const char* path;
    int maxLength;
    const char* expected;
  };
  // For the 43-character path, the tail "\Shapes\Example\MyShape.frm" is 27 characters, 30 with
  // the leading "..."; at 40 the ten left over hold "\Program..", the next folder cut short with
  // "..", and at 43 the whole path fits unchanged.
  const Case cases[] = {
      {"C:\\Program Files\\Shapes\\Example\\MyShape.frm", 30, "...\\Shapes\\Example\\MyShape.frm"},
      {"C:\\Program Files\\Shapes\\Example\\MyShape.frm", 40,
       "...\\Program..\\Shapes\\Example\\MyShape.frm"},
      {"C:\\Program Files\\Shapes\\Example\\MyShape.frm", 43,
       "C:\\Program Files\\Shapes\\Example\\MyShape.frm"},
      // A file name too long for the budget stands alone, however long.
      {"C:\\a\\AVeryLongFileNameIndeed.frm", 10, "...\\AVeryLongFileNameIndeed.frm"},
      // The joins follow the path's own separator.
      {"/home/ann/Program Files/Shapes/Example/MyShape.frm", 40,
       ".../Program../Shapes/Example/MyShape.frm"},
      // Nothing to cut at: the path stays as it is.
      {"AVeryLongFileNameWithoutFolders.frm", 10, "AVeryLongFileNameWithoutFolders.frm"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShortenPath(c.path, c.maxLength), c.expected) << c.path << " " << c.maxLength;
  }
}

}  // namespace
}  // namespace morvane
