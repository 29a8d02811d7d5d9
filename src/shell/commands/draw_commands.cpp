// The Draw menu's commands and the drawing and combination toolbars: each
// chooses one value of a preference or of the drawing session, and the
// tools of its group show the choice.
#include "shell/choices.h"
#include "shell/commands/command_handlers.h"
#include "shell/commands/command_table.h"
#include "shell/edit_mode.h"

namespace morvane {
namespace commands {

void ChooseDrawingStyle(const ChoiceCommandContext& context, CommandId id) {
  context.settings.Drawing.Style =
      id == CommandId::TwoClick ? DrawingStyle::TwoClick : DrawingStyle::ClickDrag;
  ShowChoices(context.bar, context.settings);
}

void ChooseCircleOrigin(const ChoiceCommandContext& context, CommandId id) {
  context.settings.Drawing.CenterCircles = id == CommandId::CenterCircles;
  ShowChoices(context.bar, context.settings);
}

void ChooseShapeFill(const ChoiceCommandContext& context, CommandId id) {
  context.settings.Display.FilledShapes = id == CommandId::FilledShapes;
  ShowChoices(context.bar, context.settings);
  context.repaint.Redraw();
}

// In edit mode the fill mode is the current polygon's too.
void ChoosePolygonFill(const ChoiceCommandContext& context, CommandId id) {
  const FillMode fill = id == CommandId::PolyAlternate ? FillMode::Alternate : FillMode::Winding;
  context.settings.Drawing.PolygonFill = fill;
  ShowChoices(context.bar, context.settings);
  const DrawingObjectRef& current = context.edit.CurrentObject();
  if (!context.edit.Active() || current == nullptr || !current->IsPolygon()) return;
  current->Top = CodeOf(fill);
  context.editMode.ShowEditedObject();
}

// Edit mode keeps each object's own type.
void ChooseObjectType(const ChoiceCommandContext& context, CommandId id) {
  if (context.edit.Active() || context.document.SaveInProgress) return;
  context.settings.Drawing.CurrentObjectType = ObjectTypeOf(id).value_or(ObjectType::Rectangle);
  ShowChoices(context.bar, context.settings);
}

// In edit mode the method is the current object's too.
void ChooseCombineMethod(const ChoiceCommandContext& context, CommandId id) {
  if (context.document.SaveInProgress) return;
  const CombineMethod method = MethodOf(id).value_or(CombineMethod::Or);
  context.settings.Drawing.CurrentMethod = method;
  ShowChoices(context.bar, context.settings);
  const DrawingObjectRef& current = context.edit.CurrentObject();
  if (!context.edit.Active() || current == nullptr) return;
  current->Method = method;
  context.editMode.ShowEditedObject();
}

}  // namespace commands
}  // namespace morvane
