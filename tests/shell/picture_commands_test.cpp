// The drawing area's picture commands run as tool clicks: the background
// picture from a file or the clipboard, the copy of the area's image, the
// shape exported as a bitmap or as an SVG outline, and the read-out's picture.
#include <gtest/gtest.h>

#include "display/region_outline.h"
#include "display/shape_composition.h"
#include "shell/outline_export.h"
#include "support/drawing_objects.h"
#include "support/headless_editor.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

// Colours the pixels are compared with: kRed is the rectangle's colour in the checks below, kGrey
// the grid dots' colour, kSky only a picture fill.
constexpr Colour kRed = 255;
constexpr Colour kGrey = 8421504;
constexpr Colour kSky = 0xFF8800;

// Fixture: a headless editor started with no file, holding one 50×30 rectangle at (10,10), redrawn
// before each test.
class PictureCommandsTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  testing::HeadlessEditor editor{testing::EditorOptions().Unloaded()};
  MainWin& win = editor.win;
  testing::RecordingMainWinView& view = editor.view;
  testing::FakeUserDialogs& dialogs = editor.dialogs;

  void SetUp() override {
    win.Document().DrawingObjects = {testing::MakeRectangle(10, 10, 50, 30)};
    // Without this redraw the persistent image would not yet show the rectangle the tests look
    // for.
    win.Redraw();
  }
  // Reads a pixel of the area's persistent image, where the commands' results are drawn.
  Colour Shown(int x, int y) const { return win.Area().PersistentImage.Pixel(x, y); }
};

TEST_F(PictureCommandsTest, ABackgroundPictureFromAFileOrTheClipboardShowsAtOnceAndClears) {
  // The picture exists only in the view's fake picture files; the open dialog returns its path.
  view.pictures.files["/pictures/sky.png"] = Raster(5, 5, kSky);
  dialogs.openDialogResults.push_back(FileDialogResult{"/pictures/sky.png", 1});
  win.RunCommand("SetBackBit");
  EXPECT_EQ(Shown(4, 4), kSky);
  // The 5×5 picture covers pixels 0 to 4, so (4,4) shows it and (5,5) the button face background.
  EXPECT_EQ(Shown(5, 5), kButtonFaceColour);

  // A picture that does not load is told, and the one shown stays.
  dialogs.openDialogResults.push_back(FileDialogResult{"/pictures/missing.gif", 1});
  // This path has no entry in the fake files, so loading fails.
  win.RunCommand("SetBackBit");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Could not load picture.");
  EXPECT_EQ(Shown(4, 4), kSky);

  win.RunCommand("ClearBackBit");
  EXPECT_FALSE(win.Area().BackgroundPicture.has_value());
  EXPECT_EQ(Shown(4, 4), kButtonFaceColour);

  view.clipboard.SetBitmap(Raster(3, 3, 0x00AA00));
  win.RunCommand("PasteBackBit");
  // The clipboard picture shows at once, with no Redraw call in between.
  EXPECT_EQ(Shown(2, 2), 0x00AA00u);
  EXPECT_EQ(Shown(20, 20), kRed);  // the shape over it

  // A clipboard without a picture takes the background picture away.
  view.clipboard = MemoryClipboard();
  win.RunCommand("PasteBackBit");
  EXPECT_FALSE(win.Area().BackgroundPicture.has_value());
  EXPECT_EQ(Shown(2, 2), kButtonFaceColour);
}

// With a grid spacing of 20, the dots at (20,20) and (180,80) fall on grid points; (20,20) also
// lies inside the rectangle, so the dots show over the shape.
TEST_F(PictureCommandsTest, CopyPutsTheAreaAsShownWithItsGridDotsOnTheClipboard) {
  win.Display().GridOn = true;
  win.Display().SnapSpacing = 20;
  struct Case {
    const char* toggle;  // the command before the copy, or none
    Colour insideTheShape;
  };
  // Without a toggle the inside of the shape is kRed; after PreviewClipped it shows the button
  // face colour, while the grid dots show either way.
  for (const Case& test : {Case{nullptr, kRed}, Case{"PreviewClipped", kButtonFaceColour}}) {
    if (test.toggle) win.RunCommand(test.toggle);
    win.Redraw();
    win.RunCommand("CopyBitmap");
    const std::optional<Raster> copied = view.clipboard.Bitmap();
    ASSERT_TRUE(copied.has_value());
    // Unlike ExportBitmap, the copy is not cut down to the shape's 50×30 extent.
    EXPECT_EQ(copied->Width(), 200);
    EXPECT_EQ(copied->Height(), 100);
    EXPECT_EQ(copied->Pixel(20, 20), kGrey);
    EXPECT_EQ(copied->Pixel(180, 80), kGrey);
    EXPECT_EQ(copied->Pixel(30, 15), test.insideTheShape);
  }
}

TEST_F(PictureCommandsTest, ExportWritesTheShapesExtentAndLeavesTheAreaAlone) {
  const std::vector<Colour> before = win.Area().PersistentImage.Pixels();
  const int changesBefore = view.areaChanges;
  dialogs.saveDialogResults.push_back(FileDialogResult{"/pictures/shape.bmp", 1});
  win.RunCommand("ExportBitmap");
  // The bitmap is written into the view's fake picture files under the chosen path.
  ASSERT_EQ(view.pictures.files.count("/pictures/shape.bmp"), 1u);
  const Raster& exported = view.pictures.files["/pictures/shape.bmp"];
  // Cut to the rectangle's extent, 50 wide and 30 high.
  EXPECT_EQ(exported.Width(), 50);
  EXPECT_EQ(exported.Height(), 30);
  EXPECT_EQ(exported.Pixel(10, 10), kRed);
  // Exporting neither repaints the area nor counts as an area change.
  EXPECT_EQ(win.Area().PersistentImage.Pixels(), before);
  EXPECT_EQ(view.areaChanges, changesBefore);

  // New empties the drawing, so the next export is refused with a message and writes no file.
  win.RunCommand("New");
  dialogs.saveDialogResults.push_back(FileDialogResult{"/pictures/empty.bmp", 1});
  win.RunCommand("ExportBitmap");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "The shape is empty: there is no bitmap to export.");
  EXPECT_EQ(view.pictures.files.count("/pictures/empty.bmp"), 0u);
}

TEST_F(PictureCommandsTest, ExportOutlineWritesTheComposedShapesOutlineInTheShapeColour) {
  // The ellipse is combined with CombineMethod::Not, so the expected text is built with the same
  // ComposeShapeRegion call rather than from the boxes.
  win.Document().DrawingObjects.push_back(
      testing::MakeBox(ObjectType::Ellipse, 20, 12, 40, 28, CombineMethod::Not));
  win.Display().ShapeColour = 0x0000FF;
  // A file already at the path is replaced; the check reads only the new outline.
  folder.Write("shape.svg", "old");
  dialogs.saveDialogResults.push_back(FileDialogResult{folder.Path("shape.svg"), 1});
  win.RunCommand("ExportOutline");
  ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
  EXPECT_EQ(dialogs.saveDialogs[0].filter, "SVG Files (*.svg)|*.svg");
  EXPECT_EQ(dialogs.saveDialogs[0].defaultExtension, ".svg");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(folder.Read("shape.svg"),
            OutlineSvg(ComposeShapeRegion(win.Document().DrawingObjects), 0x0000FF));
  // The folder listing shows the written file was all that stayed.
  EXPECT_EQ(folder.Listing(), "shape.svg");  // no temporary left beside it

  // Cancelling writes nothing.
  win.RunCommand("ExportOutline");
  EXPECT_EQ(folder.Listing(), "shape.svg");
}

TEST_F(PictureCommandsTest, ExportOutlineRefusesAnEmptyShapeAndTellsAFailedWrite) {
  win.Document().DrawingObjects.clear();
  // With no objects the refusal comes before any save dialog opens.
  win.RunCommand("ExportOutline");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kOutlineExportEmpty);
  EXPECT_TRUE(dialogs.saveDialogs.empty());

  win.Document().DrawingObjects = {testing::MakeRectangle(1, 1, 5, 5)};
  // The folder "missing" does not exist, so the write fails; the error message names the file, and
  // the folder stays empty.
  dialogs.saveDialogResults.push_back(FileDialogResult{folder.Path("missing/shape.svg"), 1});
  win.RunCommand("ExportOutline");
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].icon, MessageIcon::Error);
  EXPECT_NE(dialogs.messages[1].text.find("shape.svg"), std::string::npos)
      << dialogs.messages[1].text;
  EXPECT_EQ(folder.Listing(), "");
}

// Both export commands are disabled while edit mode is on and enabled again when it is turned off.
TEST_F(PictureCommandsTest, EditModeTurnsExportOutlineOffWithExportBitmap) {
  win.RunCommand("EditMode");
  for (const char* key : {"ExportBitmap", "ExportOutline"}) EXPECT_FALSE(win.Bar().Enabled(key)) << key;
  win.RunCommand("EditMode");
  for (const char* key : {"ExportBitmap", "ExportOutline"}) EXPECT_TRUE(win.Bar().Enabled(key)) << key;
  EXPECT_TRUE(win.Bar().BandHasTool("mnuFile", "ExportOutline"));
}

TEST_F(PictureCommandsTest, TheReadoutShowsThePositionOrTheCornersSizePicture) {
  // The read-out has no picture before any mouse move.
  EXPECT_EQ(win.Bar().FindTool("CoOrdinates")->Picture, "");
  win.RunCommand("RoundedRectangle");
  win.MouseMove({MouseButton::None, KeyModifiers::None, 10, 10});
  EXPECT_EQ(win.Bar().FindTool("CoOrdinates")->Picture, "CoOrdinates");
  // The box is fixed by the second click; the corner is chosen next.
  for (const double at : {10.0, 60.0}) {
    win.MouseDown({MouseButton::Left, KeyModifiers::None, at, at / 2});
    win.MouseUp({MouseButton::Left, KeyModifiers::None, at, at / 2});
  }
  win.MouseMove({MouseButton::None, KeyModifiers::None, 15, 12});
  // With the box fixed, the move to (15,12) shows 5,7: the offset from the first click at (10,5).
  EXPECT_EQ(win.Bar().Caption("CoOrdinates"), "5,7");
  EXPECT_EQ(win.Bar().FindTool("CoOrdinates")->Picture, "Radius");
  win.KeyDown(27, KeyModifiers::None);  // Escape ends the gesture
  win.MouseMove({MouseButton::None, KeyModifiers::None, 15, 12});
  // After Escape the same move shows the plain position again.
  EXPECT_EQ(win.Bar().Caption("CoOrdinates"), "15,12");
  EXPECT_EQ(win.Bar().FindTool("CoOrdinates")->Picture, "CoOrdinates");
}

}  // namespace
}  // namespace morvane
