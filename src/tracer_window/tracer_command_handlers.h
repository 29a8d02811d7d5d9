// The handlers of the tracer's command table, one function per command (or
// per group of commands that differ only in the value they choose).
#pragma once

#include "tracer_window/tracer_command_table.h"

namespace morvane::tracer_commands {

void ChooseCombineMethod(TraceEdgeForm& form, TracerCommandId id);
void LoadBitmap(TraceEdgeForm& form, TracerCommandId id);  // LoadBitmap, PasteBitmap
void ToggleOptions(TraceEdgeForm& form, TracerCommandId id);
void ToggleSetArea(TraceEdgeForm& form, TracerCommandId id);
void ClearArea(TraceEdgeForm& form, TracerCommandId id);
void StartTracing(TraceEdgeForm& form, TracerCommandId id);
void SetLineColour(TraceEdgeForm& form, TracerCommandId id);
void ToggleTransparent(TraceEdgeForm& form, TracerCommandId id);
// The colour indicator only shows the chosen colour.
void ShowsOnly(TraceEdgeForm& form, TracerCommandId id);
void EnterWhatsThisMode(TraceEdgeForm& form, TracerCommandId id);
void TryAgain(TraceEdgeForm& form, TracerCommandId id);
void Add(TraceEdgeForm& form, TracerCommandId id);
void AddAll(TraceEdgeForm& form, TracerCommandId id);
void Skip(TraceEdgeForm& form, TracerCommandId id);
void Done(TraceEdgeForm& form, TracerCommandId id);

}  // namespace morvane::tracer_commands
