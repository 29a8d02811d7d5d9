/*
 * Implements EditMode: Enter starts an edit session, checks the Edit Mode tool, shows the edit
 * bar, loads the session's current object and turns off commands whose rows say so, while Finish,
 * reached through Leave or End, undoes all of that. Which editing mode is on is never stored; it
 * is read back from the "ModeSwap" caption that ShowEditingView writes. Before the selection
 * moves, the view swaps or edit mode ends, AfterPendingValues writes the numerical editor's
 * values, and its answer decides whether the document is told of an edit or the area is only
 * repainted.
 */
#include "shell/edit_mode.h"

#include <string>

#include "shell/choices.h"
#include "shell/commands/command_table.h"
#include "shell/show_warning.h"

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

// The Toolbars menu's band is looked up by this command key, so passing it as a band name turns
// all of that menu's items off or on together.
const std::string_view kToolbarsMenu = KeyOf(CommandId::MenuToolbars);

// Whether edit mode turns the command off, and whether leaving turns it on.
bool OffWhileEditing(ModeEnabling modes) {
  // DrawingOnly goes off on entry and back on at the end, DrawingWhenUseful goes off but comes
  // back only through Useful in Finish, and OnAfterEditing is never turned off on entry yet is
  // turned on at the end.
  return modes == ModeEnabling::DrawingOnly || modes == ModeEnabling::DrawingWhenUseful;
}
bool OnAfterEditing(ModeEnabling modes) {
  return modes == ModeEnabling::DrawingOnly || modes == ModeEnabling::OnAfterEditing;
}

}  // namespace

bool InGraphicalEditing(const CommandBar& bar) {
  // Any caption other than "Graphical", an empty or never-set one included, counts as graphical
  // editing.
  return bar.Caption(KeyOf(CommandId::ModeSwap)) != kOffersGraphical;
}

// Undo and Redo only when there is something to take back or bring back.
bool EditMode::Useful(CommandId id) const {
  // Redo asks about RedoObjects; every other id, Undo among them, asks about DrawingObjects.
  return id == CommandId::Redo ? !document_.RedoObjects.empty()
                               : !document_.DrawingObjects.empty();
}

// The numerical editor takes the drawing area's place, with the drawing
// bands and tools out of the way; the way back restores them.
void EditMode::ShowEditingView(bool numerical) {
  CommandBar& bar = layout_.Bar();
  // The caption names the mode the swap leads to, so numerical editing shows "Graphical", and that
  // is what InGraphicalEditing reads back.
  bar.SetCaption(KeyOf(CommandId::ModeSwap),
                 std::string(numerical ? kOffersGraphical : kOffersNumerical));
  for (std::string_view band : kDrawingBands) {
    layout_.SetBandToolsEnabled(band, !numerical);
    bar.SetBandVisible(band, !numerical);
  }
  bar.SetBandVisible(kCoOrdinatesBand, !numerical);
  for (CommandId id : kOffInNumericalEditing) bar.SetEnabled(KeyOf(id), !numerical);
  view_.ShowNumericalEditor(numerical);
  if (numerical) {
    zoom_.HideZoomWindow();
  } else {
    zoom_.ShowZoomWindowAsChecked();
  }
}

void EditMode::Enter() {
  // When Begin refuses, nothing else changes: the document is not marked unsaved and no tool
  // moves.
  if (!edit_.Begin(document_)) {
    dialogs_.ShowMessage({std::string(kNothingToEdit), std::string(kNothingToEditTitle),
                          MessageIcon::Warning, MessageButtons::Ok, 1});
    return;
  }
  CommandBar& bar = layout_.Bar();
  MarkUnsaved(document_);
  bar.SetChecked(KeyOf(CommandId::EditMode), true);
  layout_.SetBandToolsEnabled(kEditBar, true);
  // This comes after the whole edit bar was enabled; done first, the band's enabling would turn
  // Paste back on.
  if (edit_.ClipboardObject() == nullptr) bar.SetEnabled(KeyOf(CommandId::PasteShape), false);
  bar.SetBandVisible(kEditBar, true);
  ShowCurrentObject();
  for (const CommandRow& row : CommandRows()) {
    if (OffWhileEditing(row.modes)) bar.SetEnabled(row.key, false);
  }
  layout_.SetBandToolsEnabled(kToolbarsMenu, false);
}

void EditMode::Leave() {
  editor_.CancelAdjustment();
  // An armed adjustment is dropped before the pending values are written, and their result chooses
  // how the area learns of the end.
  Finish(AfterPendingValues());
}

// Applies no pending values, yet still tells the document of an edit through TellEdited.
void EditMode::End() { Finish(Repaint::TellEdited); }

void EditMode::Finish(Repaint repaint) {
  CommandBar& bar = layout_.Bar();
  // Going back to the graphical view first restores the drawing bands, the disabled drawing
  // commands, the drawing area and the zoom window that numerical editing took away.
  if (!InGraphicalEditing(bar)) ShowEditingView(false);
  bar.SetChecked(KeyOf(CommandId::EditMode), false);
  for (std::string_view band : kDrawingBands) {
    layout_.SetBandToolsEnabled(band, true);
    bar.SetBandVisible(band, true);
  }
  bar.SetBandVisible(kCoOrdinatesBand, true);
  layout_.SetBandToolsEnabled(kEditBar, false);
  bar.SetBandVisible(kEditBar, false);
  edit_.End();
  for (const CommandRow& row : CommandRows()) {
    if (OnAfterEditing(row.modes)) bar.SetEnabled(row.key, true);
  }
  layout_.SetBandToolsEnabled(kToolbarsMenu, true);
  for (const CommandRow& row : CommandRows()) {
    // Runs after the OnAfterEditing loop so these rows end up set by Useful alone; for example a
    // DrawingWhenUseful Redo stays off while RedoObjects is empty.
    if (row.modes == ModeEnabling::DrawingWhenUseful) bar.SetEnabled(row.key, Useful(row.id));
  }
  RepaintArea(repaint);
}

void EditMode::SwapEditing() {
  editor_.CancelAdjustment();
  // Passing whether graphical editing is on as the numerical flag flips the mode: graphical
  // becomes numerical and the other way round.
  ShowEditingView(InGraphicalEditing(layout_.Bar()));
  ShowObject(AfterPendingValues());
}

void EditMode::ShowCurrentObject() { ShowObject(Repaint::Plain); }

void EditMode::ShowEditedObject() { ShowObject(Repaint::TellEdited); }

void EditMode::ShowObject(Repaint repaint) {
  // With no object at the current index nothing is shown, and the ResetB tool keeps its state.
  if (!edit_.Select(document_, edit_.CurrentIndex())) return;
  CommandBar& bar = layout_.Bar();
  bar.SetText(KeyOf(CommandId::CurrentRecordBox), std::to_string(edit_.CurrentIndex()));
  const DrawingObject& object = *edit_.CurrentObject();
  if (InGraphicalEditing(bar)) {
    editor_.RememberPolygonPoints();
    // The type and method tools show the object's own.
    settings_.Drawing.CurrentObjectType = object.ObjectType;
    settings_.Drawing.CurrentMethod = object.Method;
    ShowChoices(bar, settings_);
    RepaintArea(repaint);
    editor_.DrawEditMarker();
  } else {
    frame_.ShowObject(object);
    // The numerical editor shows no picture, but the edit is told all the same.
    if (repaint == Repaint::TellEdited) RepaintArea(repaint);
  }
  // A freshly loaded object has no pending numerical changes, which ResetB's enabled state stands
  // for.
  bar.SetEnabled(KeyOf(CommandId::ResetB), false);
}

void EditMode::RepaintArea(Repaint repaint) {
  if (repaint == Repaint::TellEdited) {
    document_.Changes.Notify(DocumentChange::Edited);
    return;
  }
  painter_.Redraw();
}

void EditMode::ApplyNumericalEdits() { (void)AfterPendingValues(); }

// Writes the numerical editor's pending values into the current object; the
// area then tells the edit if there were any.
EditMode::Repaint EditMode::AfterPendingValues() {
  // Without a current object the frame is not touched and a plain repaint is reported.
  if (!edit_.Select(document_, edit_.CurrentIndex())) return Repaint::Plain;
  const bool written =
      frame_.ApplyNumericalEdits(*edit_.CurrentObject(), settings_.Drawing.PolygonFill);
  return written ? Repaint::TellEdited : Repaint::Plain;
}

void EditMode::SelectObject(int16_t index) {
  // The old object's pending values are written before the selection moves; afterwards they would
  // land on the new object.
  const Repaint repaint = AfterPendingValues();
  // Select's answer is not checked here; ShowObject selects the current index again and shows
  // nothing if that fails.
  edit_.Select(document_, index);
  ShowObject(repaint);
}

void EditMode::GoTo(int16_t index) {
  editor_.CancelAdjustment();
  SelectObject(index);
}

void EditMode::JumpTo(double number) {
  // EditSession turns the typed number into a position using the object count, then GoTo cancels
  // any armed adjustment before selecting it.
  GoTo(EditSession::PositionOfTypedNumber(number, document_.DrawingObjects.size()));
}

void EditMode::ShowWarning(std::string_view text) { morvane::ShowWarning(dialogs_, text); }

bool EditMode::ResetEnabled() const { return layout_.Bar().Enabled(KeyOf(CommandId::ResetB)); }

void EditMode::SetResetEnabled(bool enabled) {
  layout_.Bar().SetEnabled(KeyOf(CommandId::ResetB), enabled);
}

}  // namespace morvane
