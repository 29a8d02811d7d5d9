// The kind the editor's Save writes: the typed name's extension outranks the
// filter left selected, so every saved file opens again and no companion
// lands beside a name of another kind.
#include <gtest/gtest.h>

#include "support/headless_editor.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

class SaveKindTest : public ::testing::Test {
 protected:
  testing::HeadlessEditor editor;
  MainWin& win = editor.win;
  testing::FakeUserDialogs& dialogs = editor.dialogs;

  void Save(const std::string& path, FileKind filter) {
    dialogs.saveDialogResults.push_back(FileDialogResult{path, NumberOfFileKind(filter)});
    win.RunCommand("Save");
  }
};

TEST_F(SaveKindTest, TheTypedExtensionDecidesTheKindAndTheSavedFileOpensAgain) {
  const struct {
    FileKind filter;
    const char* typed;
    FileKind written;
    const char* files;
    const char* opening;  // the saved file's first bytes
  } cases[] = {
      {FileKind::VisualBasic5, "x.dat", FileKind::DataFile, "x.dat", "ZEPRA"},
      {FileKind::Cpp, "x.frm", FileKind::VisualBasic5, "x.frm", "Version 5.00"},
      {FileKind::VisualBasic4, "x.frm", FileKind::VisualBasic4, "x.frm", "Version 4.00"},
      {FileKind::DataFile, "x.pas", FileKind::Delphi, "x.dfm x.pas", "unit x;"},
      {FileKind::VisualBasic4, "x.cpp", FileKind::Cpp, "x.cpp x.h", "#include \"x.h\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " with filter " +
                 std::to_string(NumberOfFileKind(c.filter)));
    testing::TempFolder folder;
    win.RunCommand("New");
    editor.DrawRectangle();
    Save(folder.Path(c.typed), c.filter);
    ASSERT_TRUE(win.Document().Saved);
    EXPECT_EQ(win.Document().FileKind, c.written);
    EXPECT_EQ(folder.Listing(), c.files);
    EXPECT_TRUE(folder.Read(c.typed).starts_with(c.opening)) << folder.Read(c.typed);

    win.RunCommand("New");
    dialogs.openDialogResults.push_back(FileDialogResult{folder.Path(c.typed), 1});
    win.RunCommand("Open");
    EXPECT_EQ(win.Document().DrawingObjects.size(), 1u);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text;
    dialogs.messages.clear();
  }
}

TEST_F(SaveKindTest, ANameOfNoKnownKindTakesTheFiltersKind) {
  testing::TempFolder folder;
  editor.DrawRectangle();
  Save(folder.Path("x"), FileKind::Cpp);
  EXPECT_EQ(folder.Listing(), "x.cpp x.h");
  Save(folder.Path("y.shape"), FileKind::DataFile);
  EXPECT_EQ(win.Document().FileKind, FileKind::DataFile);
  EXPECT_TRUE(folder.Read("y.shape").starts_with("ZEPRA"));
}

// Over an existing data file, a form filter no longer offers to modify it
// as a form: the question is the data file's.
TEST_F(SaveKindTest, AnExistingFileIsAskedAboutAsTheKindItsNameGives) {
  testing::TempFolder folder;
  folder.Write("x.dat", "old");
  editor.DrawRectangle();
  dialogs.answers = {MessageAnswer::Yes};
  Save(folder.Path("x.dat"), FileKind::VisualBasic5);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Save Data File");
  EXPECT_TRUE(folder.Read("x.dat").starts_with("ZEPRA"));
}

}  // namespace
}  // namespace morvane
