// The toolbar icons: every button of the built-in toolbars has a picture of its own.
#include "shell/qt/tool_icons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <string>
#include <utility>

#include "shell/built_in_layout.h"
#include "shell/commands/command_table.h"
#include "support/qt/qt_test_application.h"

namespace morvane {
namespace {

// Returns true as soon as any pixel has non-zero alpha, so a fully transparent image counts as
// blank.
bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return true;
  return false;
}

TEST(ToolIconsTest, EveryToolbarButtonHasADistinctPicture) {
  testing::EnsureApplication();
  // The bar is used only to look up each tool's style, so tools that are not buttons are skipped.
  const CommandBar bar = MakeBuiltInCommandBar();
  std::map<std::string, QImage> pictures;
  for (const Band& band : BuiltInLayout().Bands) {
    if (band.Kind != BandKind::Toolbar) continue;
    for (const std::string& key : band.ToolKeys) {
      // Every key in a built-in toolbar band must be known to the bar, because the lookup result
      // is used without a check.
      if (bar.FindTool(key)->Style != ToolStyle::Button) continue;
      const QIcon icon = ToolIcon(key);
      ASSERT_FALSE(icon.isNull()) << key;
      // At both sizes the image must come out exactly square at the size asked for and must not be
      // blank.
      for (const int size : {16, 32}) {
        const QImage image = icon.pixmap(size, size).toImage();
        EXPECT_EQ(image.size(), QSize(size, size)) << key;
        EXPECT_TRUE(HasInk(image)) << key << " at " << size;
      }
      // emplace keeps the first image when a key appears in two toolbars, so a repeated key is
      // compared only once.
      pictures.emplace(key, icon.pixmap(16, 16).toImage());
    }
  }
  ASSERT_FALSE(pictures.empty());
  // Each unordered pair is compared once, because second always starts just after first.
  for (auto first = pictures.begin(); first != pictures.end(); ++first)
    for (auto second = std::next(first); second != pictures.end(); ++second)
      EXPECT_NE(first->second, second->second) << first->first << " looks like " << second->first;
}

// Every comparison in this test uses this one 16-pixel rendering.
QImage PictureOf(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

// Every picture, the menus' and the read-out's included, is drawn and looks
// like no other: a drawing lost, or given to a second picture, shows.
TEST(ToolIconsTest, EveryPictureIsDrawnAndNoTwoLookAlike) {
  testing::EnsureApplication();
  std::map<ToolImage, QImage> pictures;
  // A row's key must give an icon exactly when the row names an image. If two rows share an image,
  // the second emplace fails its check.
  for (const CommandRow& row : CommandRows()) {
    const QIcon icon = ToolIcon(row.key);
    EXPECT_EQ(icon.isNull(), row.image == ToolImage::None) << row.key;
    if (icon.isNull()) continue;
    EXPECT_TRUE(pictures.emplace(row.image, PictureOf(icon)).second) << row.key;
  }
  // The two read-out pictures are fetched by name. If a command row already produced the same
  // ToolImage, the named picture must match that drawing; otherwise it is added as a new entry.
  for (const auto& [name, image] : {std::pair{kCoOrdinatesImageName, ToolImage::CoOrdinates},
                                    std::pair{kRadiusImageName, ToolImage::Radius}}) {
    const QImage picture = PictureOf(ToolbarImage(name));
    const auto [drawn, added] = pictures.emplace(image, picture);
    if (!added) {
      EXPECT_EQ(drawn->second, picture) << name;
    }
  }
  EXPECT_TRUE(ToolbarImage("New").isNull());
  // Every ToolImage except None must have been reached by a row or by one of the two names, so an
  // image that nothing uses leaves the count short.
  EXPECT_EQ(pictures.size(), kToolImageCount - 1);  // all but None
  for (auto first = pictures.begin(); first != pictures.end(); ++first) {
    EXPECT_TRUE(HasInk(first->second)) << static_cast<int>(first->first);
    for (auto second = std::next(first); second != pictures.end(); ++second) {
      EXPECT_NE(first->second, second->second)
          << static_cast<int>(first->first) << " looks like " << static_cast<int>(second->first);
    }
  }
}

TEST(ToolIconsTest, AKeyWithoutAPictureGetsAnEmptyIcon) {
  testing::EnsureApplication();
  EXPECT_TRUE(ToolIcon("mnuFile").isNull());
  EXPECT_TRUE(ToolIcon("").isNull());
}

}  // namespace
}  // namespace morvane
