// AreaBackground: what lies behind the shape on the drawing area follows
// the document: a new shape starts on the plain background, an opened form
// shows itself and its controls there.
#pragma once

#include "display/drawing_area.h"
#include "document/document_changes.h"
#include "shapefiles/shape_file_ports.h"

namespace morvane {

class AreaBackground : public FormBackground {
 public:
  explicit AreaBackground(DrawingArea& area) : area_(area) {}

  // A new shape clears the background; the repaint follows it.
  void DocumentChanged(DocumentChange change);
  void ShowFormBackground(const FormHeader& header) override;

 private:
  DrawingArea& area_;
};

}  // namespace morvane
