/*
 * Checks ChooseFileKind with the integer kind numbers from FileKinds. An exact, case-sensitive
 * match of the path's last four characters picks the kind. A .frm path keeps either Visual Basic
 * form kind already chosen and otherwise becomes VisualBasic5, and any other path falls back to
 * VisualBasic5 with recognised false.
 */
#include "shapefiles/file_kind_rule.h"

#include <gtest/gtest.h>

#include "document/shape_document.h"

namespace morvane {
namespace {

TEST(FileKindRuleTest, TheLastFourCharactersChooseTheKindExactly) {
  struct Case {
    const char* path;
    int currentKind;
    int expectedKind;
    bool recognised;
  };
  const Case cases[] = {
      {"/s/a.cpp", FileKinds::VisualBasic5, FileKinds::Cpp, true},
      {"/s/a.dat", FileKinds::Cpp, FileKinds::DataFile, true},
      {"/s/a.pas", FileKinds::DataFile, FileKinds::Delphi, true},
      {"/s/a.frm", FileKinds::VisualBasic4, FileKinds::VisualBasic4, true},
      {"/s/a.frm", FileKinds::VisualBasic5, FileKinds::VisualBasic5, true},
      {"/s/a.frm", FileKinds::DataFile, FileKinds::VisualBasic5, true},
      {"/s/a.frm", FileKinds::Cpp, FileKinds::VisualBasic5, true},
      {"/s/a.FRM", FileKinds::VisualBasic4, FileKinds::VisualBasic5, false},
      {"/s/a.txt", FileKinds::Delphi, FileKinds::VisualBasic5, false},
      {"frm", FileKinds::Delphi, FileKinds::VisualBasic5, false},
  };
  for (const Case& c : cases) {
    // The current kind matters only for .frm, where it decides between the two Visual Basic kinds.
    FileKindChoice choice = ChooseFileKind(c.path, c.currentKind);
    EXPECT_EQ(choice.fileKind, c.expectedKind) << c.path << " from " << c.currentKind;
    EXPECT_EQ(choice.recognised, c.recognised) << c.path;
  }
}

}  // namespace
}  // namespace morvane
