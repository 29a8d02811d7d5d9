// The command dispatcher: every tool click and key of the main window runs
// through here, by command key.
#include "shell/main_win.h"

#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <string>

#include "document/document_commands.h"
#include "shapefiles/file_kinds.h"
#include "shapefiles/open_shape_file.h"
#include "support/number_text.h"

namespace morvane {
namespace {

constexpr std::string_view kUnknownCommand = "Unknown Command: ";

constexpr long kOpenDialogFlags = 2101252;  // hide read-only, file must exist, long names

constexpr std::array<std::string_view, 4> kObjectTypeKeys = {"Rectangle", "Polygon",
                                                             "RoundedRectangle", "Ellipse"};
constexpr std::array<std::string_view, 4> kMethodKeys = {"AND", "OR", "XOR", "NOT"};

// Keys of commands whose windows and dialogs come later: a click does nothing yet.
constexpr std::array<std::string_view, 23> kCommandsNotYetBuilt = {
    "ExportBitmap", "EdgeTracer",   "Grid",
    "SetBackBit",   "PasteBackBit",
    "ClearBackBit", "SetColour",  "About",
    "First",       "Previous",     "Next",         "Last",
    "ResetB",     "DeleteB",      "ModeSwap",     "Customise",    "SaveLayout",
    "LoadLayout", "ResetTBR",     "NewMenu",
    "CopyShape",  "PasteShape",   "CopyBitmap"};

constexpr int kShiftMaskCtrl = 2;

// A number as the user types it: optional spaces and sign, digits with an
// optional fraction, read in the C locale; none for any other text.
std::optional<double> ParseTypedNumber(std::string_view text) {
  // Surrounding spaces are dropped before the sign test, so " -3 " reads as -3.
  text = TrimSpaces(text);
  const bool negative = text.starts_with('-');
  // The sign is taken off before the scan and applied at the end, so from_chars sees only digits
  // and at most one point. For example, "+4.5" gives 4.5 and "-12.5" gives -12.5.
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  bool digits = false;
  bool point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // A sign or point with no digits, such as "-" or ".", gives none, as does empty text.
  if (!digits) return std::nullopt;
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return negative ? -value : value;
}

constexpr int kEscapeKey = 27;
constexpr int kDeleteKey = 46;
constexpr int kBackspaceKey = 8;
constexpr int kF1Key = 112;
constexpr std::string_view kSelectItemForHelp = "Select item to get help on";

}  // namespace

void MainWin::RunCommand(std::string_view key) {
  // While a file is written the user's clicks wait for nothing: they are dropped.
  if (Document.SaveInProgress) return;
  // In What's This mode a click shows the tool's help topic instead of running the command. The
  // mode stays on after the click.
  if (WhatsThisActive) {
    ShowToolHelp(key);
    return;
  }
  using Handler = std::function<void()>;
  struct Row {
    std::string_view key;
    Handler run;
  };
  // Rows are searched in order and the first one whose key matches runs. A key outside the table
  // falls through to the object-type, method and not-yet-built lists below.
  const Row table[] = {
      {"New", [this] { NewShape(Document, *this, dialogs_, SaveFirstPrompt::Ask); }},
      {"Open", [this] { OpenCommand(); }},
      {"Save", [this] { SaveShape(); }},
      {"Modify", [this] { ModifyForm("", view_.ScreenFacts()); }},
      {"Undo", [this] { UndoLast(Document, *this); }},
      {"Redo", [this] { RedoLast(Document, *this); }},
      {"TwoClick",
       [this] {
         ChooseCheckedPair("TwoClick", "ClickDrag");
         ToolSettings.Style = DrawingStyle::TwoClick;
       }},
      {"ClickDrag",
       [this] {
         ChooseCheckedPair("ClickDrag", "TwoClick");
         ToolSettings.Style = DrawingStyle::ClickDrag;
       }},
      {"CenterCircles",
       [this] {
         ChooseCheckedPair("CenterCircles", "NormalCircle");
         ToolSettings.CenterCircles = true;
       }},
      {"NormalCircle",
       [this] {
         ChooseCheckedPair("NormalCircle", "CenterCircles");
         ToolSettings.CenterCircles = false;
       }},
      {"FilledShapes",
       [this] {
         ChooseCheckedPair("FilledShapes", "OutlinedShapes");
         Preferences.FilledShapes = true;
         Redraw();
       }},
      {"OutlinedShapes",
       [this] {
         ChooseCheckedPair("OutlinedShapes", "FilledShapes");
         Preferences.FilledShapes = false;
         Redraw();
       }},
      {"PolyAlternate", [this] { ChooseFillMode(true); }},
      {"PolyWinding", [this] { ChooseFillMode(false); }},
      {"PreviewClipped",
       [this] {
         // The new state is the opposite of the tool's current check, so the tool's check mark is
         // the only record of the toggle.
         const bool clipped = !Bar.Checked("PreviewClipped");
         Bar.SetChecked("PreviewClipped", clipped);
         Preferences.PreviewClipped = clipped;
         // Back from the clipped preview the whole area shows again.
         if (!clipped) Area.WindowRegion.reset();
         Redraw();
       }},
      {"HelpContents", [this] { view_.ShowHelpContents(); }},
      {"WhatsThisHelp", [this] { EnterWhatsThisMode(); }},
      {"Exit", [this] { view_.CloseWindow(); }},
      {"Reset",
       [this] {
         // Without a settings store there is nothing to reset, and the click does nothing.
         if (settingsStore_ != nullptr) {
           ResetAllSettings(*settingsStore_, dialogs_, LayoutFolder, DeleteSettings);
         }
       }},
      {"History1", [this] { OpenRecentFile(1); }},
      {"History2", [this] { OpenRecentFile(2); }},
      {"History3", [this] { OpenRecentFile(3); }},
      {"EditMode", [this] { SwitchEditMode(); }},
      {"ShowZoom",
       [this] {
         // The check is flipped first, and the zoom window then follows the new check.
         Bar.SetChecked("ShowZoom", !Bar.Checked("ShowZoom"));
         ShowZoomWindowAsChecked();
       }},
      {"ZoomGrid", [this] { Bar.SetChecked("ZoomGrid", !Bar.Checked("ZoomGrid")); }},
      {"TipOfDay",
       [this] {
         if (settingsStore_ != nullptr) view_.ShowTipOfTheDay(*settingsStore_, true);
       }},
      {"CoOrdinates", [] {}},
  };
  for (const Row& row : table) {
    if (row.key != key) continue;
    row.run();
    return;
  }
  for (size_t index = 0; index < kObjectTypeKeys.size(); ++index) {
    if (kObjectTypeKeys[index] != key) continue;
    // The index in kObjectTypeKeys is the object type. For example, "Polygon" gives 1.
    ChooseObjectType(static_cast<int16_t>(index));
    return;
  }
  for (size_t index = 0; index < kMethodKeys.size(); ++index) {
    if (kMethodKeys[index] != key) continue;
    ChooseMethod(static_cast<int16_t>(index));
    return;
  }
  // These keys return quietly, with no message.
  for (std::string_view later : kCommandsNotYetBuilt) {
    if (later == key) return;
  }
  ReportUnknownCommand(key);
}

void MainWin::ReportUnknownCommand(std::string_view key) {
  dialogs_.ShowMessage({std::string(kUnknownCommand) + std::string(key),
                        std::string(kProgramTitle), MessageIcon::Error, MessageButtons::Ok, 1});
}

void MainWin::KeyDown(int keyCode, int shift) {
  if (Document.SaveInProgress) return;
  // The test is for equality, so only Ctrl on its own makes a shortcut. Ctrl+Shift+N does nothing.
  if (shift == kShiftMaskCtrl) {
    struct Shortcut {
      char letter;
      std::string_view key;
    };
    constexpr Shortcut shortcuts[] = {{'N', "New"},  {'O', "Open"}, {'S', "Save"},
                                      {'Z', "Undo"}, {'Y', "Redo"}, {'G', "Grid"}};
    // The key code is compared with the capital letter. Ctrl+G reaches RunCommand as "Grid", which
    // is on the not-yet-built list.
    for (const Shortcut& shortcut : shortcuts) {
      // A shortcut runs only while its tool is enabled.
      if (keyCode == shortcut.letter && Bar.Enabled(shortcut.key)) RunCommand(shortcut.key);
    }
    return;
  }
  if (keyCode == kDeleteKey || keyCode == kBackspaceKey) {
    // Deleting objects belongs to graphical editing; typed numbers keep their keys.
    if (Bar.Checked("EditMode") && Bar.Caption("ModeSwap") == "Numerical") RunCommand("DeleteB");
    return;
  }
  if (keyCode == kF1Key) {
    if (Bar.Enabled("HelpContents")) RunCommand("HelpContents");
    return;
  }
  if (keyCode == kEscapeKey && Tools().DrawingInProgress) {
    // A right-button press and release go through the mouse handlers, with pending events
    // processed between them, to end the drawing in progress.
    MouseDown({MouseButtons::Right, 0, 0, 0});
    events_.ProcessPendingEvents();
    MouseUp({MouseButtons::Right, 0, 0, 0});
  }
}

void MainWin::ShowToolHelp(std::string_view key) {
  const int32_t contextId = Bar.HelpContextId(key);
  // A context id of 0 means the tool has no help topic, so nothing is shown.
  if (contextId != 0) view_.ShowPopupHelp(contextId);
}

void MainWin::EnterWhatsThisMode() {
  // The flag is set before the view changes mode, so a click that arrives while events are pumped
  // below already shows help.
  WhatsThisActive = true;
  view_.EnterWhatsThisMode();
  events_.ProcessPendingEvents();
}

void MainWin::ToolHover(std::string_view key) {
  // While a popup menu of help is open, every hover shows the fixed prompt instead of the tool's
  // description.
  if (PopupHelpShowing) {
    SetStatusText(kSelectItemForHelp);
    return;
  }
  SetStatusText(Bar.Description(key));
  if (!WhatsThisActive) return;
  const Tool* tool = Bar.FindTool(key);
  if (tool != nullptr && !tool->OpensBand.empty()) {
    // The flag stays set for the whole popup, so hovers over the popup's own tools show the
    // prompt.
    PopupHelpShowing = true;
    view_.ShowBandAsPopupMenu(tool->OpensBand);
    PopupHelpShowing = false;
    return;
  }
  ShowToolHelp(key);
}

void MainWin::ToolLeave() { SetStatusText(""); }

void MainWin::ToolTextChanged(std::string_view key) {
  const std::string text = Bar.FindTool(key) ? Bar.FindTool(key)->Text : std::string();
  const std::optional<double> number = ParseTypedNumber(text);
  // Text that is not a number is ignored silently, so an unfinished entry raises no message.
  if (!number) return;
  // A number typed in any box other than CurrentRecordBox is reported as an unknown command.
  if (key != "CurrentRecordBox") {
    ReportUnknownCommand(key);
    return;
  }
  // Outside edit mode there is no current object to jump from.
  if (InEditMode) JumpToObject(*number);
}

void MainWin::FillZoomLevelCombo() {
  std::vector<std::string> items;
  // The items run "1:2" to "1:9", so item index = factor − 2.
  for (int factor = 2; factor <= 9; ++factor) items.push_back("1:" + std::to_string(factor));
  Bar.SetItems("ZLevel", std::move(items));
  Bar.SetCaption("ZLevel", "Zoom Level");
  // For example, ZoomFactor 4 selects index 2 ("1:4"). A factor outside 2 to 9 gives an index
  // outside the items, which selects nothing.
  Bar.SetSelectedIndex("ZLevel", ZoomFactor - 2);
}

void MainWin::ZoomLevelChanged() {
  const Tool* combo = Bar.FindTool("ZLevel");
  if (combo == nullptr || combo->Items.empty()) return;
  if (combo->SelectedIndex < 0) Bar.SetSelectedIndex("ZLevel", 0);
  const std::string& item = combo->Items[static_cast<size_t>(combo->SelectedIndex)];
  // Only the last character counts. "1:5" sets ZoomFactor to 5, and an empty item counts as 2.
  const char last = item.empty() ? '2' : item.back();
  if (last >= '2' && last <= '9') ZoomFactor = static_cast<int16_t>(last - '0');
}

void MainWin::BandReset(std::string_view name) {
  (void)Bar.RestoreBand(OriginalLayout, name);
  if (NoZoom) return;
  FillZoomLevelCombo();
  ShowZoomWindowAsChecked();
}

void MainWin::ShowZoomWindowAsChecked() {
  if (!NoZoom) view_.SetZoomWindowVisible(Bar.Checked("ShowZoom"));
}

void MainWin::Activated() { ShowZoomWindowAsChecked(); }

void MainWin::Deactivated() {
  // Pending events are processed first, so the focus check below sees where focus went. The zoom
  // window stays up only when it took the focus itself.
  events_.ProcessPendingEvents();
  if (NoZoom || view_.ZoomWindowHasFocus()) return;
  view_.SetZoomWindowVisible(false);
}

void MainWin::BandClosed(std::string_view name) {
  // The menu bar cannot be closed.
  if (name == "MenuBar") Bar.SetBandVisible(name, true);
}

void MainWin::OpenCommand() {
  FileDialogRequest request{"Open Form", OpenDialogFilter(), 1, ".frm", "",
                            kOpenDialogFlags};
  // No result means the dialog was cancelled, and nothing opens.
  std::optional<FileDialogResult> chosen = dialogs_.ShowOpenDialog(request);
  if (!chosen) return;
  OpenFromCommand(chosen->path);
}

void MainWin::OpenRecentFile(int position) {
  const std::string path = Recent.PathAt(position);
  if (path.empty()) return;
  // The undo history is reset only after a successful open. An empty path for that position does
  // nothing.
  if (OpenShapeFile(fileContext_, path, view_.ScreenFacts())) ResetUndoAfterOpening();
}

// Makes the two tools act as a radio pair: the chosen one is checked and its partner cleared.
void MainWin::ChooseCheckedPair(std::string_view chosen, std::string_view partner) {
  Bar.SetChecked(chosen, true);
  Bar.SetChecked(partner, false);
}

void MainWin::ChooseObjectType(int16_t type) {
  // The object type is refused in edit mode and during a save. The method below is refused only
  // during a save.
  if (InEditMode || Document.SaveInProgress) return;
  ToolSettings.CurrentObjectType = type;
  for (size_t index = 0; index < kObjectTypeKeys.size(); ++index) {
    // Exactly the button whose index equals type is checked. A type outside 0 to 3 clears all
    // four.
    Bar.SetChecked(kObjectTypeKeys[index], static_cast<int16_t>(index) == type);
  }
}

void MainWin::ChooseMethod(int16_t method) {
  if (Document.SaveInProgress) return;
  ToolSettings.CurrentMethod = method;
  for (size_t index = 0; index < kMethodKeys.size(); ++index) {
    Bar.SetChecked(kMethodKeys[index], static_cast<int16_t>(index) == method);
  }
  // In edit mode the current object takes the method at once and is shown again.
  if (!InEditMode || CurrentObject == nullptr) return;
  CurrentObject->Method = method;
  ShowCurrentObject();
}

void MainWin::ChooseFillMode(bool alternate) {
  ChooseCheckedPair(alternate ? "PolyAlternate" : "PolyWinding",
                    alternate ? "PolyWinding" : "PolyAlternate");
  ToolSettings.PolyAlternate = alternate;
  if (!InEditMode || CurrentObject == nullptr) return;
  // Only a polygon takes the fill mode, which it keeps in its Top field.
  if (CurrentObject->ObjectType != ObjectTypes::Polygon) return;
  CurrentObject->Top = alternate ? FillModes::Alternate : FillModes::Winding;
  ShowCurrentObject();
}

}  // namespace morvane
