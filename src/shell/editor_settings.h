// The editor's preferences as typed values: each window reads its
// group when it loads and writes it back when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "display/display_preferences.h"
#include "display/raster.h"
#include "editing/drawing_tools.h"
#include "ports/settings_store.h"
#include "ports/user_dialogs.h"

namespace morvane {

inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kColoursSection = "Colours";
inline constexpr std::string_view kHistorySection = "History";
inline constexpr std::string_view kUpgradeSection = "Upgrade";

// The toolbars and menus the layout-upgrade check may offer to reset.
inline constexpr std::array<std::string_view, 6> kUpgradeKeys = {
    "EditBar", "HelpMenu", "Toolbar", "DrawMenu", "ToolsMenu", "FileMenu"};

// A window's outer position and size in twips.
struct WindowPlacement {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const WindowPlacement&) const = default;
};

enum class WindowState : int32_t { Normal = 0, Minimised = 1, Maximised = 2 };
enum class ZoomWindowUse { Enabled, Disabled };

// The screen's size in twips, for the default window placements.
struct ScreenSize {
  int32_t Width = 0;
  int32_t Height = 0;
};

struct EditorSettings {
  // Main window.
  WindowPlacement MainPlacement;
  WindowState MainWindowState = WindowState::Normal;
  // The one record of the drawing and display preferences: the drawing
  // tools and Redraw read them here, and the tools of the Draw menu show them.
  DrawingToolSettings Drawing;
  DisplayPreferences Display;
  int32_t FileKind = 1;  // 1 to 5
  Colour HighlightColour = 65280;
  // Zoom window.
  WindowPlacement ZoomPlacement;
  int16_t ZoomLevel = 0;  // zoom factor - 2, 0 to 7
  // Tip window.
  bool ShowTips = true;
  int32_t TipNumber = 1;
  // Edge tracer.
  bool AutoTryAgain = true;
  bool UseOriginalTrace = false;
  // The exact method, chosen over either algorithm when set.
  bool UseExactTrace = false;
  WindowPlacement TracerPlacement;
  WindowState TracerWindowState = WindowState::Normal;

  bool operator==(const EditorSettings&) const = default;
};

// The grid spacing snapping and the grid dots both use.
void SetSnapSpacing(EditorSettings& settings, int16_t spacing);

// Two thirds of the screen in each direction, centred.
WindowPlacement DefaultWindowPlacement(ScreenSize screen);

// Readers. A missing key, an empty text or a text that does not convert
// gives the key's default; each reader fills only its own group.
void LoadMainWindowSettings(const SettingsStore& store, ScreenSize screen,
                            EditorSettings& settings);
// Defaults follow the main window's placement already in settings.
void LoadZoomWindowSettings(const SettingsStore& store, EditorSettings& settings);
void LoadTipSettings(const SettingsStore& store, EditorSettings& settings);
void LoadTracerSettings(const SettingsStore& store, ScreenSize screen, EditorSettings& settings);
// Every group, in the order the windows load.
EditorSettings LoadEditorSettings(const SettingsStore& store, ScreenSize screen);

// Writers. Placements are written only in the normal window state, so a
// maximised window keeps the last normal placement.
void SaveMainWindowSettings(SettingsStore& store, const EditorSettings& settings,
                            ZoomWindowUse zoom);
void SaveTipSettings(SettingsStore& store, const EditorSettings& settings);
void SaveTracerSettings(SettingsStore& store, const EditorSettings& settings);

// Whether the upgrade check may still offer to reset the toolbar or menu
// of key; "False" declines it for good.
bool ReadUpgradeOffered(const SettingsStore& store, std::string_view key);
void DeclineUpgrade(SettingsStore& store, std::string_view key);
// Offers every upgrade again.
void ForgetUpgradeAnswers(SettingsStore& store);

inline constexpr std::string_view kResetSettingsQuestion =
    "This will remove all Morvane settings from the registry.  Continue?";
inline constexpr std::string_view kResetSettingsTitle = "Are you sure?";

enum class ResetOutcome {
  AlreadyReset,  // nothing done: the caller sounds the beep
  Declined,
  Reset,
};

// "Reset all settings": after the user agrees, removes every stored
// setting and every "*.lyt" layout in layoutFolder, and sets
// deleteSettings so that nothing is written at exit. Failures to delete are
// ignored.
ResetOutcome ResetAllSettings(SettingsStore& store, UserDialogs& dialogs,
                              const std::filesystem::path& layoutFolder, bool& deleteSettings);

}  // namespace morvane
