// The tracer window's load and close sequences, Load Bitmap, and how it
// shows the tracing engine's steps.
#include "tracer_window/trace_edge_form.h"

#include <system_error>

#include "display/background_picture.h"
#include "shell/layout_file.h"
#include "shell/main_win.h"
#include "support/file_io.h"
#include "tracer/bitmap_file_reader.h"
#include "tracer_window/tracer_texts.h"

namespace morvane {
namespace {

// Shows from construction until the first picture loads. LoadBitmap sets kLoadedStatusText only
// after the dialog returns, so cancelling the open dialog keeps whatever text was showing.
constexpr std::string_view kFirstStatusText =
    "Click the Transparent Colour label to toggle between solid/transparant colour select";
constexpr std::string_view kLoadedStatusText =
    "Click the Transparent Colour label to toggle between solid/Transparent colour select";
constexpr std::string_view kLoadBitmapTitle = "Load Bitmap";

}  // namespace

// Members are built in declaration order, so bar_ exists before help_ takes it. engine_ reports
// its steps to this form through TraceStatus. help_ sends its status texts through SetStatusText
// and asks HoverText for a tool's text.
TraceEdgeForm::TraceEdgeForm(MainWin& win, TracerWindow& window)
    : win_(win),
      window_(window),
      bar_(MakeTracerCommandBar()),
      engine_(*this),
      help_(bar_, window_, win.Events(),
            [this](std::string_view text) { SetStatusText(text); }, nullptr,
            [this](std::string_view key) { return HoverText(key); }) {
  // Assigned directly rather than through SetStatusText, so the window is not told at
  // construction.
  statusText_ = kFirstStatusText;
}

void TraceEdgeForm::Load() {
  // The built-in layout is captured before a saved one replaces it. RepairLayout and BandReset
  // later restore bands from this copy.
  originalTracerLayout_ = bar_.CaptureLayout();
  LoadSavedLayout();
  RepairLayout();
  // The open dialog shows at once. If it is cancelled, LoadBitmap returns before enabling any
  // tools.
  LoadBitmap(PictureSource::File);
  ReadSettings();
  // Each command row gives its help context id to its tool.
  for (const TracerCommandRow& row : TracerCommandRows()) {
    bar_.SetHelpContextId(row.key, row.tool.helpContextId);
  }
  // A restored layout keeps the tools' own states, so the traced objects
  // start with OR, the method the built-in layout checks.
  ChooseCombineMethod(TracerCommandId::Or);
}

void TraceEdgeForm::LoadSavedLayout() {
  const std::filesystem::path& folder = win_.Layout().Folder();
  // Nothing loads while the stored settings forbid saved layouts or no layout folder is set.
  // Unload allows loading again once the window has closed with its settings kept.
  if (!win_.Stored().savedLayoutsMayLoad || folder.empty()) return;
  const std::string path = (folder / kTracerLayoutFile).string();
  if (!FileExists(path)) return;
  const Expected<CommandBarLayout> layout = LoadLayoutFile(path);
  // A damaged layout leaves the built-in one.
  if (layout) (void)bar_.RestoreLayout(*layout);
}

// A layout saved before the line colour tool existed gets its band back.
void TraceEdgeForm::RepairLayout() {
  const std::string_view key = TracerKeyOf(TracerCommandId::SetLineColour);
  // The bitmap band is restored from the built-in layout only when SetEnabled reports failure for
  // the line colour tool's key.
  if (bar_.SetEnabled(key, true)) return;
  (void)bar_.RestoreBand(originalTracerLayout_, kBitmapBand);
}

void TraceEdgeForm::ReadSettings() {
  EditorSettings& settings = win_.Settings();
  if (SettingsStore* store = win_.Stored().store) {
    // With no settings store, the settings already held are used as they are.
    const WriterSettings screen = win_.View().ScreenFacts();
    LoadTracerSettings(*store, {screen.ScreenWidthTwips, screen.ScreenHeightTwips}, settings);
  }
  engine_.AutoTry = settings.AutoTryAgain;
  // Exact wins when both flags are set, and neither flag gives New. For example, UseExactTrace and
  // UseOriginalTrace both true give Exact.
  engine_.Method = settings.UseExactTrace      ? TraceMethod::Exact
                   : settings.UseOriginalTrace ? TraceMethod::Original
                                               : TraceMethod::New;
  window_.OptionsChanged();
  window_.ApplyPlacement(settings.TracerPlacement, settings.TracerWindowState);
}

void TraceEdgeForm::Unload() {
  // A second call does nothing, so the settings and layout are saved at most once.
  if (unloaded_) return;
  unloaded_ = true;
  // After the editor's settings were deleted, nothing is written back.
  if (win_.Stored().deleted) return;
  EditorSettings& settings = win_.Settings();
  settings.AutoTryAgain = engine_.AutoTry;
  // Both flags come from one method, so at most one is true. RectFill and New leave both false,
  // which ReadSettings reads back as New.
  settings.UseOriginalTrace = engine_.Method == TraceMethod::Original;
  settings.UseExactTrace = engine_.Method == TraceMethod::Exact;
  settings.TracerWindowState = window_.CurrentState();
  // A maximised or minimised window keeps the last normal placement.
  if (settings.TracerWindowState == WindowState::Normal) {
    settings.TracerPlacement = window_.CurrentPlacement();
  }
  if (SettingsStore* store = win_.Stored().store) SaveTracerSettings(*store, settings);
  const std::filesystem::path& folder = win_.Layout().Folder();
  if (!folder.empty()) {
    std::error_code ignored;
    // A failed create is ignored; SaveLayoutFile then fails on its own, and that result is
    // discarded too.
    std::filesystem::create_directories(folder, ignored);
    // A failure only loses an arrangement of toolbars.
    (void)SaveLayoutFile(bar_.CaptureLayout(), (folder / kTracerLayoutFile).string());
  }
  win_.Stored().savedLayoutsMayLoad = true;
}

void TraceEdgeForm::SetMethod(TraceMethod method) {
  engine_.Method = method;
  window_.OptionsChanged();
}

void TraceEdgeForm::SetAutoTry(bool autoTry) {
  engine_.AutoTry = autoTry;
  window_.OptionsChanged();
}

void TraceEdgeForm::LoadBitmap(PictureSource source) {
  if (source == PictureSource::Clipboard) {
    // A clipboard without a bitmap gives an empty Raster.
    box_.SetPicture(win_.View().SystemClipboard().Bitmap().value_or(Raster()));
  } else {
    const std::optional<FileDialogResult> chosen = win_.Dialogs().ShowOpenDialog(
        {std::string(kLoadBitmapTitle), std::string(kPictureFileFilter), 1, "", "", kPictureDialogFlags});
    // Cancelling returns before any reset, so the tools, the area and the drawn edges stay as they
    // were.
    if (!chosen) return;
    Expected<TracedPicture> picture = LoadTracedPicture(chosen->path, win_.View().Pictures());
    if (picture) {
      box_.SetPicture(std::move(*picture));
    } else {
      // The box keeps what it showed; the tracer resets all the same.
      win_.Dialogs().ShowMessage({std::string(kCouldNotLoadPictureText),
                                  std::string(kCouldNotLoadPictureTitle),
                                  MessageIcon::Error, MessageButtons::Ok, 1});
    }
  }
  // From here on the tracer resets, whether the picture loaded or not.
  SetStatusText(kLoadedStatusText);
  box_.HidePreview();
  box_.SetVisible(true);
  const TracedPicture& picture = box_.Picture();
  // The top-left pixel becomes the chosen colour. An empty picture keeps the previous one.
  if (picture.Width() > 0 && picture.Height() > 0) chosenColour_ = picture.Pixel(0, 0);
  box_.SetBackgroundColour(chosenColour_);
  // The area to trace goes back to the whole box, and the engine's earlier attempts are dropped.
  engine_.SetWholeArea(box_.InnerWidth(), box_.InnerHeight());
  engine_.ResetAttempts();
  // Only Start Tracing leads on. The tools that act on results stay off until a trace offers them.
  SetTool(TracerCommandId::StartTracing, true);
  HighlightTool(TracerKeyOf(TracerCommandId::StartTracing));
  for (TracerCommandId id : {TracerCommandId::Add, TracerCommandId::AddAll,
                             TracerCommandId::TryAgain, TracerCommandId::Skip}) {
    SetTool(id, false);
  }
  for (TracerCommandId id : {TracerCommandId::Options, TracerCommandId::SetLineColour,
                             TracerCommandId::SetArea, TracerCommandId::ClearArea}) {
    SetTool(id, true);
  }
  // Area mode ends here, so the pointer set below is the picking arrow.
  areaMode_ = false;
  bar_.SetChecked(TracerKeyOf(TracerCommandId::SetArea), false);
  box_.ClearEdges();
  box_.SetPointer(PictureBoxPointer::UpArrow);
}

void TraceEdgeForm::SetTool(TracerCommandId id, bool enabled) {
  bar_.SetEnabled(TracerKeyOf(id), enabled);
}

void TraceEdgeForm::SetStatusText(std::string_view text) {
  statusText_ = text;
  window_.SetStatusText(text);
}

// This is read on each call because the main window's colour dialog can change it.
Colour TraceEdgeForm::LineColour() const { return win_.ToolSettings().LineColour; }

void TraceEdgeForm::WalkStarting(const WalkAttempt& attempt) {
  // The base TraceStatus shows the walk's status after the colour is fixed.
  traceColour_ = LineColour();
  TraceStatus::WalkStarting(attempt);
}

void TraceEdgeForm::EdgeTraced(GridPoint from, GridPoint to) { box_.DrawEdge(from, to, traceColour_); }

void TraceEdgeForm::ShapeChoicesOffered(bool offered) {
  // Try Again is not among these tools; TryAgainOffered sets it separately.
  for (TracerCommandId id : {TracerCommandId::Add, TracerCommandId::AddAll, TracerCommandId::Skip}) {
    SetTool(id, offered);
  }
}

void TraceEdgeForm::NoShapeLeft() {
  // Add and Skip go off while Add All stays on, and the highlight moves to Done.
  TraceStatus::NoShapeLeft();
  SetTool(TracerCommandId::Add, false);
  SetTool(TracerCommandId::Skip, false);
  HighlightTool(TracerKeyOf(TracerCommandId::Done));
}

// The window goes on drawing the outlines after a refusal, as it always has.
FillNext TraceEdgeForm::RectangleFound(GridPoint topLeft, GridPoint end) {
  // After one refusal, no later rectangle of this trace is offered to the main window.
  if (!handOverRefused_) {
    handOverRefused_ = !win_.AddRectFillRectangle(topLeft.X, topLeft.Y, end.X, end.Y, sWentDownHere_);
  }
  // end is exclusive, so the outline's far corner is one less. For example, topLeft (2,3) and end
  // (10,8) give an outline to (9,7).
  box_.DrawBoxOutline(topLeft, end - GridPoint{1, 1}, traceColour_);
  // The fill always continues, whatever the main window answered.
  return FillNext::Continue;
}

void TraceEdgeForm::RectangleFillFinished() {
  // The document is told once, after the whole fill, not once per rectangle.
  win_.Document().Changes.Notify(DocumentChange::Appended);
}

// Pending events are processed between engine steps, so drawn edges show and the toolbar's clicks
// are handled while a trace runs.
void TraceEdgeForm::BetweenSteps() { win_.Events().ProcessPendingEvents(); }

}  // namespace morvane
