// EditorHost: what the document's commands, opening and saving, the drawing
// tools and the two editors of edit mode ask of the editor's window,
// answered from the editor's parts.
#pragma once

#include <string>
#include <string_view>

#include "display/region.h"
#include "editing/drawing_tools_host.h"
#include "ports/window_feedback.h"
#include "shapefiles/shape_file_host.h"

namespace morvane {

class AreaPainter;
class MainWin;
class ReadoutTool;
class RecentFileTools;

inline constexpr std::string_view kShapeTooLargeToDraw =
    "There is not enough memory to draw this shape. Undo the last change or remove objects.";

// What the editor says of a shape with more rectangles than a region holds:
// the limit, and what the user can do.
inline std::string ShapeBeyondRegionLimit(const RegionTooLarge& tooLarge) {
  return std::string(tooLarge.what()) + " Undo the last change or remove objects.";
}

class EditorHost : public ShapeFileHost, public DrawingToolsHost {
 public:
  EditorHost(MainWin& win, WindowCaption& caption, StatusSink& status, AreaPainter& painter,
             RecentFileTools& recentTools, ReadoutTool& readout)
      : win_(win),
        caption_(caption),
        status_(status),
        painter_(painter),
        recentTools_(recentTools),
        readout_(readout) {}

  // ShapeFileHost and DrawingToolsHost.
  void SetCaption(std::string_view caption) override;
  void Redraw() override;
  void SetToolEnabled(std::string_view key, bool enabled) override;
  bool SaveShape() override;
  void ShowFormBackground(const FormHeader& header) override;
  void AddRecentFile(const std::string& path) override;
  void ShowSaveProgress(int maximum) override;
  void SetSaveProgress(int value) override;
  void HideSaveProgress() override;
  void SetStatusText(std::string_view text) override;
  bool ModifyForm(const std::string& path, const WriterSettings& screen) override;
  void SetReadout(std::string_view caption, ReadoutImage image) override;
  void CaptureMouse(bool captured) override;
  void OverlayChanged() override;
  void UpdateZoomWindow() override;
  void ClearZoomWindow() override;
  bool PointerOverFloatingWindow() override;

 private:
  MainWin& win_;
  WindowCaption& caption_;
  StatusSink& status_;
  AreaPainter& painter_;
  RecentFileTools& recentTools_;
  ReadoutTool& readout_;
};

}  // namespace morvane
