// TraceEdgeForm: the edge tracer's window as the core keeps it: its toolbar,
// the picture box, the chosen colour, the options, the tracing engine and
// the hand-over of what it traces to the main window's shape.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "document/drawing_object.h"
#include "editing/pointer_event.h"
#include "shell/command_bar.h"
#include "shell/context_help.h"
#include "tracer/edge_tracer.h"
#include "tracer_window/tracer_command_table.h"
#include "tracer_window/tracer_picture_box.h"
#include "tracer_window/tracer_texts.h"
#include "tracer_window/tracer_window.h"

namespace morvane {

class MainWin;

// Where Load Bitmap takes its picture from.
enum class PictureSource { File, Clipboard };

inline constexpr std::string_view kTracerCaption = "Trace Edges";
inline constexpr std::string_view kTracerLayoutFile = "EDefault.lyt";

class TraceEdgeForm : private TraceStatus {
 public:
  TraceEdgeForm(MainWin& win, TracerWindow& window);
  TraceEdgeForm(const TraceEdgeForm&) = delete;
  TraceEdgeForm& operator=(const TraceEdgeForm&) = delete;

  // The load sequence: the saved layout, its repair, the picture asked for
  // at once, the stored options and placement.
  void Load();
  // The close sequence, whatever closed the window: the options, placement
  // and layout are kept unless the editor's settings were deleted.
  void Unload();
  // Closes the window (Done, Add All, the end of a rectangle fill).
  void Close() { window_.CloseWindow(); }

  // Toolbar events. A click in What's This mode shows the tool's help.
  void RunCommand(std::string_view key);
  void ToolHover(std::string_view key) { help_.ToolHover(key); }
  void ToolLeave() { help_.ToolLeave(); }
  void BandReset(std::string_view name);
  void WhatsThisModeEnded() { help_.WhatsThisModeEnded(); }

  // The picture box's mouse, in its pixels.
  void MouseDown(const PointerEvent& event);
  void MouseMove(const PointerEvent& event);
  void MouseUp(const PointerEvent& event);

  // The options frame.
  bool OptionsShown() const { return optionsShown_; }
  TraceMethod Method() const { return engine_.Method; }
  void SetMethod(TraceMethod method);
  bool AutoTry() const { return engine_.AutoTry; }
  void SetAutoTry(bool autoTry);

  // --- The commands.
  void LoadBitmap(PictureSource source);
  void ToggleOptions();
  void ToggleSetArea();
  void ClearArea();
  void StartTracing();
  void SetLineColour();
  void ToggleTransparent();
  void ChooseCombineMethod(TracerCommandId id);
  void EnterWhatsThisMode() { help_.EnterWhatsThisMode(); }
  void TryAgain() { engine_.RetryTrace(); }
  void Add();
  void AddAll();
  void Skip() { engine_.MoveToNextShape(); }

  // --- State the window shows.
  CommandBar& Bar() { return bar_; }
  const CommandBar& Bar() const { return bar_; }
  const TracerPictureBox& PictureBox() const { return box_; }
  TracerPictureBox& PictureBox() { return box_; }
  // The ColourIndicator's colour.
  Colour ChosenColour() const { return chosenColour_; }
  ColourSwitch Switch() const { return colourSwitch_; }
  // The combine method of the traced objects.
  CombineMethod SWentDownHere() const { return sWentDownHere_; }
  const std::string& StatusText() const { return statusText_; }
  // The tool with the toolbar's highlight; empty for none.
  const std::string& HighlightedTool() const { return highlightedTool_; }
  bool WhatsThisActive() const { return help_.WhatsThisActive(); }
  bool AreaDragging() const { return areaDragging_; }
  bool MouseCaptured() const { return mouseCaptured_; }
  EdgeTracer& Engine() { return engine_; }
  const EdgeTracer& Engine() const { return engine_; }

 private:
  // The engine's steps: status texts as TraceStatus shows them, then the
  // tools and the picture box.
  void ShowStatus(std::string_view text) override { SetStatusText(text); }
  void WalkStarting(const WalkAttempt& attempt) override;
  void EdgeTraced(GridPoint from, GridPoint to) override;
  void EdgesCleared() override { box_.ClearEdges(); }
  void ShapeChoicesOffered(bool offered) override;
  void TryAgainOffered(bool offered) override { SetTool(TracerCommandId::TryAgain, offered); }
  void NoShapeLeft() override;
  FillNext RectangleFound(GridPoint topLeft, GridPoint end) override;
  void RectangleFillFinished() override;
  void BetweenSteps() override;

  void SetStatusText(std::string_view text);
  void HighlightTool(std::string_view key) { highlightedTool_ = key; }
  Colour LineColour() const;

  void LoadSavedLayout();
  void RepairLayout();
  void ReadSettings();
  void SetTool(TracerCommandId id, bool enabled);
  // The status-bar text of a tool under the pointer: its row's own text, if
  // it has one, else the tool's description.
  std::string HoverText(std::string_view key) const;
  // The traced outline goes to the shape; nothing when the trace found none.
  void ReadTracedEdges();
  // The colour of the box's pixel becomes the chosen colour.
  void PickColour(int x, int y);
  // The background the box traces with: the chosen colour while it is the
  // transparent one, else the top-left pixel's.
  Colour TracingBackground() const;
  void DragArea(const PointerEvent& event);
  void FollowPointer(const PointerEvent& event);
  void ShowPosition(double x, double y);
  void SetMouseCaptured(bool captured);

  MainWin& win_;
  TracerWindow& window_;
  CommandBar bar_;
  CommandBarLayout originalTracerLayout_;
  TracerPictureBox box_;
  EdgeTracer engine_;
  ContextHelp help_;
  Colour chosenColour_ = 0;
  CombineMethod sWentDownHere_ = CombineMethod::Or;
  std::string statusText_;
  std::string highlightedTool_;
  // The line colour of the edges being drawn: the one at the start of the
  // walk or fill, whatever the colour dialog changes meanwhile.
  Colour traceColour_ = 0;
  // The window's own state; the "Options" and "SetArea" checks and the
  // "Transparent" caption only show it.
  bool optionsShown_ = false;
  bool areaMode_ = false;  // the mouse drags out the area instead of picking the colour
  ColourSwitch colourSwitch_ = ColourSwitch::Transparent;
  bool areaDragging_ = false;
  int16_t areaStartX_ = 0;
  int16_t areaStartY_ = 0;
  bool mouseCaptured_ = false;
  // A refused hand-over stops the rest of Add All's from being offered too.
  bool handOverRefused_ = false;
  bool unloaded_ = false;
};

}  // namespace morvane
