// The shape exported as a bitmap: its extent rendered off-screen as Redraw
// paints the area, and the refusals and failures the user is told of.
#include "display/bitmap_export.h"

#include <gtest/gtest.h>

#include <tuple>

#include "support/drawing_objects.h"
#include "support/fake_picture_files.h"
#include "support/fake_user_dialogs.h"

namespace morvane {
namespace {

using testing::MakeRectangle;

constexpr Colour kRed = 255;
constexpr Colour kGrey = 8421504;
// The colour of the 5 by 5 background picture, different from every other colour the tests look
// for.
constexpr Colour kPictureColour = 0x123456;

// A picture file that cannot be written.
class UnwritablePictureFiles : public testing::FakePictureFiles {
 public:
  // Every save fails with a message that names the path; the test below checks that this text
  // reaches the user unchanged.
  Status Save(const Raster&, const std::string& path) override {
    return Failure{"Unable to write " + path + ": Permission denied."};
  }
};

// Fixture: a document with one rectangle from 10,10 to 50,30 on a 200 by 100 area, with
// preferences left as constructed.
class BitmapExportTest : public ::testing::Test {
 protected:
  ShapeDocument document;
  DisplayPreferences preferences;
  DrawingArea area;
  testing::FakeUserDialogs dialogs;
  testing::FakePictureFiles pictures;

  void SetUp() override {
    document.DrawingObjects = {MakeRectangle(10, 10, 50, 30)};
    area.InnerWidth = 200;
    area.InnerHeight = 100;
  }
  // Queues the path the fake save dialog returns; when nothing is queued the dialog answers as
  // cancelled.
  void ChooseFile(const std::string& path) {
    dialogs.saveDialogResults.push_back(FileDialogResult{path, 1});
  }
  // Exports to the path and returns what the fake store saved there; at() throws if nothing was
  // saved, and any message shown fails the test.
  const Raster& Exported(const std::string& path) {
    ChooseFile(path);
    ExportShapeBitmap(document, preferences, area, dialogs, pictures);
    EXPECT_TRUE(dialogs.messages.empty());
    return pictures.files.at(path);
  }
};

TEST_F(BitmapExportTest, TheRectangleFillsExactlyItsPixelsOfAPictureOfTheShapesExtent) {
  const Raster& picture = Exported("/pictures/shape.bmp");
  // The picture runs from the origin to the shape's far corner, 50 by 30, not just the rectangle's
  // 40 by 20, so the strip left of and above the rectangle is the button face colour.
  ASSERT_EQ(picture.Width(), 50);
  ASSERT_EQ(picture.Height(), 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 50; ++x) {
      const bool inside = x >= 10 && y >= 10;
      ASSERT_EQ(picture.Pixel(x, y), inside ? kRed : kButtonFaceColour) << x << "," << y;
    }
  }
  ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
  const FileDialogRequest& request = dialogs.saveDialogs[0];
  EXPECT_EQ(std::tie(request.title, request.filter, request.filterIndex, request.defaultExtension,
                     request.initialName, request.flags),
            std::make_tuple("Export Bitmap", "Bitmaps|*.bmp;|All Files(*.*)|*.*", 1, ".bmp", "",
                            2099206L));
  // Export also records the extent in the document.
  EXPECT_EQ(document.ShapeExtentX, 50);
  EXPECT_EQ(document.ShapeExtentY, 30);
}

// What the area shows behind the shape, and the grid dots over it, are
// part of the picture; in clipped preview the shape itself is not painted.
TEST_F(BitmapExportTest, TheBackgroundAndGridDotsComeAlongAndClippedPreviewPaintsNoShape) {
  // The background picture covers only 5 by 5 pixels, so beyond it the workspace colour shows;
  // with the snap spacing at 20, grey dots fall at multiples of 20 on the picture and over the
  // shape alike.
  area.BackgroundColour = kApplicationWorkspaceColour;
  area.BackgroundPicture = Raster(5, 5, kPictureColour);
  preferences.GridOn = true;
  preferences.SnapSpacing = 20;
  struct Case {
    bool clipped;
    Colour insideTheShape;
  };
  // Unclipped, the shape paints red at 30,15; in clipped preview the shape is not painted, so the
  // background colour shows there.
  for (const Case& test : {Case{false, kRed}, Case{true, kApplicationWorkspaceColour}}) {
    SCOPED_TRACE(test.clipped);
    preferences.PreviewClipped = test.clipped;
    // Emptying the store before each run lets the at() in Exported prove that this run saved a
    // picture of its own.
    pictures.files.clear();
    const Raster& picture = Exported("/pictures/shape.png");
    ASSERT_EQ(picture.Width(), 50);
    EXPECT_EQ(picture.Pixel(4, 4), kPictureColour);
    EXPECT_EQ(picture.Pixel(0, 0), kGrey);    // a dot on the picture
    EXPECT_EQ(picture.Pixel(20, 20), kGrey);  // a dot over the shape
    EXPECT_EQ(picture.Pixel(40, 0), kGrey);
    EXPECT_EQ(picture.Pixel(7, 7), kApplicationWorkspaceColour);
    EXPECT_EQ(picture.Pixel(30, 15), test.insideTheShape);
  }
}

TEST_F(BitmapExportTest, TheWindowsAreaStaysAsItWas) {
  area.ClearImage();
  // A copy of the area taken before the export: the persistent image, the inner width and the
  // window region must all be unchanged afterwards, even in clipped preview.
  const DrawingArea before = area;
  preferences.PreviewClipped = true;
  Exported("/pictures/shape.bmp");
  EXPECT_EQ(area.PersistentImage.Pixels(), before.PersistentImage.Pixels());
  EXPECT_EQ(area.InnerWidth, 200);
  EXPECT_FALSE(area.WindowRegion.has_value());
}

TEST_F(BitmapExportTest, AShapeWithoutPixelsOrTooLargeIsRefusedWithAMessage) {
  struct Case {
    DrawingObjectList objects;
    std::string message;
  };
  // An empty list and a rectangle whose right edge is 0 both count as empty; the 32767 square is
  // refused by its size, and in every case nothing is saved.
  const Case cases[] = {
      {{}, "The shape is empty: there is no bitmap to export."},
      {{MakeRectangle(-20, -20, 0, 40)}, "The shape is empty: there is no bitmap to export."},
      {{MakeRectangle(0, 0, 32767, 32767)},
       "A bitmap of 32767 x 32767 pixels is too large to export."},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.message);
    document.DrawingObjects = test.objects;
    dialogs.messages.clear();
    ChooseFile("/pictures/shape.bmp");
    ExportShapeBitmap(document, preferences, area, dialogs, pictures);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, test.message);
    // Refusals carry the program's own title and a warning icon, while a failed write below is
    // shown with an error icon.
    EXPECT_EQ(dialogs.messages[0].title, "Morvane");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(pictures.files.empty());
  }
}

TEST_F(BitmapExportTest, AFailedWriteIsToldWithItsReason) {
  UnwritablePictureFiles unwritable;
  ChooseFile("/pictures/shape.bmp");
  // The unwritable store takes the fixture store's place, so the failure comes from Save itself.
  ExportShapeBitmap(document, preferences, area, dialogs, unwritable);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Unable to write /pictures/shape.bmp: Permission denied.");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
}

TEST_F(BitmapExportTest, CancellingTheDialogChangesNothing) {
  // No path is queued: the save dialog is shown once, but nothing is saved and ShapeExtentX keeps
  // its initial 0, so the extent is only recorded once a file has been chosen.
  ExportShapeBitmap(document, preferences, area, dialogs, pictures);
  EXPECT_EQ(dialogs.saveDialogs.size(), 1u);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(pictures.files.empty());
  EXPECT_EQ(document.ShapeExtentX, 0);
}

}  // namespace
}  // namespace morvane
