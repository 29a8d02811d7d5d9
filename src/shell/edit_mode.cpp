#include "shell/edit_mode.h"

#include <string>

#include "shell/choices.h"
#include "shell/commands/command_table.h"
#include "shell/main_win.h"

namespace morvane {
namespace {

constexpr std::string_view kEditBar = "Edit Bar";
constexpr std::string_view kNothingToEdit =
    "There are no drawing objects in the current file to edit.";
constexpr std::string_view kNothingToEditTitle = "Nothing to Edit";
// "ModeSwap" shows the editing mode it switches to.
constexpr std::string_view kOffersNumerical = "Numerical";

const std::string_view kToolbarsMenu = KeyOf(CommandId::MenuToolbars);

// Whether edit mode turns the command off, and whether leaving turns it on.
bool OffWhileEditing(ModeEnabling modes) {
  return modes == ModeEnabling::DrawingOnly || modes == ModeEnabling::DrawingWhenUseful;
}
bool OnAfterEditing(ModeEnabling modes) {
  return modes == ModeEnabling::DrawingOnly || modes == ModeEnabling::OnAfterEditing;
}

// Undo and Redo only when there is something to take back or bring back.
bool Useful(const MainWin& win, CommandId id) {
  const ShapeDocument& document = win.Document();
  return id == CommandId::Redo ? !document.RedoObjects.empty() : !document.DrawingObjects.empty();
}

// Makes the object at index (from 1) current and loads it into the editor;
// an index outside the objects changes only the current position.
void ShowObjectAt(MainWin& win, int16_t index) {
  EditSession& edit = win.Edit();
  if (!edit.Select(win.Document(), index)) return;
  win.Bar().SetText(KeyOf(CommandId::CurrentRecordBox), std::to_string(edit.CurrentIndex()));
  if (InGraphicalEditing(win)) {
    // The type and method tools show the object's own.
    win.ToolSettings().CurrentObjectType = edit.CurrentObject()->ObjectType;
    win.ToolSettings().CurrentMethod = edit.CurrentObject()->Method;
    ShowChoices(win);
    win.Redraw();
  }
  win.Bar().SetEnabled(KeyOf(CommandId::ResetB), false);
}

}  // namespace

void EnterEditMode(MainWin& win) {
  ShapeDocument& document = win.Document();
  if (!win.Edit().Begin(document)) {
    win.Dialogs().ShowMessage({std::string(kNothingToEdit), std::string(kNothingToEditTitle),
                               MessageIcon::Warning, MessageButtons::Ok, 1});
    return;
  }
  CommandBar& bar = win.Bar();
  document.Saved = false;
  bar.SetChecked(KeyOf(CommandId::EditMode), true);
  win.Layout().SetBandToolsEnabled(kEditBar, true);
  if (win.Edit().ClipboardObject() == nullptr) bar.SetEnabled(KeyOf(CommandId::PasteShape), false);
  bar.SetBandVisible(kEditBar, true);
  ShowCurrentObject(win);
  for (const CommandRow& row : CommandRows()) {
    if (OffWhileEditing(row.modes)) bar.SetEnabled(row.key, false);
  }
  win.Layout().SetBandToolsEnabled(kToolbarsMenu, false);
}

void LeaveEditMode(MainWin& win) {
  CommandBar& bar = win.Bar();
  ToolbarLayout& layout = win.Layout();
  bar.SetChecked(KeyOf(CommandId::EditMode), false);
  bar.SetCaption(KeyOf(CommandId::ModeSwap), std::string(kOffersNumerical));
  for (std::string_view band : {"Drawing Tools", "Combination Methods"}) {
    layout.SetBandToolsEnabled(band, true);
    bar.SetBandVisible(band, true);
  }
  bar.SetBandVisible("CoOrdinates", true);
  layout.SetBandToolsEnabled(kEditBar, false);
  bar.SetBandVisible(kEditBar, false);
  win.Edit().End();
  for (const CommandRow& row : CommandRows()) {
    if (OnAfterEditing(row.modes)) bar.SetEnabled(row.key, true);
  }
  layout.SetBandToolsEnabled(kToolbarsMenu, true);
  for (const CommandRow& row : CommandRows()) {
    if (row.modes == ModeEnabling::DrawingWhenUseful) bar.SetEnabled(row.key, Useful(win, row.id));
  }
  win.Redraw();
}

bool InGraphicalEditing(const MainWin& win) {
  return win.Bar().Caption(KeyOf(CommandId::ModeSwap)) == kOffersNumerical;
}

void ShowCurrentObject(MainWin& win) { ShowObjectAt(win, win.Edit().CurrentIndex()); }

void JumpToObject(MainWin& win, double number) {
  const size_t count = win.Document().DrawingObjects.size();
  ShowObjectAt(win, EditSession::PositionOfTypedNumber(number, count));
}

}  // namespace morvane
