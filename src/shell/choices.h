// The tools of the choice groups (drawing style, polygon fill, circle
// origin, filled or outlined, object type, combine method) show what the
// preferences and the drawing session hold; they are never the record.
#pragma once

#include <optional>

#include "document/drawing_object.h"
#include "shell/command_bar.h"
#include "shell/commands/command_id.h"
#include "shell/editor_settings.h"

namespace morvane {

// Checks the chosen tool of every group and unchecks the others.
void ShowChoices(CommandBar& bar, const EditorSettings& settings);

// The value a tool of the object type or combine method group chooses;
// none for a tool of another group.
std::optional<ObjectType> ObjectTypeOf(CommandId id);
std::optional<CombineMethod> MethodOf(CommandId id);

}  // namespace morvane
