// The toolbar icons: every button of the built-in toolbars has a picture of its own.
#include "shell/qt/tool_icons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <string>

#include "shell/built_in_layout.h"
#include "support/qt/qt_test_application.h"

namespace morvane {
namespace {

bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return true;
  return false;
}

TEST(ToolIconsTest, EveryToolbarButtonHasADistinctPicture) {
  testing::EnsureApplication();
  const CommandBar bar = MakeBuiltInCommandBar();
  std::map<std::string, QImage> pictures;
  for (const Band& band : BuiltInLayout().Bands) {
    if (band.Kind != BandKind::Toolbar) continue;
    for (const std::string& key : band.ToolKeys) {
      if (bar.FindTool(key)->Style != ToolStyle::Button) continue;
      const QIcon icon = ToolIcon(key);
      ASSERT_FALSE(icon.isNull()) << key;
      for (const int size : {16, 32}) {
        const QImage image = icon.pixmap(size, size).toImage();
        EXPECT_EQ(image.size(), QSize(size, size)) << key;
        EXPECT_TRUE(HasInk(image)) << key << " at " << size;
      }
      pictures.emplace(key, icon.pixmap(16, 16).toImage());
    }
  }
  ASSERT_FALSE(pictures.empty());
  for (auto first = pictures.begin(); first != pictures.end(); ++first)
    for (auto second = std::next(first); second != pictures.end(); ++second)
      EXPECT_NE(first->second, second->second) << first->first << " looks like " << second->first;
}

TEST(ToolIconsTest, AKeyWithoutAPictureGetsAnEmptyIcon) {
  testing::EnsureApplication();
  EXPECT_TRUE(ToolIcon("mnuFile").isNull());
  EXPECT_TRUE(ToolIcon("").isNull());
}

}  // namespace
}  // namespace morvane
