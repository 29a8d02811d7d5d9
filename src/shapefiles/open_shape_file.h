// OpenShapeFile: replaces the document with the shape stored in a file.
#pragma once

#include <string>

#include "shapefiles/shape_file_context.h"
#include "shapefiles/writer_settings.h"

namespace morvane {

// True when the file was opened; it then joins the recent files (by its
// full path). A refused file, or the user's No to the
// corrupt-region question, leaves the document, caption and CurrentFile as
// they were (the kind chosen from the name stays). screen, read before the
// command begins, gives the twips per pixel a form's sizes are read with.
bool OpenShapeFile(ShapeFileContext& context, const std::string& path,
                   const WriterSettings& screen);

}  // namespace morvane
