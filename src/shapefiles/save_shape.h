// SaveShape: the Save command, asking for a name and kind, then writing
// every file of that kind; a name ending in a kind's extension is that kind
// whatever the dialog's filter.
#pragma once

#include "shapefiles/shape_file_context.h"
#include "shapefiles/writer_settings.h"

namespace morvane {

// True when the shape was written (or an existing form modified). screen is
// read before the command begins: the writers put it into the files.
bool SaveShape(ShapeFileContext& context, const WriterSettings& screen);

// The warning Save and Modify give for a document without objects.
MessageRequest NothingToSaveMessage();

}  // namespace morvane
