// RecordingMainWinView: a main-window view for tests that records what the
// editor's core asked of its window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ports/settings_store.h"
#include "shell/main_win_view.h"
#include "shell/new_menu.h"
#include "shell/customise_layout.h"
#include "shell/select_colours.h"
#include "shell/snap_grid.h"
#include "shell/try_window.h"
#include "shell/upgrade_wizard.h"
#include "platform/memory_clipboard.h"
#include "support/fake_picture_files.h"
#include "support/fake_screen_reader.h"

namespace morvane::testing {

// Records each call the core makes in public fields for tests to read. The Show methods for
// dialogs run the matching answer, when one is set, before returning. Whatever the answer did to
// the dialog is therefore in place when the core resumes.
class RecordingMainWinView : public MainWinView {
 public:
  std::string caption;
  std::string statusText;
  int areaChanges = 0;
  int overlayChanges = 0;
  bool numericalEditorShown = false;
  FakePictureFiles pictures;
  MemoryClipboard clipboard;
  // The argument of each CaptureMouse call, in order.
  std::vector<bool> captures;
  int closeRequests = 0;
  int helpContentsShown = 0;
  std::vector<int32_t> popupTopics;
  int whatsThisModes = 0;
  std::vector<std::string> popupMenus;
  int windowShows = 0;
  std::vector<bool> tipWindows;  // askedFor of each showing
  // The argument of each SetZoomWindowVisible call, in order.
  std::vector<bool> zoomWindowVisible;
  // Set by a test; ZoomWindowHasFocus returns it.
  bool zoomWindowHasFocus = false;
  // The entry keys of each upgrade dialog shown, and what the user does in
  // it; without an answer the user presses Cancel.
  std::vector<std::vector<std::string>> upgradeWizards;
  // What the user does in the snap/grid and colour dialogs; without an
  // answer the dialog is closed unchanged.
  std::function<void(SnapGrid&)> answerSnapGrid;
  std::function<void(SelectColours&)> answerSelectColours;
  // There is no counter for new-menu dialogs; only the answer, when set, runs.
  std::function<void(NewMenu&)> answerNewMenu;
  int snapGridDialogs = 0;
  int colourDialogs = 0;
  int aboutBoxes = 0;
  int beeps = 0;
  std::function<void(UpgradeWizard&)> answerUpgradeWizard;
  int edgeTracerShows = 0;
  FakeScreenReader screen;
  int zoomWindowChanges = 0;
  int activationHookInstalls = 0;
  int activationHookRemovals = 0;
  // What the user does in the customisation dialog; without an answer it
  // is closed unchanged.
  std::function<void(CustomiseLayout&)> answerCustomise;
  int customiseDialogs = 0;
  // A copy of each scene passed to ShowTryWindow.
  std::vector<TryWindowScene> tryWindows;

  void SetCaption(std::string_view text) override { caption = text; }
  void SetStatusText(std::string_view text) override { statusText = text; }
  // Save progress calls are accepted and ignored.
  void ShowSaveProgress(int) override {}
  void SetSaveProgress(int) override {}
  void HideSaveProgress() override {}
  void DrawingAreaChanged() override { ++areaChanges; }
  void OverlayChanged() override { ++overlayChanges; }
  void ShowNumericalEditor(bool shown) override { numericalEditorShown = shown; }
  void CaptureMouse(bool captured) override { captures.push_back(captured); }
  void CloseWindow() override { ++closeRequests; }
  // Returns default WriterSettings on every call.
  WriterSettings ScreenFacts() override { return WriterSettings{}; }
  // Returns the member, so a test can fill the fake picture files before the core reads them.
  PictureFiles& Pictures() override { return pictures; }
  Clipboard& SystemClipboard() override { return clipboard; }
  void ShowHelpContents() override { ++helpContentsShown; }
  void ShowPopupHelp(int32_t contextId) override { popupTopics.push_back(contextId); }
  void EnterWhatsThisMode() override { ++whatsThisModes; }
  void ShowWindow() override { ++windowShows; }
  void SetZoomWindowVisible(bool visible) override { zoomWindowVisible.push_back(visible); }
  bool ZoomWindowHasFocus() override { return zoomWindowHasFocus; }
  // Only askedFor is recorded; the settings store is ignored.
  void ShowTipOfTheDay(SettingsStore&, bool askedFor) override { tipWindows.push_back(askedFor); }
  void ShowBandAsPopupMenu(std::string_view bandName) override {
    popupMenus.emplace_back(bandName);
  }
  // The entry keys are recorded before the answer runs, so they list the entries as the core
  // offered them.
  void ShowUpgradeWizard(UpgradeWizard& wizard) override {
    std::vector<std::string>& keys = upgradeWizards.emplace_back();
    for (const UpgradeEntry& entry : wizard.Entries()) keys.push_back(entry.Key);
    if (answerUpgradeWizard) answerUpgradeWizard(wizard);
  }
  void ShowSnapGrid(SnapGrid& dialog) override {
    ++snapGridDialogs;
    if (answerSnapGrid) answerSnapGrid(dialog);
  }
  void ShowSelectColours(SelectColours& dialog) override {
    ++colourDialogs;
    if (answerSelectColours) answerSelectColours(dialog);
  }
  void ShowAboutBox() override { ++aboutBoxes; }
  void Beep() override { ++beeps; }
  void ShowEdgeTracer() override { ++edgeTracerShows; }
  ScreenReader& Screen() override { return screen; }
  void ZoomWindowChanged() override { ++zoomWindowChanges; }
  void InstallActivationHook() override { ++activationHookInstalls; }
  void RemoveActivationHook() override { ++activationHookRemovals; }
  // Nothing records this call; an unset answer leaves the dialog as the core passed it.
  void ShowNewMenu(NewMenu& dialog) override {
    if (answerNewMenu) answerNewMenu(dialog);
  }
  void ShowCustomise(CustomiseLayout& layout) override {
    ++customiseDialogs;
    if (answerCustomise) answerCustomise(layout);
  }
  void ShowTryWindow(const TryWindowScene& scene) override { tryWindows.push_back(scene); }
};

}  // namespace morvane::testing
