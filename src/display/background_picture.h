// The drawing area's background picture, chosen from a picture file.
#pragma once

#include <string_view>

#include "display/drawing_area.h"
#include "ports/picture_files.h"
#include "ports/user_dialogs.h"

namespace morvane {

// The picture-file dialog and its failure message, as the edge tracer's
// picture loading shows them too.
inline constexpr std::string_view kPictureFileFilter =
    "All Picture Files|*.bmp;*.dib;*.rle;*.gif;*.jpg;*.wmf;*.emf;*.ico;*.cur|"
    "Bitmaps (*.bmp;*.dib;*.rle)|*.bmp;*.dib;*.rle|GIF Images (*.gif)|*.gif|"
    "JPEG Images (*.jpg)|*.jpg|Metafiles (*.wmf;*.emf)|*.wmf;*.emf|"
    "Icons (*.ico;*.cur)|*.ico;*.cur|All Files (*.*)|*.*";
inline constexpr long kPictureDialogFlags = 2101252;  // hide read-only, file must exist, long names
inline constexpr std::string_view kCouldNotLoadPictureText = "Could not load picture.";
inline constexpr std::string_view kCouldNotLoadPictureTitle = "Edge Tracer";

// "SetBackBit": asks for a picture file and makes it the area's background
// picture; a picture that cannot be loaded is told and the old one stays.
// False when the user cancelled the dialog, where nothing is to be redrawn.
bool ChooseBackgroundBitmap(DrawingArea& area, UserDialogs& dialogs, PictureFiles& pictures);

}  // namespace morvane
