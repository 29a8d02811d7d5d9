#include "shell/main_win.h"

#include <algorithm>
#include <string>

#include "display/form_outline.h"
#include "display/redraw.h"
#include "document/document_commands.h"
#include "shapefiles/modify_form.h"
#include "shapefiles/open_shape_file.h"
#include "shapefiles/save_shape.h"
#include "shell/built_in_layout.h"
#include "tracer/traced_shape_handover.h"

namespace morvane {
namespace {

constexpr std::string_view kReadoutKey = "CoOrdinates";

}  // namespace

MainWin::MainWin(MainWinView& view, UserDialogs& dialogs, EventPump& events)
    : Bar(MakeBuiltInCommandBar()),
      view_(view),
      dialogs_(dialogs),
      events_(events),
      fileContext_{Document, *this, dialogs, events},
      tools_(Document, ToolSettings, Area, *this, dialogs, events) {
  ApplyHelpContextTable(Bar);
}

void MainWin::SetCaption(std::string_view caption) { view_.SetCaption(caption); }

void MainWin::ClearBackground() {
  Area.BackgroundPicture.reset();
  Area.BackgroundColour = kButtonFaceColour;
}

void MainWin::Redraw() {
  morvane::Redraw(Document.DrawingObjects, Preferences, Area, ResizeLock);
  tools_.ClearGestureLayer();
  view_.DrawingAreaChanged();
}

void MainWin::SetToolEnabled(std::string_view key, bool enabled) { Bar.SetEnabled(key, enabled); }

bool MainWin::SaveShape() { return morvane::SaveShape(fileContext_, view_.ScreenFacts()); }

void MainWin::ShowFormBackground(const FormHeader& header) {
  Area.BackgroundPicture =
      PaintFormOutline(header, Area.InnerWidth, Area.InnerHeight, Area.BackgroundColour);
  Area.BackgroundColour = kApplicationWorkspaceColour;
}

void MainWin::AddRecentFile(const std::string& path) {
  Recent.AddRecentFile(path);
  ShowRecentFileTools();
}

void MainWin::ShowRecentFileTools() {
  for (int position = 1; position <= RecentFiles::kMaxEntries; ++position) {
    const RecentFileTool& tool = Recent.Tools()[static_cast<size_t>(position - 1)];
    const std::string key = "History" + std::to_string(position);
    Bar.SetCaption(key, tool.Caption);
    Bar.SetDescription(key, tool.Description);
    Bar.SetVisible(key, tool.Visible);
  }
}

void MainWin::SetStatusText(std::string_view text) {
  statusText_ = text;
  view_.SetStatusText(text);
}

bool MainWin::ModifyForm(const std::string& path, const WriterSettings& screen) {
  return morvane::ModifyForm(fileContext_, path, screen);
}

void MainWin::SetReadout(std::string_view caption, ReadoutImage) {
  Bar.SetCaption(kReadoutKey, std::string(caption));
}

// Edit mode changes existing objects; the drawing tools only draw new ones.
void MainWin::MouseDown(const PointerEvent& event) {
  if (!InEditMode) tools_.MouseDown(event);
}

void MainWin::MouseMove(const PointerEvent& event) {
  if (!InEditMode) tools_.MouseMove(event);
}

void MainWin::MouseUp(const PointerEvent& event) {
  if (!InEditMode) tools_.MouseUp(event);
}

void MainWin::ResizeDrawingArea(int innerWidth, int innerHeight) {
  Area.InnerWidth = std::max(innerWidth, 0);
  Area.InnerHeight = std::max(innerHeight, 0);
  if (!ResizeLock) Redraw();
}

bool MainWin::ReadTracedEdges(std::vector<PolyPoint>& tracerPoints, int32_t method) {
  const Status added =
      AppendTracedPolygon(Document, tracerPoints, method, Bar.Checked("PolyAlternate"));
  if (!added) {
    ShowWarning(added.message());
    return false;
  }
  Redraw();
  SetToolEnabled("Undo", true);
  return true;
}

// The rectangle fill redraws and enables Undo once, after its last rectangle.
bool MainWin::AddRectFillRectangle(int16_t left, int16_t top, int16_t right, int16_t bottom,
                                   int32_t method) {
  const Status added = AppendRectFillRectangle(Document, left, top, right, bottom, method);
  if (!added) ShowWarning(added.message());
  return added.ok();
}

void MainWin::ShowWarning(const std::string& text) {
  dialogs_.ShowMessage(
      {text, std::string(kProgramTitle), MessageIcon::Warning, MessageButtons::Ok, 1});
}

bool MainWin::OpenFromCommand(const std::string& path) {
  AddRecentFile(path);
  // Only a file that was opened replaces the undo history; a cancelled or
  // refused open changes nothing.
  if (!OpenShapeFile(fileContext_, path, view_.ScreenFacts())) return false;
  ResetUndoAfterOpening();
  return true;
}

void MainWin::ResetUndoAfterOpening() {
  SetToolEnabled("Undo", false);
  SetToolEnabled("Redo", false);
  Document.RedoObjects.clear();
}

}  // namespace morvane
