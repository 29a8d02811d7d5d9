// The screen facts the form writers put into generated headers.
#pragma once

#include <cstdint>

namespace morvane {

struct WriterSettings {
  // The editor's twips per pixel, read from the screen at start-up.
  int16_t TwipsPerPixelX = 15;
  int16_t TwipsPerPixelY = 15;
  // The saving machine's screen, in twips, for centring the form.
  int32_t ScreenWidthTwips = 1920 * 15;
  int32_t ScreenHeightTwips = 1080 * 15;
  // Window frame and caption sizes in pixels (SM_CXFRAME, SM_CYFRAME,
  // SM_CYCAPTION) for the Visual Basic 4 header: the classic Windows values.
  int32_t FrameX = 4;
  int32_t FrameY = 4;
  int32_t CaptionY = 19;
};

}  // namespace morvane
