/*
 * Drives the SaveShape command through the shared fixture's fake dialogs, ports, event pump and
 * temporary folder. SetUp gives each test an unsaved document holding a rectangle and a triangle.
 * Before calling SaveShape, a test queues save-dialog results with ChooseInSaveDialog and message
 * answers in dialogs.answers. It then inspects the recorded messages and dialogs, the folder
 * listing, the ports and the document's flags. The cases cover an empty document, a cancel, a
 * plain save, an extension taken from the kind, replacing or modifying an existing file, a failed
 * write and a header too large for sixteen bits.
 */
#include "shapefiles/save_shape.h"

#include <filesystem>

#include "shape_file_commands_fixture.h"
#include "support/drawing_objects.h"

namespace morvane {
namespace {

using testing::MakePolygon;
using testing::MakeRectangle;

class SaveShapeTest : public testing::ShapeFileCommandsTest {
 protected:
  void SetUp() override {
    // The rectangle's far corner, 110 by 70, is the shape extent that the plain-save test expects
    // once the save has run.
    document.DrawingObjects = {MakeRectangle(10, 20, 110, 70),
                               MakePolygon({{5, 5}, {60, 5}, {30, 40}})};
    // Starting unsaved lets each test see whether SaveShape sets Saved, which it should do only on
    // success.
    document.Saved = false;
  }
};

TEST_F(SaveShapeTest, AnEmptyDocumentIsNotSaved) {
  // With no drawing objects, the command stops before any save dialog opens and shows one warning.
  document.DrawingObjects.clear();
  EXPECT_FALSE(SaveShape(context, screen));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "There are no drawing objects in the current file to save.");
  EXPECT_EQ(dialogs.messages[0].title, "Nothing to Save");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
  EXPECT_TRUE(dialogs.saveDialogs.empty());
}

TEST_F(SaveShapeTest, TheDialogProposesTheCurrentFileAndKindAndCancelChangesNothing) {
  document.CurrentFile = "/shapes/old.dat";
  document.FileKind = FileKind::DataFile;
  // No dialog result is queued here, so the save dialog comes back without a file and the command
  // returns false with nothing written.
  EXPECT_FALSE(SaveShape(context, screen));
  ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
  const FileDialogRequest& request = dialogs.saveDialogs[0];
  EXPECT_EQ(request.title, "Save Form");
  EXPECT_EQ(request.filter,
            "VB5 or 6 Form Files (*.frm)|*.frm;|VB4 Form Files (*.frm)|*.frm;|Data Files "
            "(*.dat)|*.dat;|Delphi Forms (*.pas)|*.pas;|C++ Source Code (*.cpp)|*.cpp;");
  // The filter lists Visual Basic 5 first, Visual Basic 4 second and data files third. Index 3
  // therefore follows the document's DataFile kind, while the default extension stays .frm.
  EXPECT_EQ(request.filterIndex, 3);
  EXPECT_EQ(request.defaultExtension, ".frm");
  EXPECT_EQ(request.initialName, "/shapes/old.dat");
  EXPECT_EQ(request.flags, 2099204);
  EXPECT_FALSE(document.Saved);
  EXPECT_EQ(folder.Listing(), "");
}

TEST_F(SaveShapeTest, ASaveWritesTheFilesAndMarksTheShapeSaved) {
  ChooseInSaveDialog("shape.frm", FileKind::VisualBasic5);
  EXPECT_TRUE(SaveShape(context, screen));
  EXPECT_EQ(folder.Listing(), "shape.frm");
  EXPECT_TRUE(document.Saved);
  EXPECT_EQ(changes.changes, std::vector<DocumentChange>{DocumentChange::Saved});
  EXPECT_FALSE(document.SaveInProgress);
  EXPECT_EQ(document.CurrentFile, folder.Path("shape.frm"));
  EXPECT_EQ(ports.caption, "shape.frm - Morvane");
  EXPECT_EQ(ports.recentFiles, std::vector<std::string>{folder.Path("shape.frm")});
  // With two objects, the progress bar is shown with a range of 2, set to 0, and then advanced
  // once per object before it is hidden.
  EXPECT_EQ(ports.progress, (std::vector<std::string>{"show 2", "value 0", "value 1", "value 2", "hide"}));
  // The status text is cleared once the save ends.
  EXPECT_EQ(ports.statusTexts, (std::vector<std::string>{"Saving...", ""}));
  EXPECT_EQ(events.pumps, 2);
  EXPECT_EQ(document.ShapeExtentX, 110);
  EXPECT_EQ(document.ShapeExtentY, 70);
}

TEST_F(SaveShapeTest, ANameWithoutExtensionTakesTheSelectedKinds) {
  // The typed name has no extension, so the DataFile kind chosen in the dialog supplies .dat. The
  // file's first five bytes are then checked against the data format's leading text.
  ChooseInSaveDialog("shape", FileKind::DataFile);
  EXPECT_TRUE(SaveShape(context, screen));
  EXPECT_EQ(folder.Listing(), "shape.dat");
  EXPECT_EQ(folder.Read("shape.dat").substr(0, 5), "ZEPRA");
}

TEST_F(SaveShapeTest, AnExistingFormCanBeReplacedModifiedOrAnotherNameChosen) {
  folder.Write("shape.frm", "old");
  const std::string question =
      folder.Path("shape.frm") +
      " already exists.\r\nDo you want to replace it, or modify it?  Click Yes to replace it, "
      "No to modify it, or Cancel to choose a different file.";

  // Cancel shows the dialog again; cancelling that ends the command.
  ChooseInSaveDialog("shape.frm", FileKind::VisualBasic4);
  // Cancel on the replace-or-modify question reopens the save dialog. No second result is queued,
  // so that dialog ends the command. The file keeps its old text, but the document's kind has
  // already changed to VisualBasic4.
  dialogs.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(SaveShape(context, screen));
  EXPECT_EQ(dialogs.saveDialogs.size(), 2u);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, question);
  EXPECT_EQ(dialogs.messages[0].title, "Save Form");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::YesNoCancel);
  // Default button 3 is the third of Yes, No and Cancel, so Enter picks Cancel.
  EXPECT_EQ(dialogs.messages[0].defaultButton, 3);
  EXPECT_EQ(document.FileKind, FileKind::VisualBasic4);
  EXPECT_EQ(folder.Read("shape.frm"), "old");

  // Modify keeps the user's form and adds the shape's code to it.
  const std::string form =
      "VERSION 5.00\r\nBegin VB.Form Form1\r\n   Caption = \"F\"\r\nEnd\r\n"
      "Attribute VB_Name = \"Form1\"\r\n";
  folder.Write("shape.frm", form);
  ChooseInSaveDialog("shape.frm", FileKind::VisualBasic5);
  // No means modify. The user's own header lines stay at the top of the file and the region
  // function is added to them.
  dialogs.answers = {MessageAnswer::No};
  EXPECT_TRUE(SaveShape(context, screen));
  const std::string modified = folder.Read("shape.frm");
  EXPECT_TRUE(modified.starts_with("VERSION 5.00\r\nBegin VB.Form Form1\r\n   Caption = \"F\""));
  EXPECT_NE(modified.find("Private Function CreateFormRegion("), std::string::npos);
  EXPECT_EQ(ports.recentFiles, std::vector<std::string>{folder.Path("shape.frm")});
  EXPECT_EQ(ports.caption, "shape.frm - Morvane");

  ChooseInSaveDialog("shape.frm", FileKind::VisualBasic5);
  // Yes replaces the file outright. The fresh header begins with "Version 5.00", not the user's
  // "VERSION 5.00".
  dialogs.answers = {MessageAnswer::Yes};
  EXPECT_TRUE(SaveShape(context, screen));
  EXPECT_EQ(folder.Read("shape.frm").substr(0, 14), "Version 5.00\r\n");
}

TEST_F(SaveShapeTest, AnExistingDataFileIsReplacedOnlyOnYes) {
  folder.Write("shape.dat", "old");
  ChooseInSaveDialog("shape.dat", FileKind::DataFile);
  ChooseInSaveDialog("shape.dat", FileKind::DataFile);
  // The first dialog result meets No, which for a data file offers no modify and reopens the
  // dialog. The second result meets Yes, and the data file is replaced.
  dialogs.answers = {MessageAnswer::No, MessageAnswer::Yes};
  EXPECT_TRUE(SaveShape(context, screen));
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].text,
            folder.Path("shape.dat") + " already exists.\r\nDo you want to replace it?");
  EXPECT_EQ(dialogs.messages[0].title, "Save Data File");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Question);
  EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(dialogs.messages[0].defaultButton, 2);
  EXPECT_EQ(folder.Read("shape.dat").substr(0, 5), "ZEPRA");
}

TEST_F(SaveShapeTest, AFailedWriteSaysWhyAndLeavesTheOldFilesWhole) {
  // The companion cannot be put in place: a folder stands at its name.
  folder.Write("shape.pas", "old unit");
  // A directory standing at the companion's name makes the companion's write fail after the user
  // agrees to replace the unit.
  std::filesystem::create_directory(folder.Path("shape.dfm"));
  ChooseInSaveDialog("shape.pas", FileKind::Delphi);
  dialogs.answers = {MessageAnswer::Yes};
  EXPECT_FALSE(SaveShape(context, screen));
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_NE(dialogs.messages[1].text.find(folder.Path("shape.dfm")), std::string::npos)
      << dialogs.messages[1].text;
  EXPECT_EQ(dialogs.messages[1].icon, MessageIcon::Error);
  // Because the write fails, the existing unit keeps its bytes and no stray file appears beside
  // the directory. Saved, the change log and CurrentFile stay untouched.
  EXPECT_EQ(folder.Read("shape.pas"), "old unit");
  EXPECT_EQ(folder.Listing(), "shape.dfm shape.pas");
  EXPECT_FALSE(document.SaveInProgress);
  EXPECT_FALSE(document.Saved);
  EXPECT_TRUE(changes.changes.empty());
  EXPECT_EQ(document.CurrentFile, "");
  // A file that was not written is no recent file.
  EXPECT_TRUE(ports.recentFiles.empty());
}

TEST_F(SaveShapeTest, AHeaderThatDoesNotFitSixteenBitsWritesNothing) {
  // 3000 pixels at 15 twips each is 45000 twips, past the 32767 a form header holds. The refusal
  // comes before any file is created.
  document.DrawingObjects = {MakeRectangle(0, 0, 3000, 100)};
  ChooseInSaveDialog("wide.frm", FileKind::VisualBasic5);
  EXPECT_FALSE(SaveShape(context, screen));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(folder.Listing(), "");
  EXPECT_FALSE(document.SaveInProgress);
  EXPECT_FALSE(document.Saved);
}

}  // namespace
}  // namespace morvane
