/*
 * Checks the Qt raster-image functions. SaveRasterImage writes a raster as a picture file chosen
 * by its extension, in any letter case. LoadRasterImage reads that file back with the same size
 * and pixels. A failure comes back as a Status or Expected whose message names the file, and a
 * failed save leaves no file in the folder.
 */
#include "platform/qt/raster_image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"

namespace morvane {
namespace {

using ::testing::HasSubstr;
using testing::TempFolder;

// Red, green, blue / white, black, and one of each channel's own value.
Raster SixColours() {
  Raster raster(3, 2, 0);
  const Colour colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000, 0x563412};
  // Fills the raster row by row: index 4 goes to column 1, row 1 (black), and index 5 goes to
  // column 2, row 1.
  for (int index = 0; index < 6; ++index) raster.SetPixel(index % 3, index / 3, colours[index]);
  return raster;
}

TEST(RasterImageTest, SavedPicturesLoadBackWithTheSamePixels) {
  TempFolder folder;
  const Raster raster = SixColours();
  // The mixed-case extension is accepted like the lower-case ones, and each file must load back
  // with its size and pixels unchanged.
  for (const char* name : {"shape.png", "shape.bmp", "SHAPE.Bmp"}) {
    const std::string path = folder.Path(name);
    Status saved = SaveRasterImage(raster, path);
    ASSERT_TRUE(saved) << saved.message();
    Expected<Raster> loaded = LoadRasterImage(path);
    ASSERT_TRUE(loaded) << loaded.message();
    EXPECT_EQ(loaded->Width(), 3) << name;
    EXPECT_EQ(loaded->Height(), 2) << name;
    EXPECT_EQ(loaded->Pixels(), raster.Pixels()) << name;
  }
  // Exactly the three saved files and nothing else, so saving leaves no extra file beside them.
  EXPECT_EQ(folder.Listing(), "SHAPE.Bmp shape.bmp shape.png");
  // A bitmap of 24 bits a pixel: the bit count sits at offset 28 of the file.
  const std::string bitmap = folder.Read("shape.bmp");
  // Keeps the byte read at offset 28 inside the string.
  ASSERT_GT(bitmap.size(), 30u);
  EXPECT_EQ(bitmap.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(bitmap[28]), 24);
}

TEST(RasterImageTest, SaveFailuresNameTheFileAndLeaveNothingBehind) {
  TempFolder folder;
  const std::string missingFolder = folder.Path("missing/shape.png");
  const std::string wrongKind = folder.Path("shape.jpg");
  const std::string noExtension = folder.Path("bmp");
  const std::string empty = folder.Path("empty.bmp");
  struct FailureCase {
    Raster raster;
    std::string path;
    std::string message;
  };
  // The bare name "bmp" has no extension, so it is refused just as .jpg is. The empty Raster is
  // refused without any file being made.
  const FailureCase cases[] = {
      {SixColours(), missingFolder,
       "Unable to write " + missingFolder + ": No such file or directory."},
      {SixColours(), wrongKind,
       "Unable to write " + wrongKind + ": a picture is saved only as .bmp or .png."},
      {SixColours(), noExtension,
       "Unable to write " + noExtension + ": a picture is saved only as .bmp or .png."},
      {Raster(), empty, "Unable to write " + empty + ": the picture has no pixels to save."},
  };
  for (const FailureCase& failure : cases) {
    Status saved = SaveRasterImage(failure.raster, failure.path);
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.message(), failure.message);
  }
  EXPECT_EQ(folder.Listing(), "");
}

TEST(RasterImageTest, UnreadablePicturesFailWithTheFileName) {
  TempFolder folder;
  folder.Write("not-a-picture.bmp", "BM this is no bitmap");
  // A file that starts with the bitmap signature but holds no valid bitmap fails, and so does an
  // absent file. Only the message prefix is fixed; the reason after it may differ.
  for (const std::string& path : {folder.Path("not-a-picture.bmp"), folder.Path("absent.png")}) {
    Expected<Raster> loaded = LoadRasterImage(path);
    ASSERT_FALSE(loaded);
    EXPECT_THAT(loaded.message(), HasSubstr("Unable to read " + path + ": "));
  }
}

}  // namespace
}  // namespace morvane
