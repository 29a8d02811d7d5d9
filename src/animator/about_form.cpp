#include "animator/about_form.h"

#include <array>
#include <cmath>

#include "support/number_text.h"

namespace morvane {
namespace {

constexpr int kTwipsPerDesignPixel = 15;
constexpr int kLastStep = kAboutPictureCount - 1;

// A coordinate at the start of the swing and how far it moves by its end.
struct Moving {
  double start;
  double delta;
};

struct MovingEllipse {
  Moving left, top, right, bottom;
};

// A tall and a wide ellipse in a 200-pixel square that both grow into its circle.
constexpr std::array<MovingEllipse, 2> kEllipses = {{
    {{55, -55}, {0, 0}, {145, 55}, {200, 0}},
    {{0, 0}, {55, -55}, {200, 0}, {145, 55}},
}};

// The nearest whole pixel, halves to the even one, as the generated code rounds.
int32_t ScreenPixel(Moving value, double anim, int twipsPerPixel) {
  return static_cast<int32_t>(std::nearbyint((value.start + anim * value.delta) *
                                             kTwipsPerDesignPixel / twipsPerPixel));
}

Region EllipseAt(const MovingEllipse& ellipse, double anim, int twipsX, int twipsY) {
  return Region::Ellipse(ScreenPixel(ellipse.left, anim, twipsX),
                         ScreenPixel(ellipse.top, anim, twipsY),
                         ScreenPixel(ellipse.right, anim, twipsX),
                         ScreenPixel(ellipse.bottom, anim, twipsY));
}

}  // namespace

std::string AboutVersionText(int majorVersion, int minorVersion) {
  std::string text = "Version ";
  AppendInteger(text, majorVersion);
  text += '.';
  AppendInteger(text, minorVersion);
  text += " Beta";
  return text;
}

Region AboutRegion(double anim, int twipsPerPixelX, int twipsPerPixelY) {
  return Region::Combine(EllipseAt(kEllipses[0], anim, twipsPerPixelX, twipsPerPixelY),
                         EllipseAt(kEllipses[1], anim, twipsPerPixelX, twipsPerPixelY),
                         CombineMode::Or);
}

frmAbout::frmAbout(int twipsPerPixelX, int twipsPerPixelY)
    : twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY) {}

Region frmAbout::LoadOutline() const { return AboutRegion(0, twipsPerPixelX_, twipsPerPixelY_); }

frmAbout::Frame frmAbout::Tick() {
  Frame frame{AboutRegion(static_cast<double>(position_) / kLastStep, twipsPerPixelX_,
                          twipsPerPixelY_),
              position_ + 1};
  position_ += direction_;
  if (position_ < 0) {
    position_ = 0;
    direction_ = 1;
  } else if (position_ > kLastStep) {
    position_ = kLastStep;
    direction_ = -1;
  }
  return frame;
}

}  // namespace morvane
