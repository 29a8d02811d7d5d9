// The Draw menu's commands and the drawing and combination toolbars: each
// chooses one value of a preference or of the drawing session, and the
// tools of its group show the choice.
#include "shell/choices.h"
#include "shell/commands/command_handlers.h"
#include "shell/commands/command_table.h"
#include "shell/edit_mode.h"
#include "shell/main_win.h"

namespace morvane {
namespace commands {

void ChooseDrawingStyle(MainWin& win, CommandId id) {
  win.ToolSettings().Style =
      id == CommandId::TwoClick ? DrawingStyle::TwoClick : DrawingStyle::ClickDrag;
  ShowChoices(win.Bar(), win.Settings());
}

void ChooseCircleOrigin(MainWin& win, CommandId id) {
  win.ToolSettings().CenterCircles = id == CommandId::CenterCircles;
  ShowChoices(win.Bar(), win.Settings());
}

void ChooseShapeFill(MainWin& win, CommandId id) {
  win.Display().FilledShapes = id == CommandId::FilledShapes;
  ShowChoices(win.Bar(), win.Settings());
  win.Redraw();
}

// In edit mode the fill mode is the current polygon's too.
void ChoosePolygonFill(MainWin& win, CommandId id) {
  const FillMode fill = id == CommandId::PolyAlternate ? FillMode::Alternate : FillMode::Winding;
  win.ToolSettings().PolygonFill = fill;
  ShowChoices(win.Bar(), win.Settings());
  const DrawingObjectRef& current = win.Edit().CurrentObject();
  if (!win.Edit().Active() || current == nullptr || !current->IsPolygon()) return;
  current->Top = CodeOf(fill);
  win.Mode().ShowEditedObject();
}

// Edit mode keeps each object's own type.
void ChooseObjectType(MainWin& win, CommandId id) {
  if (win.Edit().Active() || win.Document().SaveInProgress) return;
  win.ToolSettings().CurrentObjectType = ObjectTypeOf(id).value_or(ObjectType::Rectangle);
  ShowChoices(win.Bar(), win.Settings());
}

// In edit mode the method is the current object's too.
void ChooseCombineMethod(MainWin& win, CommandId id) {
  if (win.Document().SaveInProgress) return;
  const CombineMethod method = MethodOf(id).value_or(CombineMethod::Or);
  win.ToolSettings().CurrentMethod = method;
  ShowChoices(win.Bar(), win.Settings());
  const DrawingObjectRef& current = win.Edit().CurrentObject();
  if (!win.Edit().Active() || current == nullptr) return;
  current->Method = method;
  win.Mode().ShowEditedObject();
}

}  // namespace commands
}  // namespace morvane
