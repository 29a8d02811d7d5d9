// ShapeFileContext: the document and the ports the Open and Save commands
// work through.
#pragma once

#include "document/shape_document.h"
#include "ports/event_pump.h"
#include "ports/user_dialogs.h"
#include "shapefiles/shape_file_host.h"

namespace morvane {

struct ShapeFileContext {
  ShapeDocument& document;
  ShapeFileHost& host;
  UserDialogs& dialogs;
  EventPump& events;
};

}  // namespace morvane
