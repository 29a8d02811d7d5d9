#include "display/area_background.h"

#include "display/form_outline.h"

namespace morvane {

void AreaBackground::DocumentChanged(DocumentChange change) {
  if (change == DocumentChange::Replaced) area_.ClearBackground();
}

void AreaBackground::ShowFormBackground(const FormHeader& header) {
  // The form is drawn onto the area as clearing leaves it, the old
  // background picture included; what was drawn becomes the new one.
  area_.ClearImage();
  area_.BackgroundPicture = PaintFormOutline(header, area_.PersistentImage);
  area_.BackgroundColour = kApplicationWorkspaceColour;
}

}  // namespace morvane
