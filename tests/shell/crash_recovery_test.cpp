// Crash recovery: copies of the unsaved shape written after a quiet spell,
// removed once saved or closed, and offered again after a crash.
#include "shell/crash_recovery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/document_change_log.h"
#include "support/drawing_objects.h"
#include "support/fake_delay_timer.h"
#include "support/fake_shape_file_ports.h"
#include "support/fake_user_dialogs.h"
#include "support/recovery_files.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

using testing::RecoveryFilesIn;

// Reads the whole file in binary, so the bytes handed to ReadRecoveryFile are exactly those on
// disk.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

// Truncates and replaces the file's contents. The tests use it to plant damaged or empty copies
// where a crashed editor left its real one.
void OverwriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// An unsaved shape with two objects. The file name holds a newline, so the tests show that both
// the recovery file and the window caption carry it unchanged.
ShapeDocument UnsavedShape() {
  ShapeDocument document;
  document.DrawingObjects = {testing::MakeRectangle(10, 20, 30, 40),
                             testing::MakePolygon({{1, 2}, {30, 4}, {5, 60}})};
  document.CurrentFile = "/home/ann/forms/round\nwindow.frm";
  document.BelongsToCurrentFile = true;
  document.FileKind = FileKind::Delphi;
  document.Saved = false;
  return document;
}

// Compares objects by value through their pointers, since the restored list holds objects of its
// own. The ASSERT on the sizes returns early, so the loop never indexes past the shorter list.
void ExpectSameObjects(const DrawingObjectList& actual, const DrawingObjectList& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t index = 0; index < actual.size(); ++index) {
    EXPECT_EQ(*actual[index], *expected[index]);
  }
}

// An editor with its own document, window, dialogs and timer over a folder.
struct Editor {
  ShapeDocument document;
  // Records each DocumentChange the document announces, so a test can check which changes a
  // restore sent and in what order.
  testing::DocumentChangeLog changes{document};
  testing::FakeDocumentPorts window;
  testing::FakeUserDialogs dialogs;
  testing::FakeDelayTimer timer;
  // Declared after the document, window, dialogs and timer it is given. Members are built in
  // declaration order, so those must exist first.
  CrashRecovery recovery;

  Editor(const std::string& folder, ShapeDocument shape)
      : document(std::move(shape)), recovery(document, window, dialogs, timer, folder) {}

  // A change, then the quiet spell that writes the copy.
  void ChangeAndWait() {
    recovery.DocumentTouched();
    timer.Expire();
  }
};

class CrashRecoveryTest : public ::testing::Test {
 protected:
  testing::TempFolder temp;
  // Lies inside the per-test temporary folder, so no test sees copies from another. Its parent
  // folders do not exist until something creates them.
  const std::string folder = temp.Path("state/morvane");

  // What an editor that crashed with shape unsaved leaves behind: its copy,
  // with its lock free.
  std::string LeaveCopyOfCrashedEditor(ShapeDocument shape) {
    return LeaveCopyOfCrashedEditor(std::move(shape), folder);
  }
  std::string LeaveCopyOfCrashedEditor(ShapeDocument shape, const std::string& where) {
    // The editor goes out of scope without Finish, so its written copy stays on disk as it would
    // after a crash.
    Editor crashed(where, std::move(shape));
    crashed.ChangeAndWait();
    return crashed.recovery.OwnFile();
  }
  // An editor starting now over the folder asks nothing, says nothing and
  // restores nothing.
  bool NextEditorOffersNothing() {
    Editor next(folder, ShapeDocument{});
    next.recovery.OfferRestore();
    // This is true only if no dialog was shown and nothing was restored into the empty document.
    return next.dialogs.messages.empty() && next.document.DrawingObjects.empty();
  }
};

TEST_F(CrashRecoveryTest, AChangeWritesTheShapeWithItsNameAndKindAfterTheDelay) {
  Editor editor(folder, UnsavedShape());
  editor.recovery.DocumentTouched();
  // A second touch before the delay ends still leaves one running timer, and nothing is written
  // until it expires.
  editor.recovery.DocumentTouched();
  EXPECT_TRUE(editor.timer.running);
  EXPECT_EQ(editor.timer.delay, kRecoveryDelay);
  EXPECT_TRUE(RecoveryFilesIn(folder).empty());

  editor.timer.Expire();
  ASSERT_EQ(RecoveryFilesIn(folder), std::vector<std::string>{editor.recovery.OwnFile()});
  const std::string bytes = ReadFile(editor.recovery.OwnFile());
  Expected<RecoveredShape> copy = ReadRecoveryFile(bytes, editor.recovery.OwnFile());
  ASSERT_TRUE(copy) << copy.message();
  EXPECT_EQ(copy->currentFile, editor.document.CurrentFile);
  EXPECT_EQ(copy->fileKind, FileKind::Delphi);
  ExpectSameObjects(copy->objects, editor.document.DrawingObjects);
  // Writing the copy creates the folder with read, write and search rights for its owner only.
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
}

// The copies follow what the document tells, whatever told it.
TEST_F(CrashRecoveryTest, TheDocumentsChangesStartTheDelayAndItsSaveRemovesTheCopy) {
  Editor editor(folder, UnsavedShape());
  for (DocumentChange change : {DocumentChange::Unsaved, DocumentChange::Edited}) {
    SCOPED_TRACE(static_cast<int>(change));
    // The timer is stopped first, so each change must start it on its own.
    editor.timer.Stop();
    editor.document.Changes.Notify(change);
    EXPECT_TRUE(editor.timer.running);
  }
  editor.timer.Expire();
  EXPECT_EQ(RecoveryFilesIn(folder).size(), 1u);

  // The document is marked saved before the Saved notice goes out, as a save would leave it. The
  // copy is then deleted and the pending delay stopped.
  editor.document.Saved = true;
  editor.document.Changes.Notify(DocumentChange::Saved);
  EXPECT_TRUE(RecoveryFilesIn(folder).empty());
  EXPECT_FALSE(editor.timer.running);
}

TEST_F(CrashRecoveryTest, SavingAndClosingRemoveTheCopy) {
  Editor editor(folder, UnsavedShape());
  editor.ChangeAndWait();
  editor.document.Saved = true;
  // A touch that finds the document saved removes the existing copy and cancels the delay instead
  // of starting it.
  editor.recovery.DocumentTouched();
  EXPECT_TRUE(RecoveryFilesIn(folder).empty());
  EXPECT_FALSE(editor.timer.running);

  // A shape saved while the delay ran needs no copy when it ends either.
  editor.document.Saved = false;
  editor.recovery.DocumentTouched();
  editor.document.Saved = true;
  // Expiry looks at Saved at that moment, so a save during the delay leaves no file behind.
  editor.timer.Expire();
  EXPECT_TRUE(RecoveryFilesIn(folder).empty());

  editor.document.Saved = false;
  editor.ChangeAndWait();
  // Finish deletes this editor's copy, and the folder is left with no entries at all.
  editor.recovery.Finish();
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(CrashRecoveryTest, RestoringTheCopyOfACrashedEditorGivesItsUnsavedShape) {
  const ShapeDocument lost = UnsavedShape();
  const std::string copy = LeaveCopyOfCrashedEditor(lost);

  Editor next(folder, ShapeDocument{});
  // The fake dialog answers Yes to the one question asked.
  next.dialogs.answers = {MessageAnswer::Yes};
  next.recovery.OfferRestore();
  ASSERT_EQ(next.dialogs.messages.size(), 1u);
  EXPECT_EQ(next.dialogs.messages[0].text,
            "Restore the shape you were editing when Morvane stopped?");
  EXPECT_EQ(next.dialogs.messages[0].buttons, MessageButtons::YesNo);
  ExpectSameObjects(next.document.DrawingObjects, lost.DrawingObjects);
  EXPECT_FALSE(next.document.Saved);
  EXPECT_EQ(next.document.CurrentFile, lost.CurrentFile);
  EXPECT_EQ(next.document.FileKind, FileKind::Delphi);
  // The caption shows only the base name, newline kept, after an asterisk that marks it unsaved.
  EXPECT_EQ(next.window.caption, "*round\nwindow.frm - Morvane");
  // Listeners hear Replaced first and Restored second.
  EXPECT_EQ(next.changes.changes,
            (std::vector<DocumentChange>{DocumentChange::Replaced, DocumentChange::Restored}));
  // The restored shape is kept in the new editor's copy; the old one is gone.
  EXPECT_EQ(RecoveryFilesIn(folder), std::vector<std::string>{next.recovery.OwnFile()});
  EXPECT_FALSE(fs::exists(copy));
}

TEST_F(CrashRecoveryTest, DecliningRemovesTheCopyAndLeavesTheShape) {
  LeaveCopyOfCrashedEditor(UnsavedShape());
  Editor next(folder, ShapeDocument{});
  next.dialogs.answers = {MessageAnswer::No};
  next.recovery.OfferRestore();
  EXPECT_EQ(next.dialogs.messages.size(), 1u);
  EXPECT_TRUE(next.document.DrawingObjects.empty());
  // Declining leaves the empty document marked saved and deletes the crashed copy, so the third
  // editor is asked nothing.
  EXPECT_TRUE(next.document.Saved);
  EXPECT_TRUE(fs::is_empty(folder));

  Editor third(folder, ShapeDocument{});
  third.recovery.OfferRestore();
  EXPECT_TRUE(third.dialogs.messages.empty());
}

TEST_F(CrashRecoveryTest, TheCopyOfARunningEditorIsNotOffered) {
  // The running editor is still in scope and holds its copy, so the next editor skips that copy
  // and leaves the file where it is.
  Editor running(folder, UnsavedShape());
  running.ChangeAndWait();
  Editor next(folder, ShapeDocument{});
  next.recovery.OfferRestore();
  EXPECT_TRUE(next.dialogs.messages.empty());
  EXPECT_TRUE(fs::exists(running.recovery.OwnFile()));
}

TEST_F(CrashRecoveryTest, ADamagedCopyIsReportedInOneLineAndRemoved) {
  const std::string good = WriteRecoveryFile(UnsavedShape());
  // A start the reader accepts as far as the file kind, so the cases built on it fail only on the
  // file name.
  const std::string header = "Morvane recovery 1\nFileKind 4\n";
  const struct {
    std::string bytes;
    std::string cause;
  } cases[] = {
      {"\x89PNG\r\n", " is not a recovery file."},
      {"Morvane recovery 1\nFileKind 9\nCurrentFile 0\n\nZEPRA",
       " is damaged: no valid file kind."},
      {header + "CurrentFile 99\nshort\n", " is damaged: no valid file name."},
      {header + "CurrentFile x\n\n", " is damaged: no valid file name."},
      {good.substr(0, good.size() - 3), ""},  // a polygon cut short
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged.bytes);
    // Each case leaves a fresh crashed copy, because the previous case's editor removed the one
    // before.
    const std::string copy = LeaveCopyOfCrashedEditor(UnsavedShape());
    OverwriteFile(copy, damaged.bytes);

    Editor next(folder, ShapeDocument{});
    next.recovery.OfferRestore();
    ASSERT_EQ(next.dialogs.messages.size(), 1u);
    const std::string& text = next.dialogs.messages[0].text;
    EXPECT_TRUE(text.starts_with("The shape kept for recovery was removed: " + copy)) << text;
    // For the cut-short polygon the cause is empty, and any text ends with an empty string, so
    // only the common start is checked there.
    EXPECT_TRUE(text.ends_with(damaged.cause)) << text;
    // The message has no line break, whatever bytes the damaged file held.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(next.dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(next.document.DrawingObjects.empty());
    // The damaged copy is deleted, so it is not reported again at the next start.
    EXPECT_TRUE(fs::is_empty(folder));
  }
}

// A kill between the making of a first copy's private file and the copy
// leaves it empty: nothing to offer, nothing to report.
TEST_F(CrashRecoveryTest, AnEmptyCopyIsRemovedWithoutAWord) {
  const std::string copy = LeaveCopyOfCrashedEditor(UnsavedShape());
  OverwriteFile(copy, "");
  EXPECT_TRUE(NextEditorOffersNothing());
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(CrashRecoveryTest, AFolderThatCannotBeMadeIsReportedOnce) {
  // A plain file named state blocks the creation of the recovery folder below it.
  temp.Write("state", "a file where the folder should be");
  Editor editor(folder, UnsavedShape());
  editor.ChangeAndWait();
  editor.document.DrawingObjects.pop_back();
  // A second change and expiry fail the same way but add no second message.
  editor.ChangeAndWait();
  ASSERT_EQ(editor.dialogs.messages.size(), 1u);
  EXPECT_TRUE(editor.dialogs.messages[0].text.starts_with(
      "Morvane cannot keep a copy of the shape for recovery: Cannot create the folder " + folder))
      << editor.dialogs.messages[0].text;
}

TEST_F(CrashRecoveryTest, TheCopyIsPrivateAndAWiderFolderIsTightened) {
  fs::create_directories(folder);
  // A folder open to group and others is narrowed to owner-only when the copy is written, without
  // a message.
  fs::permissions(folder, fs::perms(0755));
  Editor editor(folder, UnsavedShape());
  editor.ChangeAndWait();
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  // The copy itself can be read and written by its owner only.
  EXPECT_EQ(fs::status(editor.recovery.OwnFile()).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(editor.dialogs.messages.empty());
}

TEST_F(CrashRecoveryTest, AFolderThatIsALinkIsNeitherWrittenNorRead) {
  const std::string elsewhere = temp.Path("elsewhere");
  fs::create_directories(elsewhere);
  fs::create_directories(fs::path(folder).parent_path());
  // The recovery folder is made a link to another folder.
  fs::create_directory_symlink(elsewhere, folder);
  {
    Editor editor(folder, UnsavedShape());
    editor.ChangeAndWait();
    ASSERT_EQ(editor.dialogs.messages.size(), 1u);
    EXPECT_EQ(editor.dialogs.messages[0].text,
              "Morvane cannot keep a copy of the shape for recovery: " + folder +
                  " is a symbolic link.");
    // Nothing was written through the link.
    EXPECT_TRUE(fs::is_empty(elsewhere));
  }
  // A copy in the folder the link points to is not offered through it.
  const std::string copy = LeaveCopyOfCrashedEditor(UnsavedShape(), elsewhere);
  EXPECT_TRUE(NextEditorOffersNothing());
  // The copy in the link's target is left in place, not deleted through the link.
  EXPECT_TRUE(fs::exists(copy));
}

TEST_F(CrashRecoveryTest, ALinkAtACopysNameIsNeitherWrittenNorRead) {
  temp.Write("victim.txt", "the user's own words");
  Editor editor(folder, UnsavedShape());
  fs::create_directories(folder);
  // A link sits where this editor's own copy would be written, pointing at another of the user's
  // files.
  fs::create_symlink(temp.Path("victim.txt"), editor.recovery.OwnFile());
  editor.ChangeAndWait();
  // The write refused the link, so the target file's contents are unchanged.
  EXPECT_EQ(temp.Read("victim.txt"), "the user's own words");
  ASSERT_EQ(editor.dialogs.messages.size(), 1u);
  EXPECT_EQ(editor.dialogs.messages[0].text,
            "Morvane cannot keep a copy of the shape for recovery: " + editor.recovery.OwnFile() +
                " is a symbolic link.");

  // A link named as a crashed editor's copy, to a copy elsewhere, is not offered.
  const std::string lure = LeaveCopyOfCrashedEditor(UnsavedShape(), temp.Path("elsewhere"));
  // A link with a copy's file name inside the recovery folder, pointing at a real copy outside it.
  fs::create_symlink(lure, folder + "/morvane-1-2-0.recovery");
  EXPECT_TRUE(NextEditorOffersNothing());
}

TEST(RecoveryFolderTest, TheStateFolderFollowsTheXdgVariables) {
  // An absolute state folder is used as the base, with morvane appended. Without one, the base is
  // .local/state under the home folder.
  EXPECT_EQ(RecoveryFolderFrom("/state", "/home/ann"), "/state/morvane");
  EXPECT_EQ(RecoveryFolderFrom(nullptr, "/home/ann"), "/home/ann/.local/state/morvane");
  // A relative XDG folder is ignored, as the base directory rules say.
  EXPECT_EQ(RecoveryFolderFrom("state", "/home/ann"), "/home/ann/.local/state/morvane");
  // With no usable state folder and no home folder, the result is an empty string.
  EXPECT_EQ(RecoveryFolderFrom("", nullptr), "");
}

TEST(RecoveryFolderTest, EditorsStartedTogetherKeepFilesOfTheirOwn) {
  const RecoveryFolder first("/state/morvane");
  const RecoveryFolder second("/state/morvane");
  // Two objects over one folder in the same process still get different file names, so editors
  // started together never share a copy.
  EXPECT_NE(first.OwnFile(), second.OwnFile());
  EXPECT_TRUE(first.OwnFile().starts_with("/state/morvane/morvane-")) << first.OwnFile();
}

}  // namespace
}  // namespace morvane
