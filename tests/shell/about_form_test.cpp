// The editor's about box: its version, its two link areas, and the credits
// strip's scrolling and entries.
#include "shell/about_form.h"

#include <gtest/gtest.h>

#include "support/fake_desktop_shell.h"

namespace morvane {
namespace {

constexpr int kStripWidth = 100;

TEST(EditorAboutFormTest, TheVersionReadsAsMajorDotMinor) {
  EXPECT_EQ(EditorVersionText(6, 1), "Version 6.1");
}

TEST(EditorAboutFormTest, LinkAreasShowTheirLinkAndAClickElsewhereCloses) {
  AboutForm form(kStripWidth);
  testing::FakeDesktopShell shell;
  const struct {
    int x;
    int y;
    std::string_view caption;
  } points[] = {{40, 110, kEmailCaption}, {230, 127, kHomePageCaption}, {28, 110, ""},
                {40, 103, ""},            {53, 110, ""},               {130, 110, ""}};
  for (const auto& point : points) {
    form.PointerOverBox(point.x, point.y);
    EXPECT_EQ(form.LinkCaption(), point.caption) << point.x << "," << point.y;
    EXPECT_EQ(form.LinkShown(), !point.caption.empty());
  }
  Status opened = Status::Ok();
  EXPECT_TRUE(form.Click(shell, opened));  // outside both areas: the box closes
  form.PointerOverBox(40, 110);
  shell.canOpen = false;
  EXPECT_FALSE(form.Click(shell, opened));
  EXPECT_EQ(shell.opened, std::vector<std::string>{std::string(kAuthorEmailLink)});
  EXPECT_FALSE(opened);  // the desktop could not open it: the user is told
}

TEST(EditorAboutFormTest, TheStripRunsOnWithASecondCopyAndStartsAgain) {
  AboutForm form(kStripWidth);
  const int width = CreditsWidth();
  EXPECT_EQ(form.PicturePositions(), std::vector<int>{kStripWidth});
  for (int tick = 0; tick < width + 1; ++tick) EXPECT_FALSE(form.Tick());
  EXPECT_EQ(form.PicturePositions(), (std::vector<int>{kStripWidth - width - 1, kStripWidth - 1}));
  for (int tick = width + 1; tick < width + kStripWidth; ++tick) form.Tick();
  EXPECT_TRUE(form.Tick());  // past the picture and the strip: cleared, from S again
  EXPECT_EQ(form.ScrollPosition(), kStripWidth);

  // The entry under the pointer, at strip position P + x - S.
  form.PointerOverStrip(Credits()[1].From);
  EXPECT_EQ(form.HighlightedEntry(), 1u);
  EXPECT_EQ(form.LinkCaption(), Credits()[1].Text);
  form.PointerOverStrip(-5);
  EXPECT_FALSE(form.HighlightedEntry());
  EXPECT_FALSE(form.LinkShown());
}

}  // namespace
}  // namespace morvane
