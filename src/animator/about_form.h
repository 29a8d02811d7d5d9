// frmAbout: the animation tool's about box as a model: its outline swinging
// between a cross of two ellipses and a circle, and the picture of each step.
#pragma once

#include <string>
#include <string_view>

#include "display/region.h"

namespace morvane {

inline constexpr std::string_view kAboutCaption = "About ZEPRA Ostrane";
inline constexpr int kOstraneMajorVersion = 1;
inline constexpr int kOstraneMinorVersion = 0;
inline constexpr int kAboutPictureCount = 10;
inline constexpr int kAboutTickMilliseconds = 50;

// "Version " + major + "." + minor + " Beta".
std::string AboutVersionText(int majorVersion, int minorVersion);

// The box's outline at anim (0: the cross, 1: the circle) in pixels of a
// screen with the given twips per pixel.
Region AboutRegion(double anim, int twipsPerPixelX, int twipsPerPixelY);

class frmAbout {
 public:
  frmAbout(int twipsPerPixelX, int twipsPerPixelY);

  // What the box shows after a tick: the outline and the background picture
  // (1 to kAboutPictureCount).
  struct Frame {
    Region Outline;
    int Picture = 1;
  };

  // The outline the box opens with.
  Region LoadOutline() const;
  // Shows step p, then moves p one step on, turning at either end so that
  // each end is shown twice in a row.
  Frame Tick();

  int StepPosition() const { return position_; }

 private:
  int twipsPerPixelX_;
  int twipsPerPixelY_;
  int position_ = 0;
  int direction_ = 1;
};

}  // namespace morvane
