/*
 * Shows the open dialog for a picture file and, when the load succeeds, replaces the area's
 * background picture; a failed load shows an error message and keeps the old picture.
 */
#include "display/background_picture.h"

#include <optional>
#include <string>

namespace morvane {

bool ChooseBackgroundBitmap(DrawingArea& area, UserDialogs& dialogs, PictureFiles& pictures) {
  const FileDialogRequest request{"Choose Background Bitmap", std::string(kPictureFileFilter), 1,
                                  "", "", kPictureDialogFlags};
  const std::optional<FileDialogResult> chosen = dialogs.ShowOpenDialog(request);
  if (!chosen) return false;
  Expected<Raster> picture = pictures.Load(chosen->path);
  if (!picture) {
    dialogs.ShowMessage({std::string(kCouldNotLoadPictureText),
                         std::string(kCouldNotLoadPictureTitle), MessageIcon::Error,
                         MessageButtons::Ok, 1});
    // Returns true even after a failed load, since only a cancelled dialog returns false.
    return true;
  }
  area.BackgroundPicture = std::move(*picture);
  return true;
}

}  // namespace morvane
