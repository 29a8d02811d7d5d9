// The tip window on the offscreen platform: its texts and buttons, and a
// whole showing from the settings and back.
#include "shell/qt/tip_of_the_day_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "shell/memory_settings_store.h"
#include "support/fake_desktop_shell.h"
#include "support/qt/qt_test_application.h"
#include "support/qt/when_shown.h"

namespace morvane {
namespace {

// Looks up a child by its object name; findChild returns null when no child of that type carries
// the name.
template <typename Widget>
Widget* Child(QWidget& parent, const char* name) {
  return parent.findChild<Widget*>(QLatin1String(name));
}

class TipOfTheDayViewTest : public ::testing::Test {
 protected:
  // One QApplication serves every test in the suite, and no widget can be built before it exists.
  static void SetUpTestSuite() { testing::EnsureApplication(); }
};

TEST_F(TipOfTheDayViewTest, ShowsTheTipWithItsCaptionsAndSteps) {
  MemorySettingsStore store;
  // Tip 20 is the last tip, so the Next Tip click below wraps round to tip 1.
  store.WriteSetting("Settings", "TipNumber", "20");
  TipOfTheDay tips;
  ASSERT_TRUE(tips.Open(store));
  testing::FakeDesktopShell shell;
  TipOfTheDayView view(tips, shell);

  EXPECT_EQ(view.windowTitle(), "Tip of the Day");
  EXPECT_FALSE(view.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(Child<QLabel>(view, "TipHeading")->text(), "Did you know...");
  QLabel* tipText = Child<QLabel>(view, "TipText");
  // TipText(20) ends with carriage-return and newline pairs, but the label shows single newlines,
  // so the view converts them.
  EXPECT_TRUE(tipText->text().endsWith("Thanks,\n\nThe Morvane team"));
  QCheckBox* showTips = Child<QCheckBox>(view, "ShowTips");
  EXPECT_EQ(showTips->text(), "&Show Tips at Startup");
  // No ShowTips setting was stored, and an absent switch counts as on.
  EXPECT_TRUE(showTips->isChecked());
  QPushButton* ok = Child<QPushButton>(view, "OK");
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(Child<QPushButton>(view, "NextTip")->text(), "&Next Tip");
  EXPECT_EQ(Child<QPushButton>(view, "SuggestTip")->text(), "&Suggest a Tip");

  Child<QPushButton>(view, "NextTip")->click();
  EXPECT_EQ(tips.CurrentTip(), 1);
  // After the wrap, the label must hold tip 1's text exactly.
  EXPECT_EQ(tipText->text().toStdString(), TipText(1));
  showTips->click();
  EXPECT_FALSE(tips.ShowTipsAtStartup());

  // A link the desktop cannot open is reported, not lost.
  shell.canOpen = false;
  QString reported;
  // Registers a handler for the moment a message box appears, so the box's text can be read
  // without a user.
  testing::WhenShown<QMessageBox>([&](QMessageBox& box) { reported = box.text(); });
  Child<QPushButton>(view, "SuggestTip")->click();
  EXPECT_TRUE(reported.startsWith("The link \"mailto:"));
  // The link was still handed to the desktop shell once, even though the shell could not open it.
  ASSERT_EQ(shell.opened.size(), 1u);
}

TEST_F(TipOfTheDayViewTest, ARunStoresWhereItEndedAndHonoursTheSwitch) {
  MemorySettingsStore store;
  store.WriteSetting("Settings", "ShowTips", "0");
  // Tips are off and nobody asked: nothing shows, nothing is written.
  ShowTipOfTheDay(nullptr, store, false);
  EXPECT_EQ(store.Listing(), "Settings/ShowTips=0\n");

  // This handler runs once the view shows. The stored 0 leaves the box unchecked, and one Next Tip
  // followed by OK closes the view.
  testing::WhenShown<TipOfTheDayView>([](TipOfTheDayView& view) {
    EXPECT_FALSE(Child<QCheckBox>(view, "ShowTips")->isChecked());
    Child<QPushButton>(view, "NextTip")->click();
    Child<QPushButton>(view, "OK")->click();
  });
  ShowTipOfTheDay(nullptr, store, true);
  // With no stored number the run starts at tip 1 and Next Tip moves it to 2. The close stores the
  // tip after that, 3, and leaves the switch at 0.
  EXPECT_EQ(store.Listing(), "Settings/ShowTips=0\nSettings/TipNumber=3\n");
}

}  // namespace
}  // namespace morvane
