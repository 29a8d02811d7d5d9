// Clipboard: the system clipboard's picture, as the editor and the tracer
// paste and copy it.
#pragma once

#include <optional>

#include "display/raster.h"

namespace morvane {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The clipboard's picture; none when it holds no picture.
  virtual std::optional<Raster> Bitmap() = 0;
  // Empties the clipboard and puts the picture on it.
  virtual void SetBitmap(const Raster& picture) = 0;
};

}  // namespace morvane
