// Every writer on a failing disk: a folder that takes no new file and a file
// system that is full. Each tells the user why, leaves the old files as they
// were, and works again once the disk does.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "animator/animated_form.h"
#include "animator/shape_deltas.h"
#include "display/bitmap_export.h"
#include "cli/cli_runner.h"
#include "shapefiles/modify_form.h"
#include "shapefiles/save_shape.h"
#include "shapefiles/shape_file_writer.h"
#include "shell/memory_settings_store.h"
#include "support/drawing_objects.h"
#include "support/fake_shape_file_ports.h"
#include "support/fake_user_dialogs.h"
#include "support/file_size_limit.h"
#include "support/headless_editor.h"
#include "support/read_only_folder.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::MakeRectangle;
using testing::TempFolder;

// The two ways a write is made to fail; kFaults pairs each with the exact reason text expected in
// the user's message.
enum class Fault { ReadOnlyFolder, FullFileSystem };

struct FaultCase {
  Fault fault;
  const char* name;
  const char* reason;  // as the user reads it
};

// Each writer and the editor tests run once under every entry, so a new fault here reaches all
// three tests.
const FaultCase kFaults[] = {
    {Fault::ReadOnlyFolder, "read-only folder", "Permission denied"},
    {Fault::FullFileSystem, "full file system", "File too large"},
};

// Runs write while the folder suffers fault.
std::string UnderFault(const FaultCase& fault, const std::string& folder,
                       const std::function<std::string()>& write) {
  // The guard's scope ends with this branch, so the fault lasts only for the call to write; the
  // retries made outside UnderFault rely on it having ended.
  if (fault.fault == Fault::ReadOnlyFolder) {
    testing::ReadOnlyFolder readOnly(folder);
    return write();
  }
  // On this path folder is unused; the fault comes from full alone and lasts until write returns.
  testing::FileSizeLimit full(16);
  return write();
}

// Built once and returned by reference; callers copy it into their own document or list. It holds
// a rectangle and a triangle, which is why the editor test expects two objects after a failed
// save.
const DrawingObjectList& Shape() {
  static const DrawingObjectList shape = {MakeRectangle(10, 20, 110, 70),
                                          testing::MakePolygon({{5, 5}, {60, 5}, {30, 40}})};
  return shape;
}

// A form of the user's own, with no region information yet.
constexpr char kUserForm[] =
    "VERSION 5.00\r\nBegin VB.Form Form1\r\n   BorderStyle     =   0  'None\r\nEnd\r\n"
    "Attribute VB_Name = \"Form1\"\r\n";

// The VB5 form a save of Shape() would produce, built in memory only; animate uses it as its old
// content so it starts from a form with region information. The last built file is taken, or an
// empty string if building fails.
std::string FormOfShape() {
  ShapeDocument document;
  document.DrawingObjects = Shape();
  document.ComputeShapeExtent();
  auto files = BuildShapeFiles(document, FileKind::VisualBasic5, "form.frm", {}, {});
  return files ? files->back().bytes : std::string();
}

// The editor's file commands on a shape of their own, answering Yes to any
// question; the last message shown, or "" when none was.
struct ShapeFileCommand {
  ShapeDocument document;
  testing::FakeShapeFilePorts ports;
  testing::FakeUserDialogs dialogs;
  testing::FakeEventPump events;
  // context is built from the members above it, which are initialised first because they are
  // declared first.
  ShapeFileContext context = ports.ContextFor(document, dialogs, events);

  ShapeFileCommand() {
    document.DrawingObjects = Shape();
    // Questions asked before the write are answered Yes, so each command goes on to its write.
    dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
  }
  // A command that returns false must have shown at least one message, since back() on an empty
  // list is undefined.
  std::string Result(bool done) const { return done ? "" : dialogs.messages.back().text; }
};

std::string Save(const std::string& path, FileKind kind) {
  ShapeFileCommand command;
  // The dialog returns path with the filter number of kind, so SaveShape writes there in that
  // format.
  command.dialogs.saveDialogResults.push_back(FileDialogResult{path, NumberOfFileKind(kind)});
  return command.Result(SaveShape(command.context, WriterSettings{}));
}

std::string Modify(const std::string& path) {
  ShapeFileCommand command;
  // ModifyForm is given the path directly, with no dialog, and acts on the user's form already in
  // the folder.
  return command.Result(ModifyForm(command.context, path, WriterSettings{}));
}

std::string Animate(const std::string& path) {
  const DrawingObjectList initial = Shape();
  const DrawingObjectList final = {MakeRectangle(30, 20, 130, 90),
                                   testing::MakePolygon({{5, 9}, {60, 5}, {30, 44}})};
  // A failure while computing deltas is returned as that message, so it fails the caller's
  // comparison instead of hiding as a write error. On success, message() is expected to be empty,
  // matching the other writers.
  Expected<DrawingObjectList> deltas = ComputeShapeDeltas(initial, final);
  if (!deltas) return deltas.message();
  return WriteAnimatedForm(path, {initial, *deltas, true, WriterSettings{}}, {}).message();
}

// Pictures through the module morvane-cli loads, as the editor's export writes them.
class ModulePictures : public PictureFiles {
 public:
  // All three forward to testing::CliPictures(), so the export goes through the same picture
  // module as morvane-cli.
  Expected<Raster> Load(const std::string& path) override {
    return testing::CliPictures().Load(path);
  }
  Expected<Raster> Decode(std::string_view bytes, const std::string& path) override {
    return testing::CliPictures().Decode(bytes, path);
  }
  Status Save(const Raster& picture, const std::string& path) override {
    return testing::CliPictures().Save(picture, path);
  }
};

std::string Export(const std::string& path) {
  ShapeDocument document;
  document.DrawingObjects = Shape();
  DrawingArea area;
  area.InnerWidth = 200;
  area.InnerHeight = 100;
  testing::FakeUserDialogs dialogs;
  dialogs.saveDialogResults.push_back(FileDialogResult{path, 1});
  ModulePictures pictures;
  ExportShapeBitmap(document, DisplayPreferences{}, area, dialogs, pictures);
  // ExportShapeBitmap's outcome is read only from the last message shown, where "" means none was
  // shown.
  return dialogs.messages.empty() ? "" : dialogs.messages.back().text;
}

std::string SaveLayout(const std::string& path) {
  testing::HeadlessEditor editor(testing::Unstarted());
  MemorySettingsStore store;
  // An unstarted editor loaded from an empty in-memory store; as with Export, success means no
  // message.
  editor.win.Load(store, {});
  editor.dialogs.saveDialogResults.push_back(FileDialogResult{path, 1});
  editor.win.RunCommand("SaveLayout");
  return editor.dialogs.messages.empty() ? "" : editor.dialogs.messages.back().text;
}

// In each row, write's failure message must name files.front(), while files.back() is the path
// handed to write.
struct Writer {
  const char* name;
  std::vector<std::string> files;  // what it replaces, the first written first
  std::string oldContent;          // of each file; empty: its own name
  std::function<std::string(const std::string& path)> write;  // given the main file
};

const std::vector<Writer>& Writers() {
  // The pairs list the companion first, as shape.dfm before shape.pas, so the message names the
  // companion while write gets the main file. FormOfShape() runs once, because the table is
  // static.
  static const std::vector<Writer> writers = {
      {"save as VB5 form", {"shape.frm"}, "", [](auto& path) { return Save(path, FileKind::VisualBasic5); }},
      {"save as VB4 form", {"shape.frm"}, "", [](auto& path) { return Save(path, FileKind::VisualBasic4); }},
      {"save as data file", {"shape.dat"}, "", [](auto& path) { return Save(path, FileKind::DataFile); }},
      {"save as Delphi pair", {"shape.dfm", "shape.pas"}, "", [](auto& path) { return Save(path, FileKind::Delphi); }},
      {"save as C++ pair", {"shape.h", "shape.cpp"}, "", [](auto& path) { return Save(path, FileKind::Cpp); }},
      {"modify", {"form.frm"}, kUserForm, Modify},
      {"animate", {"form.frm"}, FormOfShape(), Animate},
      {"export bitmap", {"shape.png"}, "", Export},
      {"save layout", {"mine.lyt"}, "", SaveLayout},
  };
  return writers;
}

// For each writer under each fault, the test expects the exact message, an unchanged listing and
// byte-equal old files. Then the same write, outside the fault, must succeed.
TEST(WriteFaultsTest, EveryWriterSaysWhyAndLeavesTheOldFilesByteForByte) {
  for (const FaultCase& fault : kFaults) {
    for (const Writer& writer : Writers()) {
      SCOPED_TRACE(std::string(writer.name) + " on a " + fault.name);
      TempFolder folder;
      for (const std::string& file : writer.files) {
        // With oldContent empty, each file holds "old " plus its name, such as "old shape.frm";
        // modify and animate need a real form instead.
        folder.Write(file, writer.oldContent.empty() ? "old " + file : writer.oldContent);
      }
      const std::string listing = folder.Listing();
      const std::string main = folder.Path(writer.files.back());

      // Writers return "" on success, so one that ignored the fault fails this comparison instead
      // of passing silently.
      const std::string message = UnderFault(fault, folder.Path(""), [&] { return writer.write(main); });
      EXPECT_EQ(message, "Unable to write " + folder.Path(writer.files.front()) + ": " +
                             fault.reason + ".");
      // The listing catches any file left beside the old ones, which reading the old files alone
      // would miss.
      EXPECT_EQ(folder.Listing(), listing);
      for (const std::string& file : writer.files) {
        EXPECT_EQ(folder.Read(file), writer.oldContent.empty() ? "old " + file : writer.oldContent)
            << file;
      }

      // Once the disk takes files again, the same write goes through.
      EXPECT_EQ(writer.write(main), "");
      // After success the listing is unchanged too: the files were replaced and nothing was added
      // beside them.
      EXPECT_EQ(folder.Listing(), listing);
      // Only the main file, files.back(), is checked to have new content.
      EXPECT_NE(folder.Read(writer.files.back()),
                writer.oldContent.empty() ? "old " + writer.files.back() : writer.oldContent);
    }
  }
}

// The editor itself after a failed save: the shape is still there, unsaved,
// and the user can save it elsewhere.
TEST(WriteFaultsTest, TheEditorKeepsTheShapeAndSavesElsewhereAfterAFailedSave) {
  // After a failed save, the document must stay unsaved and not mid-save, with the caption
  // unchanged. A second Save to another folder must then succeed.
  for (const FaultCase& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    testing::HeadlessEditor editor(testing::Unstarted());
    testing::RecordingMainWinView& view = editor.view;
    testing::FakeUserDialogs& dialogs = editor.dialogs;
    MainWin& win = editor.win;
    TempFolder folder;
    TempFolder elsewhere;
    win.ResizeDrawingArea(200, 100);
    win.Document().DrawingObjects = Shape();
    // Set by hand, so that Saved staying false after the failure is meaningful.
    win.Document().Saved = false;
    folder.Write("shape.frm", "old form");
    // Taken before the save, to show that the failure left the title alone.
    const std::string caption = view.caption;

    dialogs.saveDialogResults.push_back(
        FileDialogResult{folder.Path("shape.frm"), NumberOfFileKind(FileKind::VisualBasic5)});
    dialogs.answers = {MessageAnswer::Yes};
    // The returned string is unused; UnderFault only requires one.
    UnderFault(fault, folder.Path(""), [&] {
      win.RunCommand("Save");
      return std::string();
    });
    // The failure reaches the user as an error message naming the file and the fault's reason.
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().text,
              "Unable to write " + folder.Path("shape.frm") + ": " + fault.reason + ".");
    EXPECT_EQ(dialogs.messages.back().icon, MessageIcon::Error);
    EXPECT_EQ(folder.Read("shape.frm"), "old form");
    EXPECT_EQ(folder.Listing(), "shape.frm");
    EXPECT_EQ(win.Document().DrawingObjects.size(), 2u);
    EXPECT_FALSE(win.Document().Saved);
    // The failure path must also clear the in-progress flag, not only report.
    EXPECT_FALSE(win.Document().SaveInProgress);
    EXPECT_EQ(view.caption, caption);

    // A second dialog result, because the failed save used up the first.
    dialogs.saveDialogResults.push_back(
        FileDialogResult{elsewhere.Path("shape.frm"), NumberOfFileKind(FileKind::VisualBasic5)});
    win.RunCommand("Save");
    EXPECT_TRUE(win.Document().Saved);
    EXPECT_EQ(win.Document().CurrentFile, elsewhere.Path("shape.frm"));
    // The first 14 characters, the version line with its CRLF, are enough to show a form was
    // written there.
    EXPECT_EQ(elsewhere.Read("shape.frm").substr(0, 14), "Version 5.00\r\n");
  }
}

// A store whose file cannot be replaced, as QSettings reports it.
class UnwritableSettingsStore : public MemorySettingsStore {
 public:
  // Always fails, so closing must report it and still close.
  Status Flush() override {
    return Failure{"Unable to write /home/ann/.config/Morvane/Morvane.conf: the settings could "
                   "not be saved there."};
  }
};

// Closing keeps the toolbar layout and the settings for the next start;
// what cannot be kept is told, and the editor closes all the same.
TEST(WriteFaultsTest, ClosingTellsWhatItCouldNotKeep) {
  // The first editor closes normally to write layouts/Default.lyt, giving the faulted close an
  // existing layout that must survive byte for byte.
  for (const FaultCase& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    TempFolder folder;
    MemorySettingsStore store;
    testing::HeadlessEditor first(testing::Unstarted());
    first.win.Layout().SetFolder(folder.Path("layouts"));
    first.win.Load(store, {});
    ASSERT_TRUE(first.win.QueryClose());
    const std::string layout = folder.Read("layouts/Default.lyt");

    testing::HeadlessEditor editor(testing::Unstarted());
    testing::FakeUserDialogs& dialogs = editor.dialogs;
    MainWin& win = editor.win;
    win.Layout().SetFolder(folder.Path("layouts"));
    win.Load(store, {});
    // Hiding a band gives the close a changed layout to write.
    win.Bar().SetBandVisible("Drawing Tools", false);
    bool closed = false;
    // Only the layouts folder is faulted and the store is in memory, so exactly one message, the
    // layout's, is expected.
    UnderFault(fault, folder.Path("layouts"), [&] {
      closed = win.QueryClose();
      return std::string();
    });
    EXPECT_TRUE(closed);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Unable to write " + folder.Path("layouts/Default.lyt") +
                                            ": " + fault.reason + ".");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(folder.Read("layouts/Default.lyt"), layout);
    // Listing the parent shows only layouts, so nothing else was created there.
    EXPECT_EQ(folder.Listing(), "layouts");
  }

  // This is the reverse case: the layout writes, but the settings store cannot flush. The editor
  // still closes and shows the store's own message verbatim.
  testing::HeadlessEditor editor(testing::Unstarted());
  UnwritableSettingsStore store;
  editor.win.Load(store, {});
  EXPECT_TRUE(editor.win.QueryClose());
  ASSERT_EQ(editor.dialogs.messages.size(), 1u);
  // A fresh UnwritableSettingsStore yields the same text, because its Flush returns a fixed
  // failure.
  EXPECT_EQ(editor.dialogs.messages[0].text, UnwritableSettingsStore().Flush().message());
}

}  // namespace
}  // namespace morvane
