// Context help serves any window: What's This mode, pop-up topics over the
// window asked for, and menu titles that open their bands only in a window
// with menus.
#include "shell/context_help.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/built_in_layout.h"
#include "support/fake_event_pump.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RecordingHelpWindow : public HelpWindow {
 public:
  int whatsThisModes = 0;
  std::vector<int32_t> popupTopics;
  void EnterWhatsThisMode() override { ++whatsThisModes; }
  void ShowPopupHelp(int32_t contextId) override { popupTopics.push_back(contextId); }
};

constexpr int32_t kFileMenuTopic = 410;
constexpr int32_t kNewTopic = 1040;

class ContextHelpTest : public ::testing::Test {
 protected:
  void SetUp() override { ApplyHelpContextTable(bar); }

  ContextHelp::ShowStatus StatusKeeper() {
    return [this](std::string_view text) { status = text; };
  }

  CommandBar bar = MakeBuiltInCommandBar();
  RecordingHelpWindow window;
  testing::FakeEventPump events;
  std::string status;
};

TEST_F(ContextHelpTest, WhatsThisShowsClicksOverTheWindowAskedForAndHoversOverItsOwn) {
  ContextHelp help(bar, window, events, StatusKeeper(), nullptr,
                   [](std::string_view key) { return "about " + std::string(key); });
  help.ToolHover("New");
  EXPECT_EQ(status, "about New");
  EXPECT_THAT(window.popupTopics, IsEmpty());

  help.EnterWhatsThisMode();
  EXPECT_TRUE(help.WhatsThisActive());
  EXPECT_EQ(window.whatsThisModes, 1);
  EXPECT_EQ(events.pumps, 1);
  RecordingHelpWindow other;
  help.ShowToolHelp("New", other);
  EXPECT_THAT(other.popupTopics, ElementsAre(kNewTopic));
  help.ToolHover("New");
  EXPECT_THAT(window.popupTopics, ElementsAre(kNewTopic));

  help.WhatsThisModeEnded();
  EXPECT_FALSE(help.WhatsThisActive());
  help.ToolHover("New");
  EXPECT_THAT(window.popupTopics, ElementsAre(kNewTopic));
  help.ToolLeave();
  EXPECT_EQ(status, "");
}

// In What's This mode a menu title opens its band, and the status asks for
// an item while it is open; a window without menus shows the title's topic.
TEST_F(ContextHelpTest, AMenuTitleOpensItsBandOnlyInAWindowWithMenus) {
  std::vector<std::string> bandsShown;
  std::string statusWhileShown;
  ContextHelp* opened = nullptr;
  ContextHelp withMenus(bar, window, events, StatusKeeper(), [&](std::string_view band) {
    bandsShown.emplace_back(band);
    opened->ToolHover("New");
    statusWhileShown = status;
  });
  opened = &withMenus;
  withMenus.EnterWhatsThisMode();
  withMenus.ToolHover("mnuFile");
  EXPECT_THAT(bandsShown, ElementsAre("mnuFile"));
  EXPECT_EQ(statusWhileShown, "Select item to get help on");
  EXPECT_THAT(window.popupTopics, IsEmpty());

  RecordingHelpWindow menuless;
  ContextHelp withoutMenus(bar, menuless, events, StatusKeeper(), nullptr);
  withoutMenus.EnterWhatsThisMode();
  withoutMenus.ToolHover("mnuFile");
  EXPECT_THAT(menuless.popupTopics, ElementsAre(kFileMenuTopic));
}

}  // namespace
}  // namespace morvane
