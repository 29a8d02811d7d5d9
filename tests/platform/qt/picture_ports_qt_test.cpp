// The picture-file and clipboard ports as the Qt windows provide them.
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/clipboard_qt.h"
#include "platform/qt/picture_files_qt.h"
#include "support/qt/qt_test_application.h"
#include "support/temp_folder.h"
#include "support/not_regular_files.h"

namespace morvane {
namespace {

Raster TwoColours() {
  Raster raster(2, 1, 0x0000FF);
  raster.SetPixel(1, 0, 0x563412);
  return raster;
}

TEST(PicturePortsQtTest, AnyNameButPngIsWrittenAsABitmap) {
  testing::TempFolder folder;
  PictureFilesQt pictures;
  for (const char* name : {"export.bmp", "export", "export.PNG"}) {
    ASSERT_TRUE(pictures.Save(TwoColours(), folder.Path(name))) << name;
    Expected<Raster> loaded = pictures.Load(folder.Path(name));
    ASSERT_TRUE(loaded) << loaded.message();
    EXPECT_EQ(loaded->Pixels(), TwoColours().Pixels()) << name;
  }
  EXPECT_EQ(folder.Read("export").substr(0, 2), "BM");
  EXPECT_EQ(folder.Read("export.PNG").substr(1, 3), "PNG");
  EXPECT_FALSE(pictures.Load(folder.Path("missing.png")));
}

// A background picture or a picture to trace is read only from a regular
// file: a pipe would keep the window waiting for a writer.
TEST(PicturePortsQtTest, APipeOrAFolderIsRefusedAtOnce) {
  testing::TempFolder folder;
  const testing::NotRegularFiles notFiles(folder, ".png");
  PictureFilesQt pictures;
  for (const auto& c : notFiles.Entries()) {
    Expected<Raster> loaded = pictures.Load(c.path);
    ASSERT_FALSE(loaded) << c.path;
    EXPECT_EQ(loaded.message(), "Unable to read " + c.path + ": " + c.reason + ".");
  }
}

TEST(PicturePortsQtTest, TheClipboardHoldsAPictureOrNone) {
  testing::EnsureApplication();
  ClipboardQt clipboard;
  clipboard.SetBitmap(TwoColours());
  const std::optional<Raster> pasted = clipboard.Bitmap();
  ASSERT_TRUE(pasted);
  EXPECT_EQ(pasted->Pixels(), TwoColours().Pixels());
}

}  // namespace
}  // namespace morvane
