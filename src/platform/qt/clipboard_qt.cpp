/*
 * Reads and writes the system clipboard's picture through QClipboard, converting between QImage
 * and Raster; a clipboard without an image yields no bitmap.
 */
#include "platform/qt/clipboard_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "platform/qt/raster_image.h"

namespace morvane {

std::optional<Raster> ClipboardQt::Bitmap() {
  const QImage image = QGuiApplication::clipboard()->image();
  if (image.isNull()) return std::nullopt;
  return FromQImage(image);
}

void ClipboardQt::SetBitmap(const Raster& picture) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Clearing first drops whatever the clipboard held before the new image.
  clipboard->clear();
  clipboard->setImage(ToQImage(picture));
}

}  // namespace morvane
