// The progress bar over the status bar while a shape's objects are written,
// for Save and Modify alike.
#pragma once

#include "shapefiles/shape_file_context.h"

namespace morvane {

class SavingProgress {
 public:
  explicit SavingProgress(ShapeFileContext& context) : context_(context) {}

  // Shows the bar at 0 of objectCount with "Saving..." in the status bar.
  void Start(int objectCount);
  // Moves the bar on and lets the window repaint.
  void ObjectWritten(int objectsDone);
  // Hides the bar and clears the status bar.
  void Finish();

 private:
  ShapeFileContext& context_;
};

}  // namespace morvane
