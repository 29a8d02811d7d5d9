// The background picture chosen from a file.
#include "display/background_picture.h"

#include <gtest/gtest.h>

#include <tuple>

#include "support/fake_picture_files.h"
#include "support/fake_user_dialogs.h"

namespace morvane {
namespace {

// Fixture: an area whose background is a 2 by 2 picture of one colour, and a fake picture store
// that holds only a 3 by 4 picture at "/pictures/sky.png", so a successful choice shows up as a
// new width and a new pixel colour.
class BackgroundPictureTest : public ::testing::Test {
 protected:
  DrawingArea area;
  testing::FakeUserDialogs dialogs;
  testing::FakePictureFiles pictures;

  void SetUp() override {
    area.BackgroundPicture = Raster(2, 2, 0x111111);
    pictures.files["/pictures/sky.png"] = Raster(3, 4, 0xFF8800);
  }
  // Queues one answer for the fake open dialog, the path with filter index 1, before calling
  // ChooseBackgroundBitmap; the cancel test below queues nothing and relies on an empty queue
  // being answered as a cancelled dialog.
  bool Choose(const std::string& path) {
    dialogs.openDialogResults.push_back(FileDialogResult{path, 1});
    return ChooseBackgroundBitmap(area, dialogs, pictures);
  }
};

TEST_F(BackgroundPictureTest, TheChosenPictureBecomesTheBackground) {
  EXPECT_TRUE(Choose("/pictures/sky.png"));
  ASSERT_TRUE(area.BackgroundPicture.has_value());
  EXPECT_EQ(area.BackgroundPicture->Width(), 3);
  // Pixel 2,3 is the bottom-right pixel of the 3 by 4 picture, a place the old 2 by 2 background
  // does not have.
  EXPECT_EQ(area.BackgroundPicture->Pixel(2, 3), 0xFF8800u);
  ASSERT_EQ(dialogs.openDialogs.size(), 1u);
  const FileDialogRequest& request = dialogs.openDialogs[0];
  // The request fields are compared as one tuple, so a mismatch reports all four at once; the
  // initial name must be empty.
  EXPECT_EQ(std::tie(request.title, request.filterIndex, request.initialName, request.flags),
            std::make_tuple("Choose Background Bitmap", 1, "", 2101252L));
  EXPECT_EQ(request.filter,
            "All Picture Files|*.bmp;*.dib;*.rle;*.gif;*.jpg;*.wmf;*.emf;*.ico;*.cur|Bitmaps "
            "(*.bmp;*.dib;*.rle)|*.bmp;*.dib;*.rle|GIF Images (*.gif)|*.gif|JPEG Images "
            "(*.jpg)|*.jpg|Metafiles (*.wmf;*.emf)|*.wmf;*.emf|Icons (*.ico;*.cur)|*.ico;*.cur|All "
            "Files (*.*)|*.*");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(BackgroundPictureTest, APictureThatCannotBeLoadedIsToldAndTheOldOneStays) {
  // A path the fake store does not hold stands for a file that cannot be loaded; the call still
  // returns true because the dialog was answered, and the failure is shown as a message instead.
  EXPECT_TRUE(Choose("/pictures/missing.gif"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const MessageRequest& message = dialogs.messages[0];
  EXPECT_EQ(std::tie(message.text, message.title, message.icon, message.buttons),
            std::make_tuple("Could not load picture.", "Edge Tracer", MessageIcon::Error,
                            MessageButtons::Ok));
  // The old background is kept: its colour is still at the origin.
  ASSERT_TRUE(area.BackgroundPicture.has_value());
  EXPECT_EQ(area.BackgroundPicture->Pixel(0, 0), 0x111111u);
}

TEST_F(BackgroundPictureTest, CancellingTheDialogChangesNothing) {
  // Nothing is queued, so the dialog answers as cancelled: the call returns false, shows no
  // message, and the 2 wide background stays.
  EXPECT_FALSE(ChooseBackgroundBitmap(area, dialogs, pictures));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(area.BackgroundPicture->Width(), 2);
}

}  // namespace
}  // namespace morvane
