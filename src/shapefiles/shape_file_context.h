// ShapeFileContext: the document and the ports the Open, Save and Modify
// Form commands work through.
#pragma once

#include "document/shape_document.h"
#include "document/shape_saver.h"
#include "ports/event_pump.h"
#include "ports/user_dialogs.h"
#include "ports/window_feedback.h"
#include "shapefiles/shape_file_ports.h"

namespace morvane {

struct ShapeFileContext {
  ShapeDocument& document;
  UserDialogs& dialogs;
  EventPump& events;
  WindowCaption& caption;
  StatusSink& status;
  SaveProgress& progress;
  FormBackground& background;
  RecentFileSink& recent;
  // Runs Save when opening asks to save the shape first.
  ShapeSaver& saver;
};

}  // namespace morvane
