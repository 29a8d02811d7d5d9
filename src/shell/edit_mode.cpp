#include "shell/edit_mode.h"

#include <string>

#include "shell/choices.h"
#include "shell/commands/command_table.h"
#include "shell/main_win.h"

namespace morvane {
namespace {

constexpr std::string_view kEditBar = "Edit Bar";
constexpr std::string_view kCoOrdinatesBand = "CoOrdinates";
constexpr std::string_view kDrawingBands[] = {"Drawing Tools", "Combination Methods"};
constexpr std::string_view kNothingToEdit =
    "There are no drawing objects in the current file to edit.";
constexpr std::string_view kNothingToEditTitle = "Nothing to Edit";
// "ModeSwap" shows the editing mode it switches to.
constexpr std::string_view kOffersNumerical = "Numerical";
constexpr std::string_view kOffersGraphical = "Graphical";

// What drawing needs and numerical editing has no use for.
constexpr CommandId kOffInNumericalEditing[] = {
    CommandId::MenuDraw,     CommandId::TwoClick, CommandId::ClickDrag,
    CommandId::FilledShapes, CommandId::OutlinedShapes, CommandId::MenuTools,
    CommandId::Grid,         CommandId::PreviewClipped, CommandId::CopyBitmap};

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

// The numerical editor takes the drawing area's place, with the drawing
// bands and tools out of the way; the way back restores them.
void ShowEditingView(MainWin& win, bool numerical) {
  CommandBar& bar = win.Bar();
  bar.SetCaption(KeyOf(CommandId::ModeSwap),
                 std::string(numerical ? kOffersGraphical : kOffersNumerical));
  for (std::string_view band : kDrawingBands) {
    win.Layout().SetBandToolsEnabled(band, !numerical);
    bar.SetBandVisible(band, !numerical);
  }
  bar.SetBandVisible(kCoOrdinatesBand, !numerical);
  for (CommandId id : kOffInNumericalEditing) bar.SetEnabled(KeyOf(id), !numerical);
  win.View().ShowNumericalEditor(numerical);
  if (numerical) {
    win.Zoom().HideZoomWindow();
  } else {
    win.Zoom().ShowZoomWindowAsChecked();
  }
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
  win.Editor().CancelAdjustment();
  ApplyNumericalEdits(win);
  EndEditMode(win);
}

void EndEditMode(MainWin& win) {
  CommandBar& bar = win.Bar();
  ToolbarLayout& layout = win.Layout();
  if (!InGraphicalEditing(win.Bar())) ShowEditingView(win, false);
  bar.SetChecked(KeyOf(CommandId::EditMode), false);
  for (std::string_view band : kDrawingBands) {
    layout.SetBandToolsEnabled(band, true);
    bar.SetBandVisible(band, true);
  }
  bar.SetBandVisible(kCoOrdinatesBand, true);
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

bool InGraphicalEditing(const CommandBar& bar) {
  return bar.Caption(KeyOf(CommandId::ModeSwap)) != kOffersGraphical;
}

void SwapEditingMode(MainWin& win) {
  win.Editor().CancelAdjustment();
  ShowEditingView(win, InGraphicalEditing(win.Bar()));
  ApplyNumericalEdits(win);
  ShowCurrentObject(win);
}

void ShowCurrentObject(MainWin& win) {
  EditSession& edit = win.Edit();
  if (!edit.Select(win.Document(), edit.CurrentIndex())) return;
  win.Bar().SetText(KeyOf(CommandId::CurrentRecordBox), std::to_string(edit.CurrentIndex()));
  const DrawingObject& object = *edit.CurrentObject();
  if (InGraphicalEditing(win.Bar())) {
    win.Editor().RememberPolygonPoints();
    // The type and method tools show the object's own.
    win.ToolSettings().CurrentObjectType = object.ObjectType;
    win.ToolSettings().CurrentMethod = object.Method;
    ShowChoices(win.Bar(), win.Settings());
    win.Redraw();
    win.Editor().DrawEditMarker();
  } else {
    win.Frame().ShowObject(object);
  }
  win.Bar().SetEnabled(KeyOf(CommandId::ResetB), false);
}

void ApplyNumericalEdits(MainWin& win) {
  EditSession& edit = win.Edit();
  if (!edit.Select(win.Document(), edit.CurrentIndex())) return;
  win.Frame().ApplyNumericalEdits(*edit.CurrentObject(), win.ToolSettings().PolygonFill);
}

void GoToObject(MainWin& win, int16_t index) {
  win.Editor().CancelAdjustment();
  ApplyNumericalEdits(win);
  win.Edit().Select(win.Document(), index);
  ShowCurrentObject(win);
}

void JumpToObject(MainWin& win, double number) {
  const size_t count = win.Document().DrawingObjects.size();
  GoToObject(win, EditSession::PositionOfTypedNumber(number, count));
}

}  // namespace morvane
