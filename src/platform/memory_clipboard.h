// MemoryClipboard: a clipboard of the program's own, where there is no
// system clipboard to reach (morvane-cli's player, tests).
#pragma once

#include <optional>

#include "ports/clipboard.h"

namespace morvane {

class MemoryClipboard : public Clipboard {
 public:
  std::optional<Raster> Bitmap() override { return bitmap_; }
  void SetBitmap(const Raster& picture) override { bitmap_ = picture; }

 private:
  std::optional<Raster> bitmap_;
};

}  // namespace morvane
