/*
 * Tracks where the pointer is over the about box and how far the credits strip has scrolled.
 * PointerOverBox and PointerOverStrip each clear the highlight, then set or clear the shown link
 * and caption that Click later opens. Tick moves the scroll position, and PicturePositions turns
 * it into paint offsets. The strip's geometry rests on kCredits, whose entries are meant to cover
 * consecutive columns.
 */
#include "shell/about_form.h"

#include "shell/open_link.h"

namespace morvane {
namespace {

// The link areas, in the box's pixels: one band across, two squares on it.
constexpr int kLinkBandTop = 103;
constexpr int kLinkBandBottom = 128;
constexpr int kEmailLeft = 28;
constexpr int kEmailRight = 53;
constexpr int kHomeLeft = 217;
constexpr int kHomeRight = 242;

constexpr CreditEntry kCredits[] = {
    {0, 179, "Morvane: shaped windows for every toolkit", "https://morvane.example.org/"},
    {180, 339, "Regions with pixman", "https://pixman.org/"},
    {340, 479, "Windows and widgets with Qt", "https://www.qt.io/"},
    {480, 659, "Tests with GoogleTest", "https://github.com/google/googletest"},
};

// Both ends are excluded, so a pointer exactly on an edge, such as y 103 or x 28, is outside the
// area.
bool Inside(int value, int low, int high) { return low < value && value < high; }

}  // namespace

std::span<const CreditEntry> Credits() { return kCredits; }

// This assumes the entries run in column order with no gaps: the last entry ends at 659, so the
// picture is 660 pixels wide.
int CreditsWidth() { return kCredits[std::size(kCredits) - 1].To + 1; }

std::string EditorVersionText(int majorVersion, int minorVersion) {
  return "Version " + std::to_string(majorVersion) + "." + std::to_string(minorVersion);
}

AboutForm::AboutForm(int stripWidth) : stripWidth_(stripWidth) {}

void AboutForm::PointerOverBox(int x, int y) {
  highlighted_.reset();
  if (Inside(y, kLinkBandTop, kLinkBandBottom) && Inside(x, kEmailLeft, kEmailRight)) {
    ShowLink(kAuthorEmailLink, kEmailCaption);
  } else if (Inside(y, kLinkBandTop, kLinkBandBottom) && Inside(x, kHomeLeft, kHomeRight)) {
    ShowLink(kHomePageLink, kHomePageCaption);
  } else {
    HideLink();
  }
}

void AboutForm::PointerOverStrip(int x) {
  // Maps the pointer to a picture column. The picture starts at S - P, so column = P + x - S. With
  // S 200, P 250 and x 10, the column is 60, which falls in the first entry.
  const int column = position_ + x - stripWidth_;
  highlighted_.reset();
  for (size_t index = 0; index < std::size(kCredits); ++index) {
    if (column < kCredits[index].From || column > kCredits[index].To) continue;
    highlighted_ = index;
    ShowLink(kCredits[index].Link, kCredits[index].Text);
    return;
  }
  HideLink();
}

bool AboutForm::Click(DesktopShell& shell, Status& opened) {
  if (!link_) return true;
  opened = OpenLink(shell, *link_);
  return false;
}

bool AboutForm::Tick() {
  ++position_;
  // The restart at S rather than 0 is seamless. At the last step the second copy sits at S - (W +
  // S) + W = 0, which is where the first copy lands once P is S again.
  if (position_ <= CreditsWidth() + stripWidth_) return false;
  position_ = stripWidth_;
  return true;
}

std::vector<int> AboutForm::PicturePositions() const {
  std::vector<int> positions{stripWidth_ - position_};
  if (position_ > CreditsWidth()) positions.push_back(stripWidth_ - position_ + CreditsWidth());
  return positions;
}

void AboutForm::ShowLink(std::string_view link, std::string_view caption) {
  link_ = link;
  caption_ = caption;
}

void AboutForm::HideLink() {
  link_.reset();
  caption_ = {};
}

}  // namespace morvane
