// The edge tracer's command table: one row per tool of its toolbar with its
// key, the band it sits on, its texts and first state, the status text its
// hover shows, and the handler that runs it.
#pragma once

#include <span>
#include <string_view>

#include "shell/command_bar.h"
#include "shell/commands/command_table.h"

namespace morvane {

class TraceEdgeForm;

enum class TracerCommandId {
  And, Xor, Not, Or,
  LoadBitmap, PasteBitmap, Options, SetArea, ClearArea, StartTracing, SetLineColour,
  Transparent, ColourIndicator, WhatsThis,
  TryAgain, Add, AddAll, Skip, Done,
};

using TracerCommandHandler = void (*)(TraceEdgeForm& form, TracerCommandId id);

struct TracerCommandRow {
  TracerCommandId id;
  std::string_view key;
  std::string_view band;
  ToolDefaults tool;
  // The status text while the pointer is over the tool; empty: its description.
  std::string_view hoverText;
  TracerCommandHandler run;
};

inline constexpr std::string_view kCombinationBand = "Combination Methods";
inline constexpr std::string_view kBitmapBand = "Bitmap";
inline constexpr std::string_view kTracingBand = "Tracing";

std::span<const TracerCommandRow> TracerCommandRows();
const TracerCommandRow& TracerRowOf(TracerCommandId id);
std::string_view TracerKeyOf(TracerCommandId id);
// The row of a key (exact case); null for a key the table lacks.
const TracerCommandRow* FindTracerCommand(std::string_view key);

// The tracer's toolbar as built in: its three bands and every tool.
CommandBar MakeTracerCommandBar();

}  // namespace morvane
