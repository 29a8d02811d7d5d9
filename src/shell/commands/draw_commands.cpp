// The Draw menu's commands and the drawing and combination toolbars: each
// chooses one value of a preference or of the drawing session, and the
// tools of its group show the choice.
#include "shell/choices.h"
#include "shell/commands/command_handlers.h"
#include "shell/commands/command_table.h"
#include "shell/edit_mode.h"
#include "shell/main_win.h"

namespace morvane {
namespace {

struct CodeOfTool {
  CommandId tool;
  int16_t code;
};

constexpr CodeOfTool kObjectTypeTools[] = {{CommandId::Rectangle, ObjectTypes::Rectangle},
                                           {CommandId::Polygon, ObjectTypes::Polygon},
                                           {CommandId::RoundedRectangle, ObjectTypes::RoundedRectangle},
                                           {CommandId::Ellipse, ObjectTypes::Ellipse}};
constexpr CodeOfTool kMethodTools[] = {{CommandId::And, Methods::And},
                                       {CommandId::Or, Methods::Or},
                                       {CommandId::Xor, Methods::Xor},
                                       {CommandId::Not, Methods::Not}};

// The code a tool of a group chooses; -1 for a tool of another group.
template <size_t N>
int16_t CodeOf(const CodeOfTool (&tools)[N], CommandId id) {
  for (const CodeOfTool& entry : tools) {
    if (entry.tool == id) return entry.code;
  }
  return -1;
}

int16_t ObjectTypeOf(CommandId id) { return CodeOf(kObjectTypeTools, id); }
int16_t MethodOf(CommandId id) { return CodeOf(kMethodTools, id); }

bool IsChosen(const MainWin& win, const CommandRow& row) {
  const DrawingToolSettings& tools = win.ToolSettings();
  switch (row.group) {
    case ChoiceGroup::None:
      return false;
    case ChoiceGroup::DrawingStyle:
      return (row.id == CommandId::TwoClick) == (tools.Style == DrawingStyle::TwoClick);
    case ChoiceGroup::PolygonFill:
      return (row.id == CommandId::PolyAlternate) == tools.PolyAlternate;
    case ChoiceGroup::CircleOrigin:
      return (row.id == CommandId::CenterCircles) == tools.CenterCircles;
    case ChoiceGroup::ShapeFill:
      return (row.id == CommandId::FilledShapes) == win.Display().FilledShapes;
    case ChoiceGroup::ObjectType:
      return ObjectTypeOf(row.id) == tools.CurrentObjectType;
    case ChoiceGroup::CombineMethod:
      return MethodOf(row.id) == tools.CurrentMethod;
  }
  return false;
}

}  // namespace

void ShowChoices(MainWin& win) {
  for (const CommandRow& row : CommandRows()) {
    if (row.group != ChoiceGroup::None) win.Bar().SetChecked(row.key, IsChosen(win, row));
  }
}

namespace commands {

void ChooseDrawingStyle(MainWin& win, CommandId id) {
  win.ToolSettings().Style =
      id == CommandId::TwoClick ? DrawingStyle::TwoClick : DrawingStyle::ClickDrag;
  ShowChoices(win);
}

void ChooseCircleOrigin(MainWin& win, CommandId id) {
  win.ToolSettings().CenterCircles = id == CommandId::CenterCircles;
  ShowChoices(win);
}

void ChooseShapeFill(MainWin& win, CommandId id) {
  win.Display().FilledShapes = id == CommandId::FilledShapes;
  ShowChoices(win);
  win.Redraw();
}

// In edit mode the fill mode is the current polygon's too.
void ChoosePolygonFill(MainWin& win, CommandId id) {
  const bool alternate = id == CommandId::PolyAlternate;
  win.ToolSettings().PolyAlternate = alternate;
  ShowChoices(win);
  const DrawingObjectRef& current = win.Edit().CurrentObject();
  if (!win.Edit().Active() || current == nullptr || !current->IsPolygon()) return;
  current->Top = alternate ? FillModes::Alternate : FillModes::Winding;
  ShowCurrentObject(win);
}

// Edit mode keeps each object's own type.
void ChooseObjectType(MainWin& win, CommandId id) {
  if (win.Edit().Active() || win.Document().SaveInProgress) return;
  win.ToolSettings().CurrentObjectType = ObjectTypeOf(id);
  ShowChoices(win);
}

// In edit mode the method is the current object's too.
void ChooseCombineMethod(MainWin& win, CommandId id) {
  if (win.Document().SaveInProgress) return;
  win.ToolSettings().CurrentMethod = MethodOf(id);
  ShowChoices(win);
  const DrawingObjectRef& current = win.Edit().CurrentObject();
  if (!win.Edit().Active() || current == nullptr) return;
  current->Method = MethodOf(id);
  ShowCurrentObject(win);
}

}  // namespace commands
}  // namespace morvane
