// The tracer window's commands: the dispatcher, the handlers of the command
// table's rows and the tool hover.
#include "document/document_commands.h"
#include "shell/commands/command_table.h"
#include "shell/main_win.h"
#include "tracer_window/trace_edge_form.h"
#include "tracer_window/tracer_command_handlers.h"

namespace morvane {
namespace {

// The Transparent tool's caption names the mode it has just switched to.
constexpr std::string_view kSolidCaption = "Solid";
constexpr std::string_view kTransparentCaption = "Transparent";
// The combination tools in the order of the methods' codes.
constexpr TracerCommandId kCombineTools[] = {TracerCommandId::And, TracerCommandId::Or,
                                             TracerCommandId::Xor, TracerCommandId::Not};
// What the options frame takes the place of.
constexpr TracerCommandId kPictureTools[] = {TracerCommandId::LoadBitmap, TracerCommandId::SetArea,
                                             TracerCommandId::ClearArea,
                                             TracerCommandId::StartTracing};

}  // namespace

// In What's This mode a click only shows help. An unknown key is reported to the main window.
// Otherwise the row's handler gets the row's id, so one handler can serve several commands.
void TraceEdgeForm::RunCommand(std::string_view key) {
  // Help for a click shows over the main window, help for a hover over the
  // tracer's own.
  if (help_.WhatsThisActive()) {
    help_.ShowToolHelp(key, win_.View());
    return;
  }
  const TracerCommandRow* row = FindTracerCommand(key);
  if (row == nullptr) {
    win_.ReportUnknownCommand(key);
    return;
  }
  row->run(*this, row->id);
}

std::string TraceEdgeForm::HoverText(std::string_view key) const {
  const TracerCommandRow* row = FindTracerCommand(key);
  // An unknown key, or a row with empty hover text, falls back to the bar's description.
  return row != nullptr && !row->hoverText.empty() ? std::string(row->hoverText)
                                                   : bar_.Description(key);
}

// The named band returns to the layout captured in Load; the result is ignored.
void TraceEdgeForm::BandReset(std::string_view name) {
  (void)bar_.RestoreBand(originalTracerLayout_, name);
}

void TraceEdgeForm::ToggleOptions() {
  // While the options frame shows, the picture box is hidden and the picture tools are off, so the
  // mouse handlers do nothing.
  optionsShown_ = !optionsShown_;
  bar_.SetChecked(TracerKeyOf(TracerCommandId::Options), optionsShown_);
  box_.SetVisible(!optionsShown_);
  for (TracerCommandId id : kPictureTools) SetTool(id, !optionsShown_);
  window_.OptionsChanged();
}

void TraceEdgeForm::ToggleSetArea() {
  areaMode_ = !areaMode_;
  // The pointer shows the mode: a cross hair for dragging out an area, the up arrow for picking a
  // colour.
  box_.SetPointer(areaMode_ ? PictureBoxPointer::CrossHair : PictureBoxPointer::UpArrow);
  bar_.SetChecked(TracerKeyOf(TracerCommandId::SetArea), areaMode_);
}

void TraceEdgeForm::ClearArea() {
  // The engine traces the whole box again, and the preview that marked the old area goes.
  engine_.SetWholeArea(box_.InnerWidth(), box_.InnerHeight());
  box_.HidePreview();
}

void TraceEdgeForm::StartTracing() {
  // These tools stay off after the trace. Only LoadBitmap turns them back on.
  for (TracerCommandId id : {TracerCommandId::SetArea, TracerCommandId::ClearArea,
                             TracerCommandId::Options, TracerCommandId::SetLineColour,
                             TracerCommandId::StartTracing}) {
    SetTool(id, false);
  }
  box_.SetBackgroundColour(TracingBackground());
  // Processing events here lets the window repaint with the new background before the engine holds
  // the thread.
  win_.Events().ProcessPendingEvents();
  box_.SetPointer(PictureBoxPointer::Hourglass);
  // Each trace starts with the hand-over allowed again.
  handOverRefused_ = false;
  traceColour_ = LineColour();
  // The image is read whole before the first edge is drawn over it.
  engine_.StartTracing(box_.Image(), chosenColour_, Switch());
  box_.SetPointer(PictureBoxPointer::Default);
  SetTool(TracerCommandId::Add, true);
  SetTool(TracerCommandId::AddAll, true);
  HighlightTool(TracerKeyOf(TracerCommandId::Add));
  SetTool(TracerCommandId::Skip, true);
  // With the rectangle-fill method, the window closes as soon as the trace returns.
  if (engine_.Method == TraceMethod::RectFill) Close();
}

// The colour dialog belongs to the main window; the edges drawn there
// take its line colour.
void TraceEdgeForm::SetLineColour() {
  win_.RunCommand(CommandId::SetColour);
  win_.Redraw();
}

void TraceEdgeForm::ToggleTransparent() {
  // solid is true when switching from Transparent to Solid. TracingBackground reads the new
  // switch.
  const bool solid = colourSwitch_ == ColourSwitch::Transparent;
  colourSwitch_ = solid ? ColourSwitch::Solid : ColourSwitch::Transparent;
  bar_.SetCaption(TracerKeyOf(TracerCommandId::Transparent),
                  std::string(solid ? kSolidCaption : kTransparentCaption));
}

void TraceEdgeForm::ChooseCombineMethod(TracerCommandId id) {
  // A tool's index is its method's code; for example, Xor at index 2 gives code 2. Only the
  // matching tool is checked. An id not in the table unchecks all four and leaves sWentDownHere_
  // unchanged.
  for (size_t code = 0; code < std::size(kCombineTools); ++code) {
    const bool chosen = kCombineTools[code] == id;
    if (chosen) sWentDownHere_ = static_cast<CombineMethod>(code);
    bar_.SetChecked(TracerKeyOf(kCombineTools[code]), chosen);
  }
}

void TraceEdgeForm::ReadTracedEdges() {
  // Nothing is handed over when the engine has no edges, or after the main window refused once in
  // this trace. The refusal holds until StartTracing clears it.
  if (engine_.NoMoreEdges() || handOverRefused_) return;
  handOverRefused_ = !win_.ReadTracedEdges(engine_.PolyPoints, engine_.HandOverMethod(sWentDownHere_));
}

void TraceEdgeForm::Add() {
  // The engine moves on whether the hand-over was accepted or not.
  ReadTracedEdges();
  engine_.MoveToNextShape();
}

void TraceEdgeForm::AddAll() {
  const std::string_view done = TracerKeyOf(TracerCommandId::Done);
  // Done is off while the engine adds every shape, when BetweenSteps processes pending events. It
  // turns back on just before the window closes.
  bar_.SetEnabled(done, false);
  engine_.AddAll([this] { ReadTracedEdges(); });
  bar_.SetEnabled(done, true);
  Close();
}

namespace tracer_commands {

// Each handler fits the table's signature; most ignore the id.
void ChooseCombineMethod(TraceEdgeForm& form, TracerCommandId id) { form.ChooseCombineMethod(id); }

void LoadBitmap(TraceEdgeForm& form, TracerCommandId id) {
  // Only PasteBitmap reads the clipboard; any other id opens the file dialog.
  form.LoadBitmap(id == TracerCommandId::PasteBitmap ? PictureSource::Clipboard
                                                     : PictureSource::File);
}

void ToggleOptions(TraceEdgeForm& form, TracerCommandId) { form.ToggleOptions(); }
void ToggleSetArea(TraceEdgeForm& form, TracerCommandId) { form.ToggleSetArea(); }
void ClearArea(TraceEdgeForm& form, TracerCommandId) { form.ClearArea(); }
void StartTracing(TraceEdgeForm& form, TracerCommandId) { form.StartTracing(); }
void SetLineColour(TraceEdgeForm& form, TracerCommandId) { form.SetLineColour(); }
void ToggleTransparent(TraceEdgeForm& form, TracerCommandId) { form.ToggleTransparent(); }
void ShowsOnly(TraceEdgeForm&, TracerCommandId) {}
void EnterWhatsThisMode(TraceEdgeForm& form, TracerCommandId) { form.EnterWhatsThisMode(); }
void TryAgain(TraceEdgeForm& form, TracerCommandId) { form.TryAgain(); }
void Add(TraceEdgeForm& form, TracerCommandId) { form.Add(); }
void AddAll(TraceEdgeForm& form, TracerCommandId) { form.AddAll(); }
void Skip(TraceEdgeForm& form, TracerCommandId) { form.Skip(); }
void Done(TraceEdgeForm& form, TracerCommandId) { form.Close(); }

}  // namespace tracer_commands
}  // namespace morvane
