// The edit-mode switch: entering and leaving edit mode, with the tools and
// bands that each mode offers, and loading the current object.
#include "shell/main_win.h"

#include <array>
#include <cmath>
#include <string>

namespace morvane {
namespace {

constexpr std::string_view kEditBar = "Edit Bar";
constexpr std::string_view kToolbarsMenu = "mnuToolbars";
constexpr std::string_view kNothingToEdit =
    "There are no drawing objects in the current file to edit.";
constexpr std::string_view kNothingToEditTitle = "Nothing to Edit";
constexpr std::string_view kGraphicalEditing = "Numerical";  // "ModeSwap" offers the other mode

// Tools that would pull the document from under the edited object.
constexpr std::array<std::string_view, 9> kToolsOffInEditMode = {
    "mnuFile", "New", "Open", "Save", "Modify", "ExportBitmap", "Undo", "Redo", "EdgeTracer"};
constexpr std::array<std::string_view, 17> kToolsOnAfterEditMode = {
    "mnuFile",   "New",        "Open",      "Save",           "Modify",
    "ExportBitmap", "mnuDraw", "TwoClick",  "ClickDrag",      "FilledShapes",
    "OutlinedShapes", "mnuTools", "Grid",   "EdgeTracer",     "CenterCircles",
    "NormalCircle", "mnuToolbars"};

}  // namespace

void MainWin::SetBandToolsEnabled(std::string_view bandName, bool enabled) {
  const Band* band = Bar.FindBand(bandName);
  if (band == nullptr) return;
  // A copy: enabling a tool tells the view, which may read the bands again.
  const std::vector<std::string> keys = band->ToolKeys;
  for (const std::string& key : keys) Bar.SetEnabled(key, enabled);
}

void MainWin::SwitchEditMode() {
  if (tools_.DrawingInProgress) return;
  if (Bar.Checked("EditMode")) {
    Bar.SetChecked("EditMode", false);
    LeaveEditMode();
    return;
  }
  EnterEditMode();
}

void MainWin::EnterEditMode() {
  if (Document.DrawingObjects.empty()) {
    dialogs_.ShowMessage({std::string(kNothingToEdit), std::string(kNothingToEditTitle),
                          MessageIcon::Warning, MessageButtons::Ok, 1});
    return;
  }
  Document.Saved = false;
  InEditMode = true;
  Bar.SetChecked("EditMode", true);
  CurrentIndex = 1;
  SetBandToolsEnabled(kEditBar, true);
  if (ClipboardObject == nullptr) Bar.SetEnabled("PasteShape", false);
  Bar.SetBandVisible(kEditBar, true);
  ShowCurrentObject();
  for (std::string_view key : kToolsOffInEditMode) Bar.SetEnabled(key, false);
  SetBandToolsEnabled(kToolbarsMenu, false);
  Bar.SetEnabled(kToolbarsMenu, false);
}

void MainWin::LeaveEditMode() {
  Bar.SetCaption("ModeSwap", std::string(kGraphicalEditing));
  SetBandToolsEnabled("Drawing Tools", true);
  Bar.SetBandVisible("Drawing Tools", true);
  Bar.SetBandVisible("CoOrdinates", true);
  SetBandToolsEnabled("Combination Methods", true);
  Bar.SetBandVisible("Combination Methods", true);
  SetBandToolsEnabled(kEditBar, false);
  Bar.SetBandVisible(kEditBar, false);
  InEditMode = false;
  for (std::string_view key : kToolsOnAfterEditMode) Bar.SetEnabled(key, true);
  SetBandToolsEnabled(kToolbarsMenu, true);
  // Undo and Redo only when there is something to take back or bring back.
  Bar.SetEnabled("Undo", !Document.DrawingObjects.empty());
  Bar.SetEnabled("Redo", !Document.RedoObjects.empty());
  Redraw();
}

void MainWin::ShowCurrentObject() {
  const size_t count = Document.DrawingObjects.size();
  if (CurrentIndex < 1 || static_cast<size_t>(CurrentIndex) > count) return;
  Bar.SetText("CurrentRecordBox", std::to_string(CurrentIndex));
  CurrentObject = Document.DrawingObjects[static_cast<size_t>(CurrentIndex - 1)];
  if (Bar.Caption("ModeSwap") != "Graphical") {
    // The type and method tools show the object's own; outside edit mode
    // their commands are not refused.
    InEditMode = false;
    ChooseObjectType(CodeOf(CurrentObject->ObjectType));
    ChooseMethod(CodeOf(CurrentObject->Method));
    InEditMode = true;
    Redraw();
  }
  Bar.SetEnabled("ResetB", false);
}

void MainWin::JumpToObject(double number) {
  // Whole numbers as the box shows them, halves to even; a number beyond the
  // objects is the last one.
  const double rounded = std::nearbyint(number);
  const auto count = static_cast<double>(Document.DrawingObjects.size());
  const double index = rounded > count ? count : rounded;
  CurrentIndex = index <= 0 ? int16_t{1} : static_cast<int16_t>(index);
  ShowCurrentObject();
}

}  // namespace morvane
