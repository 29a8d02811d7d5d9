// The tip window's state: opening from the stored settings, stepping
// through the tips, the suggestion link and what a close stores.
#include "shell/tip_of_the_day.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell/memory_settings_store.h"
#include "support/fake_desktop_shell.h"

namespace morvane {
namespace {

// Describes one opening. The stored ShowTips and TipNumber texts are not written when they are
// nullopt. The other fields are whether the user asked for the window, and the expected result of
// Open, checkbox state and tip.
struct OpeningCase {
  std::optional<std::string> showTips;
  std::optional<std::string> tipNumber;
  bool askedFor;
  bool shown;
  bool checked;
  int32_t tip;
};

TEST(TipOfTheDayTest, OpensFromTheStoredSwitchAndNumber) {
  // An empty ShowTips text counts as on, and among these cases only "0" turns the tips off.
  const OpeningCase cases[] = {
      {std::nullopt, std::nullopt, false, true, true, 1},  // first run
      {"1", "7", false, true, true, 7},
      {"1", "20", false, true, true, 20},
      // Tips switched off: nothing at start-up, but the command still shows them.
      {"0", "7", false, false, false, 1},
      {"0", "7", true, true, false, 7},
      // A number outside the list starts again with the first tip.
      {"1", "21", false, true, true, 1},
      {"1", "0", false, true, true, 1},
      {"1", "99", false, true, true, 1},
      {"1", "-3", false, true, true, 1},
      {"1", "", false, true, true, 1},
      {"", "seven", false, true, true, 1},
  };
  // Each case gets its own store and window, so nothing carries over between cases.
  for (const OpeningCase& test : cases) {
    SCOPED_TRACE(test.showTips.value_or("(none)") + " " + test.tipNumber.value_or("(none)") +
                 (test.askedFor ? " asked for" : ""));
    MemorySettingsStore store;
    if (test.showTips) store.WriteSetting("Settings", "ShowTips", *test.showTips);
    if (test.tipNumber) store.WriteSetting("Settings", "TipNumber", *test.tipNumber);
    TipOfTheDay window;
    window.AskedFor = test.askedFor;
    EXPECT_EQ(window.Open(store), test.shown);
    EXPECT_EQ(window.ShowTipsAtStartup(), test.checked);
    if (test.shown) {
      EXPECT_EQ(window.CurrentTip(), test.tip);
    }
  }
}

TEST(TipOfTheDayTest, EveryCloseStoresTheSwitchAndTheFollowingTip) {
  MemorySettingsStore store;
  TipOfTheDay window;
  // With an empty store the window opens at tip 1. NextTip moves it to 2, and Close stores the
  // switch as 0 with the following tip, 3.
  ASSERT_TRUE(window.Open(store));
  window.NextTip();
  window.SetShowTipsAtStartup(false);
  window.Close(store);
  EXPECT_EQ(store.Listing(), "Settings/ShowTips=0\nSettings/TipNumber=3\n");

  // Unchecked at start-up: only the command shows the window again, at tip 3.
  TipOfTheDay later;
  // The stored 0 refuses the start-up opening. Setting AskedFor on the same object lets the next
  // Open through.
  EXPECT_FALSE(later.Open(store));
  later.AskedFor = true;
  ASSERT_TRUE(later.Open(store));
  EXPECT_EQ(later.CurrentTip(), 3);
  later.SetShowTipsAtStartup(true);
  // Closing at tip 3 with the switch back on stores 1 and 4.
  later.Close(store);
  EXPECT_EQ(store.Listing(), "Settings/ShowTips=1\nSettings/TipNumber=4\n");
}

TEST(TipOfTheDayTest, AfterTheLastTipTheFirstComesNext) {
  MemorySettingsStore store;
  store.WriteSetting("Settings", "TipNumber", "19");
  TipOfTheDay window;
  ASSERT_TRUE(window.Open(store));
  // Tip 19 steps to 20, the last tip, so the close stores the tip after it, which wraps to 1.
  window.NextTip();
  EXPECT_EQ(window.CurrentTip(), 20);
  window.Close(store);

  TipOfTheDay next;
  ASSERT_TRUE(next.Open(store));
  EXPECT_EQ(next.CurrentTip(), 1);
  // kTipCount steps from tip 1 go all the way round and land back on tip 1.
  for (int step = 0; step < kTipCount; ++step) next.NextTip();
  EXPECT_EQ(next.CurrentTip(), 1);
}

TEST(TipOfTheDayTest, TheFirstAndLastTipsReadAsWritten) {
  EXPECT_EQ(TipText(1),
            "OK, I really hate these things, but I am told that some people like them, and it has "
            "been suggested that I add one.  So here it is.  Please feel free to turn it off if "
            "you don't like it.");
  EXPECT_EQ(TipText(20),
            "I would appreciate it if you could send me anything you think would be usefull as a "
            "tip for the release version.  It is very difficult for me to know what needs a tip, "
            "and what is already obvious, so please send anything you had trouble discovering how "
            "to do.  Thanks,\r\n\r\nThe Morvane team");
  // Tip numbers outside 1 to kTipCount give an empty text.
  EXPECT_EQ(TipText(0), "");
  EXPECT_EQ(TipText(kTipCount + 1), "");
}

TEST(TipOfTheDayTest, ASuggestionOpensTheSupportMailOrSaysWhyNot) {
  testing::FakeDesktopShell shell;
  TipOfTheDay window;
  // SuggestTip hands the mailto link to the desktop shell and reports success when the shell opens
  // it.
  EXPECT_TRUE(window.SuggestTip(shell).ok());

  // When the shell cannot open the link, the status message quotes the link and gives the reason.
  // The link is still passed on, so both calls appear in opened.
  shell.canOpen = false;
  const Status failed = window.SuggestTip(shell);
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(failed.message(),
            "The link \"mailto:support@morvane.example.org?subject=Suggested Tip for ZEPRA\" could "
            "not be opened: no program on this computer is set up to open it.");
  EXPECT_EQ(shell.opened,
            std::vector<std::string>(
                2, "mailto:support@morvane.example.org?subject=Suggested Tip for ZEPRA"));
}

}  // namespace
}  // namespace morvane
