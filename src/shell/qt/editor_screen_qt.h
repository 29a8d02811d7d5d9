// EditorScreenQt: the screen as the zoom window reads it. Where the platform
// lets a program read the screen (X11) it is the screen itself; elsewhere
// (Wayland, the offscreen platform) it is the editor's own rendering: its
// main window, drawing area included, where it lies on the screen.
#pragma once

#include <QWidget>
#include <vector>

#include "ports/screen_reader.h"

namespace morvane {

class EditorScreenQt : public ScreenReader {
 public:
  explicit EditorScreenQt(QWidget& mainWindow) : mainWindow_(mainWindow) {}

  ScreenPoint PointerPosition() override;
  Raster ReadPixels(const ScreenRect& area) override;
  std::vector<ScreenRect> FloatingBands() override;

 private:
  QImage RenderedByTheEditor(const QRect& area) const;

  QWidget& mainWindow_;
};

}  // namespace morvane
