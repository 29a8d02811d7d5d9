/*
 * Renders the document's objects into a new off-screen area sized to the shape's extent, then
 * writes the result through the picture-file port after a save dialog. Rendering refuses empty and
 * oversized sizes before anything is drawn. It also turns a region that grows too large, or a
 * failed allocation, into the same kind of refusal, so callers receive an Expected instead of an
 * exception.
 */
#include "display/bitmap_export.h"

#include <new>
#include <string>

#include "display/redraw.h"
#include "display/shape_composition.h"
#include "document/document_commands.h"

namespace morvane {
namespace {

constexpr long kExportDialogFlags = 2099206;  // overwrite prompt, hide read-only, path must exist, long names

void Tell(UserDialogs& dialogs, std::string text, MessageIcon icon) {
  dialogs.ShowMessage({std::move(text), std::string(kProgramTitle), icon, MessageButtons::Ok, 1});
}

}  // namespace

Expected<Raster> RenderShapeBitmap(const DrawingObjectList& objects,
                                   const DisplayPreferences& preferences,
                                   const DrawingArea& background, int width, int height) {
  if (width < 1 || height < 1) {
    return Failure{"The shape is empty: there is no bitmap to export."};
  }
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  const Failure tooLarge{"A bitmap of " + size + " pixels is too large to export."};
  // The product is taken in 64 bits so no pair of int sizes can overflow it; 20000 x 20000 gives
  // 400 million, which is past the limit and refused.
  if (int64_t{width} * height > kMaxExportPixels) return tooLarge;
  try {
    DrawingArea offScreen;
    offScreen.InnerWidth = width;
    offScreen.InnerHeight = height;
    offScreen.BackgroundColour = background.BackgroundColour;
    offScreen.BackgroundPicture = background.BackgroundPicture;
    PaintShape(ComposeShapeRegion(objects), preferences, offScreen);
    return std::move(offScreen.PersistentImage);
  } catch (const RegionTooLarge& shapeTooLarge) {
    return Failure{shapeTooLarge.what()};
  } catch (const std::bad_alloc&) {
    // Running out of memory while painting is reported with the same too-large message that names
    // the size.
    return tooLarge;
  }
}

void ExportShapeBitmap(ShapeDocument& document, const DisplayPreferences& preferences,
                       const DrawingArea& area, UserDialogs& dialogs, PictureFiles& pictures) {
  const FileDialogRequest request{"Export Bitmap", "Bitmaps|*.bmp;|All Files(*.*)|*.*", 1, ".bmp",
                                  "", kExportDialogFlags};
  const std::optional<FileDialogResult> chosen = dialogs.ShowSaveDialog(request);
  if (!chosen) return;
  // The extent is recomputed before it is read, so the bitmap's size follows the current objects.
  document.ComputeShapeExtent();
  const Expected<Raster> picture = RenderShapeBitmap(
      document.DrawingObjects, preferences, area, document.ShapeExtentX, document.ShapeExtentY);
  if (!picture) {
    Tell(dialogs, picture.message(), MessageIcon::Warning);
    return;
  }
  const Status written = pictures.Save(*picture, chosen->path);
  if (!written) Tell(dialogs, written.message(), MessageIcon::Error);
}

}  // namespace morvane
