// The Draw menu's commands and the drawing and combination toolbars: each
// chooses one value of a preference or of the drawing session, and the
// tools of its group show the choice.
#include <optional>

#include "shell/choices.h"
#include "shell/commands/command_handlers.h"
#include "shell/commands/command_table.h"
#include "shell/edit_mode.h"
#include "shell/main_win.h"

namespace morvane {
namespace {

template <typename Value>
struct ToolValue {
  CommandId tool;
  Value value;
};

constexpr ToolValue<ObjectType> kObjectTypeTools[] = {
    {CommandId::Rectangle, ObjectType::Rectangle},
    {CommandId::Polygon, ObjectType::Polygon},
    {CommandId::RoundedRectangle, ObjectType::RoundedRectangle},
    {CommandId::Ellipse, ObjectType::Ellipse}};
constexpr ToolValue<CombineMethod> kMethodTools[] = {{CommandId::And, CombineMethod::And},
                                                     {CommandId::Or, CombineMethod::Or},
                                                     {CommandId::Xor, CombineMethod::Xor},
                                                     {CommandId::Not, CombineMethod::Not}};

// The value a tool of a group chooses; none for a tool of another group.
template <typename Value, size_t N>
std::optional<Value> ValueOf(const ToolValue<Value> (&tools)[N], CommandId id) {
  for (const ToolValue<Value>& entry : tools) {
    if (entry.tool == id) return entry.value;
  }
  return std::nullopt;
}

std::optional<ObjectType> ObjectTypeOf(CommandId id) { return ValueOf(kObjectTypeTools, id); }
std::optional<CombineMethod> MethodOf(CommandId id) { return ValueOf(kMethodTools, id); }

bool IsChosen(const MainWin& win, const CommandRow& row) {
  const DrawingToolSettings& tools = win.ToolSettings();
  switch (row.group) {
    case ChoiceGroup::None:
      return false;
    case ChoiceGroup::DrawingStyle:
      return (row.id == CommandId::TwoClick) == (tools.Style == DrawingStyle::TwoClick);
    case ChoiceGroup::PolygonFill:
      return (row.id == CommandId::PolyAlternate) == (tools.PolygonFill == FillMode::Alternate);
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
  const FillMode fill = id == CommandId::PolyAlternate ? FillMode::Alternate : FillMode::Winding;
  win.ToolSettings().PolygonFill = fill;
  ShowChoices(win);
  const DrawingObjectRef& current = win.Edit().CurrentObject();
  if (!win.Edit().Active() || current == nullptr || !current->IsPolygon()) return;
  current->Top = CodeOf(fill);
  ShowCurrentObject(win);
}

// Edit mode keeps each object's own type.
void ChooseObjectType(MainWin& win, CommandId id) {
  if (win.Edit().Active() || win.Document().SaveInProgress) return;
  win.ToolSettings().CurrentObjectType = ObjectTypeOf(id).value_or(ObjectType::Rectangle);
  ShowChoices(win);
}

// In edit mode the method is the current object's too.
void ChooseCombineMethod(MainWin& win, CommandId id) {
  if (win.Document().SaveInProgress) return;
  const CombineMethod method = MethodOf(id).value_or(CombineMethod::Or);
  win.ToolSettings().CurrentMethod = method;
  ShowChoices(win);
  const DrawingObjectRef& current = win.Edit().CurrentObject();
  if (!win.Edit().Active() || current == nullptr) return;
  current->Method = method;
  ShowCurrentObject(win);
}

}  // namespace commands
}  // namespace morvane
