// ClipboardQt: the system clipboard's picture through Qt.
#pragma once

#include "ports/clipboard.h"

namespace morvane {

class ClipboardQt : public Clipboard {
 public:
  std::optional<Raster> Bitmap() override;
  void SetBitmap(const Raster& picture) override;
};

}  // namespace morvane
