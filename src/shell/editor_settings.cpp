/*
 * Reads and writes the editor's settings key by key through a SettingsStore, in a settings
 * section, a colours section and an upgrade section. Every read parses the stored text leniently
 * and falls back to a default when the key is missing or cannot be parsed, while numbers are
 * rounded to 32 bits and then clamped or range-checked. LoadEditorSettings runs the main-window,
 * zoom, tip and tracer loads in that order, because the zoom window's fallbacks come from the main
 * placement. Saves use the same keys and text forms, so what they write reads back.
 * ResetAllSettings asks before wiping the store and the layout files, and its flag makes later
 * calls report AlreadyReset.
 */
#include "shell/editor_settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "support/letter_case.h"
#include "support/number_text.h"

namespace morvane {
namespace {

// Booleans are written in exactly these spellings; reads accept any letter case.
constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";
constexpr std::string_view kTwoClick = "TwoClick";
constexpr std::string_view kClickDrag = "ClickDrag";
constexpr std::string_view kAlternate = "Alternate";
constexpr std::string_view kWinding = "Winding";
// A reset removes every file in the layout folder whose name ends in this suffix, in any letter
// case.
constexpr std::string_view kLayoutSuffix = ".lyt";

// The zoom window's left edge starts this far in from the main window's right.
constexpr int64_t kZoomWindowInset = 500;
// Used for both the zoom window's width and height when the stored value is missing or 0.
constexpr int32_t kZoomWindowSize = 1000;
// The largest colour a read accepts; a larger or negative stored value gives the fallback.
constexpr Colour kLargestColour = 0xFFFFFF;
// The value of every key that has none stored.
// What a first run starts with; before the settings are read, the drawing
// tools draw circles from their edges.
EditorSettings StoredDefaults() {
  // Everything except CenterCircles keeps EditorSettings' own initial values.
  EditorSettings defaults;
  defaults.Drawing.CenterCircles = true;
  return defaults;
}
// Built once at start-up; every read below takes its fallback from here.
const EditorSettings kDefaults = StoredDefaults();

// Keys of single values.
constexpr std::string_view kDrawModeKey = "DrawMode";
constexpr std::string_view kPolygonFillKey = "PolygonFill";
constexpr std::string_view kCenterCirclesKey = "CenterCircles";
constexpr std::string_view kFilledShapesKey = "FilledShapes";
constexpr std::string_view kBackColourKey = "BackColour";
constexpr std::string_view kLineColourKey = "LineColour";
constexpr std::string_view kHighlightColourKey = "HighlightColour";
constexpr std::string_view kGridColourKey = "GridColour";
constexpr std::string_view kDefSaveVerKey = "DefSaveVer";
constexpr std::string_view kZLevelKey = "ZLevel";
constexpr std::string_view kShowTipsKey = "ShowTips";
constexpr std::string_view kTipNumberKey = "TipNumber";
constexpr std::string_view kAutoTryAgainKey = "AutoTryAgain";
constexpr std::string_view kUseOriginalTraceKey = "UseOriginalTrace";
constexpr std::string_view kUseExactTraceKey = "UseExactTrace";

// The keys of one window's placement and state.
struct PlacementKeys {
  std::string_view left, top, width, height;
};
constexpr PlacementKeys kMainPlacementKeys = {"Left", "Top", "Width", "Height"};
constexpr PlacementKeys kZoomPlacementKeys = {"ZWLeft", "ZWTop", "ZWWidth", "ZWHeight"};
constexpr PlacementKeys kTracerPlacementKeys = {"ELeft", "ETop", "EWidth", "EHeight"};
constexpr std::string_view kMainWindowStateKey = "WindowState";
constexpr std::string_view kTracerWindowStateKey = "EWindowState";

// Arithmetic is done in 64 bits and then clamped, so for example a Left of 2147483000 plus a width
// of 1000 gives the int32 maximum instead of wrapping.
int32_t Saturated(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// A decimal number with "." as its separator whatever the locale, so a
// placement written with a fraction still reads back.
std::optional<double> ParseNumber(std::string_view text) {
  // from_chars does not skip spaces, so they are trimmed first; it also refuses a leading "+", so
  // " 3.5 " reads as 3.5 while "+3" and "12abc" read as nothing, and so do infinities and NaN.
  text = TrimSpaces(text);
  if (text.empty()) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
  std::optional<double> number = ParseNumber(text);
  if (!number) return std::nullopt;
  // In the default rounding mode halves go to even: 2.5 becomes 2 and 3.5 becomes 4.
  const double rounded = std::nearbyint(*number);
  // A value beyond int32 is treated as missing, not clamped, so the caller's fallback applies.
  if (rounded < std::numeric_limits<int32_t>::min() ||
      rounded > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(rounded);
}

// "True" or "False" in any letter case, or a number that is true unless 0.
std::optional<bool> ParseBoolean(std::string_view text) {
  text = TrimSpaces(text);
  // "true" and "FALSE" are accepted; "2" gives true, "0.0" gives false, and "yes" gives nothing.
  if (EqualIgnoringCase(text, kTrue)) return true;
  if (EqualIgnoringCase(text, kFalse)) return false;
  std::optional<double> number = ParseNumber(text);
  if (!number) return std::nullopt;
  return *number != 0;
}

std::string ReadText(const SettingsStore& store, std::string_view section, std::string_view key) {
  // An empty text parses to nothing in every parser here, so it always ends in the fallback.
  return store.ReadSetting(section, key, "");
}

int32_t ReadWholeNumber(const SettingsStore& store, std::string_view section, std::string_view key,
                        int32_t fallback) {
  return ParseWholeNumber(ReadText(store, section, key)).value_or(fallback);
}

int32_t ReadClamped(const SettingsStore& store, std::string_view key, int32_t fallback,
                    int32_t lowest, int32_t highest) {
  // A value out of range is clamped to the nearer bound while unparsable text gets the fallback: a
  // DefSaveVer of 9 reads as 5, but "abc" reads as the default.
  return std::clamp(ReadWholeNumber(store, kSettingsSection, key, fallback), lowest, highest);
}

bool ReadBoolean(const SettingsStore& store, std::string_view section, std::string_view key,
                 bool fallback) {
  return ParseBoolean(ReadText(store, section, key)).value_or(fallback);
}

// A switch stored as "1" or "0"; any other number is no answer.
bool ReadSwitch(const SettingsStore& store, std::string_view key, bool fallback) {
  // Rounding comes first, so "1.4" counts as 1 and is true, while "2" is no answer and gives the
  // fallback.
  std::optional<int32_t> value = ParseWholeNumber(ReadText(store, kSettingsSection, key));
  if (value == 1) return true;
  if (value == 0) return false;
  return fallback;
}

WindowState ReadWindowState(const SettingsStore& store, std::string_view key) {
  int32_t value = ReadWholeNumber(store, kSettingsSection, key, 0);
  // Any number below 0 or above Maximised's value reads as Normal.
  if (value < 0 || value > static_cast<int32_t>(WindowState::Maximised)) return WindowState::Normal;
  return static_cast<WindowState>(value);
}

Colour ReadColour(const SettingsStore& store, std::string_view key, Colour fallback) {
  std::optional<int32_t> value = ParseWholeNumber(ReadText(store, kColoursSection, key));
  // The sign is checked before the cast, so a negative value cannot turn into a large colour.
  if (!value || *value < 0 || static_cast<Colour>(*value) > kLargestColour) return fallback;
  return static_cast<Colour>(*value);
}

// Width and height default to two thirds of the screen; the position
// centres the window at the size just read.
WindowPlacement ReadCentredPlacement(const SettingsStore& store, const PlacementKeys& keys,
                                     ScreenSize screen) {
  // Width and height are read first because the fallbacks for left and top centre the size just
  // read: on a 1920-wide screen with a stored width of 1000 and no left, Left becomes 460.
  const WindowPlacement defaults = DefaultWindowPlacement(screen);
  WindowPlacement placement;
  placement.Width = ReadWholeNumber(store, kSettingsSection, keys.width, defaults.Width);
  placement.Height = ReadWholeNumber(store, kSettingsSection, keys.height, defaults.Height);
  placement.Left = ReadWholeNumber(store, kSettingsSection, keys.left,
                                   Saturated((int64_t{screen.Width} - placement.Width) / 2));
  placement.Top = ReadWholeNumber(store, kSettingsSection, keys.top,
                                  Saturated((int64_t{screen.Height} - placement.Height) / 2));
  return placement;
}

// The zoom window also takes a stored 0 as missing.
int32_t ReadZoomPlacementKey(const SettingsStore& store, std::string_view key, int32_t fallback) {
  // Applies to each key separately, so a stored 0 for one key does not affect the others.
  int32_t value = ReadWholeNumber(store, kSettingsSection, key, fallback);
  return value == 0 ? fallback : value;
}

void WriteWholeNumber(SettingsStore& store, std::string_view section, std::string_view key,
                      int64_t value) {
  store.WriteSetting(section, key, FormatInteger(value));
}

void WriteBoolean(SettingsStore& store, std::string_view key, bool value) {
  store.WriteSetting(kSettingsSection, key, value ? kTrue : kFalse);
}

void WriteSwitch(SettingsStore& store, std::string_view key, bool value) {
  store.WriteSetting(kSettingsSection, key, value ? "1" : "0");
}

void WritePlacement(SettingsStore& store, const PlacementKeys& keys,
                    const WindowPlacement& placement) {
  WriteWholeNumber(store, kSettingsSection, keys.width, placement.Width);
  WriteWholeNumber(store, kSettingsSection, keys.height, placement.Height);
  WriteWholeNumber(store, kSettingsSection, keys.left, placement.Left);
  WriteWholeNumber(store, kSettingsSection, keys.top, placement.Top);
}

// A placement is kept only from the normal state: a maximised or minimised
// window's size is not the one to restore.
void WriteWindow(SettingsStore& store, const PlacementKeys& keys, std::string_view stateKey,
                 const WindowPlacement& placement, WindowState state) {
  // The state is always written; when it is not Normal, the earlier placement keys stay as they
  // were.
  if (state == WindowState::Normal) WritePlacement(store, keys, placement);
  WriteWholeNumber(store, kSettingsSection, stateKey, static_cast<int32_t>(state));
}

bool IsLayoutFileName(const std::string& name) {
  return EndsWithIgnoringCase(name, kLayoutSuffix);
}

// Errors are ignored: a folder that cannot be listed removes nothing, a listing error stops the
// loop, and entries that are not regular files or fail to be removed are skipped.
void DeleteLayoutFiles(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entry(folder, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    std::error_code ignored;
    if (!entry->is_regular_file(ignored)) continue;
    if (IsLayoutFileName(entry->path().filename().string())) {
      std::filesystem::remove(entry->path(), ignored);
    }
  }
}

}  // namespace

void SetSnapSpacing(EditorSettings& settings, int16_t spacing) {
  // Both copies of the spacing are set together so that drawing and display use the same grid.
  settings.Drawing.SnapSpacing = spacing;
  settings.Display.SnapSpacing = spacing;
}

WindowPlacement DefaultWindowPlacement(ScreenSize screen) {
  WindowPlacement placement;
  // The product is taken in 64 bits before dividing; a 1920 by 1080 screen gives 1280 by 720 at
  // left 320 and top 180.
  placement.Width = Saturated(int64_t{screen.Width} * 2 / 3);
  placement.Height = Saturated(int64_t{screen.Height} * 2 / 3);
  placement.Left = Saturated((int64_t{screen.Width} - placement.Width) / 2);
  placement.Top = Saturated((int64_t{screen.Height} - placement.Height) / 2);
  return placement;
}

void LoadMainWindowSettings(const SettingsStore& store, ScreenSize screen,
                            EditorSettings& settings) {
  settings.MainPlacement = ReadCentredPlacement(store, kMainPlacementKeys, screen);
  settings.MainWindowState = ReadWindowState(store, kMainWindowStateKey);
  const std::string drawMode = ReadText(store, kSettingsSection, kDrawModeKey);
  // Only an empty text or exactly "TwoClick" (letter case counts) gives TwoClick, and any other
  // text gives ClickDrag; PolygonFill below works the same way with Alternate.
  settings.Drawing.Style = drawMode.empty() || drawMode == kTwoClick ? DrawingStyle::TwoClick
                                                                     : DrawingStyle::ClickDrag;
  const std::string polygonFill = ReadText(store, kSettingsSection, kPolygonFillKey);
  settings.Drawing.PolygonFill =
      polygonFill.empty() || polygonFill == kAlternate ? FillMode::Alternate : FillMode::Winding;
  settings.Drawing.CenterCircles =
      ReadBoolean(store, kSettingsSection, kCenterCirclesKey, kDefaults.Drawing.CenterCircles);
  settings.Display.FilledShapes =
      ReadBoolean(store, kSettingsSection, kFilledShapesKey, kDefaults.Display.FilledShapes);
  settings.Display.ShapeColour = ReadColour(store, kBackColourKey, kDefaults.Display.ShapeColour);
  settings.Drawing.LineColour = ReadColour(store, kLineColourKey, kDefaults.Drawing.LineColour);
  settings.HighlightColour = ReadColour(store, kHighlightColourKey, kDefaults.HighlightColour);
  settings.Display.GridColour = ReadColour(store, kGridColourKey, kDefaults.Display.GridColour);
  // FileKind is kept to 1 through 5 and ZoomLevel to 0 through 7.
  settings.FileKind = ReadClamped(store, kDefSaveVerKey, kDefaults.FileKind, 1, 5);
  settings.ZoomLevel =
      static_cast<int16_t>(ReadClamped(store, kZLevelKey, kDefaults.ZoomLevel, 0, 7));
  // LoadTipSettings reads the same key again with the same fallback, so both reads agree.
  settings.ShowTips = ReadSwitch(store, kShowTipsKey, kDefaults.ShowTips);
}

// Needs MainPlacement loaded first: with main Top 100, Height 600, Left 200 and Width 1000, the
// fallbacks are zoom Top 400 and Left 700.
void LoadZoomWindowSettings(const SettingsStore& store, EditorSettings& settings) {
  const WindowPlacement& main = settings.MainPlacement;
  WindowPlacement& zoom = settings.ZoomPlacement;
  zoom.Top = ReadZoomPlacementKey(store, kZoomPlacementKeys.top,
                                  Saturated(int64_t{main.Top} + main.Height / 2));
  zoom.Left = ReadZoomPlacementKey(store, kZoomPlacementKeys.left,
                                   Saturated(int64_t{main.Left} + main.Width - kZoomWindowInset));
  zoom.Width = ReadZoomPlacementKey(store, kZoomPlacementKeys.width, kZoomWindowSize);
  zoom.Height = ReadZoomPlacementKey(store, kZoomPlacementKeys.height, kZoomWindowSize);
}

void LoadTipSettings(const SettingsStore& store, EditorSettings& settings) {
  settings.ShowTips = ReadSwitch(store, kShowTipsKey, kDefaults.ShowTips);
  settings.TipNumber = ReadWholeNumber(store, kSettingsSection, kTipNumberKey, kDefaults.TipNumber);
}

void LoadTracerSettings(const SettingsStore& store, ScreenSize screen, EditorSettings& settings) {
  settings.AutoTryAgain = ReadSwitch(store, kAutoTryAgainKey, kDefaults.AutoTryAgain);
  settings.UseOriginalTrace =
      ReadBoolean(store, kSettingsSection, kUseOriginalTraceKey, kDefaults.UseOriginalTrace);
  settings.UseExactTrace =
      ReadBoolean(store, kSettingsSection, kUseExactTraceKey, kDefaults.UseExactTrace);
  settings.TracerPlacement = ReadCentredPlacement(store, kTracerPlacementKeys, screen);
  settings.TracerWindowState = ReadWindowState(store, kTracerWindowStateKey);
}

// The order matters: zoom fallbacks depend on the main placement read just before.
EditorSettings LoadEditorSettings(const SettingsStore& store, ScreenSize screen) {
  EditorSettings settings;
  LoadMainWindowSettings(store, screen, settings);
  LoadZoomWindowSettings(store, settings);
  LoadTipSettings(store, settings);
  LoadTracerSettings(store, screen, settings);
  return settings;
}

void SaveMainWindowSettings(SettingsStore& store, const EditorSettings& settings,
                            ZoomWindowUse zoom) {
  WriteWindow(store, kMainPlacementKeys, kMainWindowStateKey, settings.MainPlacement,
              settings.MainWindowState);
  store.WriteSetting(kSettingsSection, kDrawModeKey,
                     settings.Drawing.Style == DrawingStyle::TwoClick ? kTwoClick : kClickDrag);
  store.WriteSetting(kSettingsSection, kPolygonFillKey,
                     settings.Drawing.PolygonFill == FillMode::Alternate ? kAlternate : kWinding);
  WriteBoolean(store, kCenterCirclesKey, settings.Drawing.CenterCircles);
  WriteBoolean(store, kFilledShapesKey, settings.Display.FilledShapes);
  // Colours go into the colours section, where ReadColour looks for them.
  WriteWholeNumber(store, kColoursSection, kBackColourKey, settings.Display.ShapeColour);
  WriteWholeNumber(store, kColoursSection, kLineColourKey, settings.Drawing.LineColour);
  WriteWholeNumber(store, kColoursSection, kHighlightColourKey, settings.HighlightColour);
  WriteWholeNumber(store, kColoursSection, kGridColourKey, settings.Display.GridColour);
  WriteWholeNumber(store, kSettingsSection, kDefSaveVerKey, settings.FileKind);
  // With the zoom window disabled, its stored placement and zoom level are left as they were.
  if (zoom == ZoomWindowUse::Disabled) return;
  WritePlacement(store, kZoomPlacementKeys, settings.ZoomPlacement);
  WriteWholeNumber(store, kSettingsSection, kZLevelKey, settings.ZoomLevel);
}

void SaveTipSettings(SettingsStore& store, const EditorSettings& settings) {
  WriteSwitch(store, kShowTipsKey, settings.ShowTips);
  WriteWholeNumber(store, kSettingsSection, kTipNumberKey, settings.TipNumber);
}

void SaveTracerSettings(SettingsStore& store, const EditorSettings& settings) {
  WriteSwitch(store, kAutoTryAgainKey, settings.AutoTryAgain);
  WriteBoolean(store, kUseOriginalTraceKey, settings.UseOriginalTrace);
  WriteBoolean(store, kUseExactTraceKey, settings.UseExactTrace);
  WriteWindow(store, kTracerPlacementKeys, kTracerWindowStateKey, settings.TracerPlacement,
              settings.TracerWindowState);
}

bool ReadUpgradeOffered(const SettingsStore& store, std::string_view key) {
  // A missing or unparsable answer counts as offered.
  return ReadBoolean(store, kUpgradeSection, key, true);
}

void DeclineUpgrade(SettingsStore& store, std::string_view key) {
  // Writes "False", which ReadUpgradeOffered reads as not offered.
  store.WriteSetting(kUpgradeSection, key, kFalse);
}

// With the section gone, every upgrade reads as offered again.
void ForgetUpgradeAnswers(SettingsStore& store) { store.DeleteSection(kUpgradeSection); }

ResetOutcome ResetAllSettings(SettingsStore& store, UserDialogs& dialogs,
                              const std::filesystem::path& layoutFolder, bool& deleteSettings) {
  // Once the flag is set, the user is not asked again.
  if (deleteSettings) return ResetOutcome::AlreadyReset;
  MessageRequest question;
  question.text = kResetSettingsQuestion;
  question.title = kResetSettingsTitle;
  question.icon = MessageIcon::Warning;
  question.buttons = MessageButtons::YesNo;
  // The second button is the default, so confirming without choosing does not reset.
  question.defaultButton = 2;
  // Any answer other than Yes leaves the store and files untouched.
  if (dialogs.ShowMessage(question) != MessageAnswer::Yes) return ResetOutcome::Declined;
  store.DeleteAllSettings();
  DeleteLayoutFiles(layoutFolder);
  // Set only after the store and layout files are cleared, so the caller sees the reset as done.
  deleteSettings = true;
  return ResetOutcome::Reset;
}

}  // namespace morvane
