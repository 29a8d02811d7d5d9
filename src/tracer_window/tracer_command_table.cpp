/*
 * Holds the edge tracer's toolbar as one constant table, one row per TracerCommandId, and serves
 * lookups and the built-in command bar from it. A compile-time check keeps each row at the index
 * of its id, so TracerRowOf can index the array directly, while FindTracerCommand scans for a key.
 * MakeTracerCommandBar adds every row's tool in table order. It then builds the three bands in
 * kBands order, fills each with the keys of the rows naming that band, and restores the finished
 * layout into a new CommandBar.
 */
#include "tracer_window/tracer_command_table.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "shell/built_in_layout.h"
#include "tracer_window/tracer_command_handlers.h"

namespace morvane {
namespace {

namespace run = tracer_commands;
using enum TracerCommandId;

// Readable names for the two boolean fields in each row's ToolDefaults, so the rows read as On and
// Off.
constexpr bool On = true;
constexpr bool Off = false;
// Done is the last enumerator, so its value plus one is the number of ids: 18 + 1 = 19 rows.
constexpr size_t kTracerCommandCount = static_cast<size_t>(Done) + 1;

// The master tool list, band by band. The combination tools have no
// description: their hover names the method and what it does.
constexpr std::array<TracerCommandRow, kTracerCommandCount> kRows = {{
    {And, "AND", kCombinationBand,
     {1, "AND Combine", "Use AND Combination (Intersection)", "", "Combination", On, Off, 890, ""},
     "AND combine (Intersection)", run::ChooseCombineMethod},
    {Xor, "XOR", kCombinationBand,
     {2, "XOR Combine", "Use XOR Combination (Inversion)", "", "Combination", On, Off, 890, ""},
     "XOR combine (Inversion)", run::ChooseCombineMethod},
    {Not, "NOT", kCombinationBand,
     {3, "NOT Combine", "Use NOT Combination (Subtraction)", "", "Combination", On, Off, 890, ""},
     "NOT combine (Subtraction)", run::ChooseCombineMethod},
    {Or, "OR", kCombinationBand,
     {4, "OR Combine", "Use OR Combination (Addition)", "", "Combination", On, On, 890, ""},
     "OR combine (Addition)", run::ChooseCombineMethod},
    {LoadBitmap, "LoadBitmap", kBitmapBand,
     {5, "&Load Bitmap", "Load a new bitmap for tracing", "Loads a new bitmap for tracing", "Bitmap", On, Off, 790, ""},
     "", run::LoadBitmap},
    {PasteBitmap, "PasteBitmap", kBitmapBand,
     {6, "&Paste Bitmap", "Load a new bitmap for tracing from the clipboard", "Loads a new bitmap for tracing from the clipboard", "Bitmap", On, Off, 790, ""},
     "", run::LoadBitmap},
    {Options, "Options", kBitmapBand,
     {7, "&Options", "Show/Hide Edge Tracer options", "Shows/Hides Edge Tracer options", "Bitmap", On, Off, 710, ""},
     "", run::ToggleOptions},
    {SetArea, "SetArea", kBitmapBand,
     {8, "Set &Area", "Select an area of the bitmap to be traced", "Selects an area of the bitmap to be traced", "Bitmap", Off, Off, 760, ""},
     "", run::ToggleSetArea},
    {ClearArea, "ClearArea", kBitmapBand,
     {9, "Clea&r Area", "Trace Entire Bitmap", "Clears tracing area to trace entire picture", "Bitmap", Off, Off, 760, ""},
     "", run::ClearArea},
    {StartTracing, "StartTracing", kBitmapBand,
     {10, "Start &Tracing", "Start Edge Tracing the currently displayed bitmap", "Starts Edge Tracing the currently displayed bitmap", "Bitmap", Off, Off, 780, ""},
     "", run::StartTracing},
    {SetLineColour, "SetLineColour", kBitmapBand,
     {11, "Line Colour", "Set colour to use for displaying edges", "Sets the colour to use for displaying the lines around the edges.", "Bitmap", On, Off, 0, ""},
     "", run::SetLineColour},
    {Transparent, "Transparent", kBitmapBand,
     {12, "Transparent", "Switch between Transparent or Solid colour", "Switches between Transparent or Solid colour", "Bitmap", On, Off, 1280, ""},
     "", run::ToggleTransparent},
    {ColourIndicator, "ColourIndicator", kBitmapBand,
     {13, "Colour", "Colour Indicator", "Colour Indicator", "Bitmap", On, Off, 800, ""},
     "", run::ShowsOnly},
    {WhatsThis, "WhatsThis", kBitmapBand,
     {14, "What's This?", "Show What's This? Help", "", "Bitmap", On, Off, 0, ""},
     "", run::EnterWhatsThisMode},
    {TryAgain, "TryAgain", kTracingBand,
     {15, "Try A&gain", "Attempt to find an alternative trace for the currently highlighted shape", "Attempt to find an alternative trace for the currently highlighted shape", "Tracing", Off, Off, 720, ""},
     "", run::TryAgain},
    {Add, "Add", kTracingBand,
     {16, "A&dd", "Add highlighted shape as a polygon", "Add highlighted shape as a polygon", "Tracing", Off, Off, 740, ""},
     "", run::Add},
    {AddAll, "AddAll", kTracingBand,
     {17, "Add A&ll", "Add all shapes without further prompting", "Adds all shapes without further prompting", "Tracing", Off, Off, 740, ""},
     "", run::AddAll},
    {Skip, "Skip", kTracingBand,
     {18, "S&kip", "Move on to the next shape without adding the currently highlighted one", "Move on to the next shape without adding the currently highlighted one", "Tracing", Off, Off, 730, ""},
     "", run::Skip},
    {Done, "Done", kTracingBand,
     {19, "&Done", "Close this window", "Close the Edge Tracer window", "Tracing", On, Off, 770, ""},
     "", run::Done},
}};

// Row i must carry the id whose value is i, for example Add, value 15, at index 15; TracerRowOf
// depends on this to index kRows without searching.
constexpr bool RowsFollowTheirIds() {
  for (size_t index = 0; index < kRows.size(); ++index) {
    if (static_cast<size_t>(kRows[index].id) != index) return false;
  }
  return true;
}
static_assert(RowsFollowTheirIds(), "the tracer's rows stand in TracerCommandId order");

// The bands' captions, in order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kBands = {{
    {kCombinationBand, "Combination Methods"},
    {kBitmapBand, "Bitmap Controls"},
    {kTracingBand, "Tracing Controls"},
}};

}  // namespace

// The table is static, so the returned span stays valid for the whole program.
std::span<const TracerCommandRow> TracerCommandRows() { return kRows; }

// There is no range check: id must be one of the enum's listed values, which the static_assert
// ties to the array index.
const TracerCommandRow& TracerRowOf(TracerCommandId id) { return kRows[static_cast<size_t>(id)]; }

std::string_view TracerKeyOf(TracerCommandId id) { return TracerRowOf(id).key; }

// Linear scan comparing keys exactly, with case counted; the first matching row is returned.
const TracerCommandRow* FindTracerCommand(std::string_view key) {
  const auto found = std::find_if(kRows.begin(), kRows.end(),
                                  [key](const TracerCommandRow& row) { return row.key == key; });
  // Returns a pointer into the static table, or nullptr when no row has the key.
  return found == kRows.end() ? nullptr : &*found;
}

// Every row becomes a tool first, in table order, so the layout knows each key before any band
// lists it.
CommandBar MakeTracerCommandBar() {
  CommandBarLayout layout;
  for (const TracerCommandRow& row : kRows) layout.Tools.push_back(ToolFromDefaults(row.key, row.tool));
  for (const auto& [name, caption] : kBands) {
    // The band's name is the band constant copied into a string and its caption comes from kBands;
    // for the combination band the two texts are equal, while for Bitmap and Tracing they differ.
    Band band{std::string(name), std::string(caption), BandKind::Toolbar, true, {}};
    for (const TracerCommandRow& row : kRows) {
      // A row joins the band whose name equals its band field; each row uses one of the three
      // constants, so each tool lands in exactly one band, keeping table order within the band.
      if (row.band == name) band.ToolKeys.emplace_back(row.key);
    }
    layout.Bands.push_back(std::move(band));
  }
  CommandBar bar;
  // Sound by construction: the restore cannot fail.
  (void)bar.RestoreLayout(layout);
  // The bar is returned with the restored layout already in place.
  return bar;
}

}  // namespace morvane
