/*
 * Maps the editor settings onto the checked state of the choice-group tools. ShowChoices walks the
 * command table, and for each row that belongs to a group it asks IsChosen whether the row's value
 * matches the settings. The two-valued groups compare which side the row is on with which side the
 * setting holds. The object-type and combine-method groups look the value up in small tool tables.
 */
#include "shell/choices.h"

#include "shell/commands/command_table.h"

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

template <typename Value, size_t N>
std::optional<Value> ValueOf(const ToolValue<Value> (&tools)[N], CommandId id) {
  for (const ToolValue<Value>& entry : tools) {
    if (entry.tool == id) return entry.value;
  }
  return std::nullopt;
}

bool IsChosen(const EditorSettings& settings, const CommandRow& row) {
  const DrawingToolSettings& tools = settings.Drawing;
  switch (row.group) {
    case ChoiceGroup::None:
      return false;
    case ChoiceGroup::DrawingStyle:
      // The row is chosen when both sides agree: it is the TwoClick tool and the style is
      // TwoClick, or neither is true. So the group's other tool is checked whenever the style is
      // not TwoClick.
      return (row.id == CommandId::TwoClick) == (tools.Style == DrawingStyle::TwoClick);
    case ChoiceGroup::PolygonFill:
      return (row.id == CommandId::PolyAlternate) == (tools.PolygonFill == FillMode::Alternate);
    case ChoiceGroup::CircleOrigin:
      return (row.id == CommandId::CenterCircles) == tools.CenterCircles;
    case ChoiceGroup::ShapeFill:
      return (row.id == CommandId::FilledShapes) == settings.Display.FilledShapes;
    case ChoiceGroup::ObjectType:
      // A tool from another group yields no value, and no value never equals the current type.
      return ObjectTypeOf(row.id) == tools.CurrentObjectType;
    case ChoiceGroup::CombineMethod:
      return MethodOf(row.id) == tools.CurrentMethod;
  }
  return false;
}

}  // namespace

std::optional<ObjectType> ObjectTypeOf(CommandId id) { return ValueOf(kObjectTypeTools, id); }
std::optional<CombineMethod> MethodOf(CommandId id) { return ValueOf(kMethodTools, id); }

void ShowChoices(CommandBar& bar, const EditorSettings& settings) {
  for (const CommandRow& row : CommandRows()) {
    if (row.group != ChoiceGroup::None) bar.SetChecked(row.key, IsChosen(settings, row));
  }
}

}  // namespace morvane
