// AboutForm: the editor's about box: its version, the two link areas, and
// the credits strip that scrolls along its bottom, each entry a link.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ports/desktop_shell.h"
#include "support/expected.h"

namespace morvane {

inline constexpr std::string_view kAuthorEmailLink = "mailto:author@morvane.example.org";
inline constexpr std::string_view kHomePageLink = "https://morvane.example.org/";
inline constexpr std::string_view kEmailCaption = "Email the Author";
inline constexpr std::string_view kHomePageCaption = "Program Homepage";

// The box at 15 twips per pixel, in pixels (4020 by 2340 twips): the box
// keeps this pixel size on every screen.
inline constexpr int kAboutWidth = 268;
inline constexpr int kAboutHeight = 156;

// One entry of the credits strip: the columns of the strip's picture it
// covers (from, to inclusive), its text and its link.
struct CreditEntry {
  int From;
  int To;
  std::string_view Text;
  std::string_view Link;
};
std::span<const CreditEntry> Credits();
// The width of the strip's picture: its entries side by side.
int CreditsWidth();

// "Version " + major + "." + minor.
std::string EditorVersionText(int majorVersion, int minorVersion);

class AboutForm {
 public:
  // stripWidth: the visible width S of the credits strip, in pixels.
  explicit AboutForm(int stripWidth);

  // The pointer at (x, y) in the box's pixels: over a link area the link
  // label shows its caption and the pointer becomes the hand.
  void PointerOverBox(int x, int y);
  // The pointer at x in the strip's pixels: the entry there is highlighted
  // and its caption shown; none outside every entry.
  void PointerOverStrip(int x);
  // A click opens the link shown; with none shown the box closes (true).
  // A link the desktop cannot open is reported in the status.
  bool Click(DesktopShell& shell, Status& opened);

  bool LinkShown() const { return link_.has_value(); }
  std::string_view LinkCaption() const { return caption_; }
  std::optional<size_t> HighlightedEntry() const { return highlighted_; }

  // One step of the strip: P moves on by one; past the picture and the
  // strip it starts again from S with the strip cleared (true).
  bool Tick();
  int ScrollPosition() const { return position_; }
  // Where the strip's picture is painted: at S - P, and once P has passed
  // the picture's width, a second copy right behind it.
  std::vector<int> PicturePositions() const;

 private:
  void ShowLink(std::string_view link, std::string_view caption);
  void HideLink();

  int stripWidth_;
  int position_ = 0;
  std::optional<std::string_view> link_;
  std::string_view caption_;
  std::optional<size_t> highlighted_;
};

}  // namespace morvane
