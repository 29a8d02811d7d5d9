/*
 * Holds the fixed list of tips and the tip window's state. Open reads the start-up check box and
 * the tip number from the store and decides whether the window shows at all. NextTip walks the
 * list and wraps around. Close writes the check box and the number after the current tip, so each
 * showing starts one past the last tip seen. Until Open runs, the members keep their defaults: tip
 * 1, with tips on.
 */
#include "shell/tip_of_the_day.h"

#include <array>

#include "shell/editor_settings.h"
#include "shell/open_link.h"

namespace morvane {
namespace {

// Indexed by tip number minus one. More strings than kTipCount fail to compile, and fewer leave
// empty tips at the end.
constexpr std::array<std::string_view, kTipCount> kTips = {
    "OK, I really hate these things, but I am told that some people like them, and it has "
    "been suggested that I add one.  So here it is.  Please feel free to turn it off if "
    "you don't like it.",
    "The Zoom window can be resised and repositioned.  Just drag and drop it to move it, "
    "or drag any of the edges to resize.",
    "If you are drawing a square or a circle, hold down shift to constrain the rectangle "
    "or ellipse tools to make sure they are perfect.",
    "If you are drawing a rounded rectangle then holding down shift whilst drawing the "
    "corners will constrain them to be circular.",
    "Whilst drawing a shape, right clicking will cancel, unless drawing a polygon, in "
    "which case it will finish it.",
    "To edit a shape in an exisiting form, Open it, then use the Editor to change it, then "
    "use Modify to save it back again whilst preserving the code and form elements.",
    "Whilst editing a polygon right clicking on any point will delete it.  Right clicking "
    "elsewhere will add a point there.",
    "To repeat a shape use the Copy and Paste buttons in the Editing mode.  Then use the "
    "mouse to drag and drop position the new shape (it will initially appear in the same "
    "place it was copied from).",
    "For precise editing, use the numerical editor to enter co-ordinates by pixel numbers. "
    " Click the Numerical button whilst in Editing mode.",
    "To use the a bitmap's outline in a form, use the Edge Tracer to obtain a polygon "
    "shape from it.",
    "To improve edge tracing performance try to clean up the bitmap you use as much as "
    "possible before hand.  Anti-aliasing is not a good idea.",
    "If your paint program supports it, try viewing a bitmap you intend to edge trace in "
    "black and white (2 bit) as this will give you a very good idea of what the edge "
    "tracer will be seeing.",
    "For edge tracing a shape with holes in, set the combination mode to 'Inversion' "
    "(XOR).  Any holes will then automatically be cut out in most cases, and the 'Add All' "
    "button can be used.",
    "A large edge traced image can contain very many polygon points making it slow to "
    "edit, and, in extreme cases, slow to load.  If possible, use the built in shapes to "
    "make up the bulk of the form, and the edge tracer only for complicated parts.",
    "To trace only part of an image use the area selection button in the edge tracer to "
    "draw a box around the area containing the shape you wish to trace.",
    "You can customise the interface to suit your individual taste.  Right click on any "
    "toolbar and choose 'Customise', then drag and drop commands between any menu and "
    "toolbar.",
    "To add a new toolbar while customising the interface, click the 'New' button in the "
    "customise window, then drag and drop commands onto it.",
    "To add a new toolbar use the 'New Toolbar' command on the 'Toolbars' sub-menu of the "
    "'Tools' menu.",
    "Thats just about all the tips I could think of.  To see these tips again after "
    "turning them off, use the Tip of The Day command in the Help menu.",
    "I would appreciate it if you could send me anything you think would be usefull as a "
    "tip for the release version.  It is very difficult for me to know what needs a tip, "
    "and what is already obvious, so please send anything you had trouble discovering how "
    "to do.  Thanks,"
    "\r\n\r\n"
    "The Morvane team",
};

// Tip numbers are 1-based, from 1 to kTipCount inclusive; 0 and negatives are out of range.
bool IsTipNumber(int32_t number) { return number >= 1 && number <= kTipCount; }

}  // namespace

std::string_view TipText(int32_t number) {
  // An out-of-range number gives an empty view instead of reading past the array; tip 3 reads
  // kTips[2].
  return IsTipNumber(number) ? kTips[static_cast<size_t>(number - 1)] : std::string_view();
}

bool TipOfTheDay::Open(const SettingsStore& store) {
  // A fresh settings object receives what LoadTipSettings reads; only ShowTips and TipNumber are
  // used from it.
  EditorSettings stored;
  LoadTipSettings(store, stored);
  showTipsAtStartup_ = stored.ShowTips;
  // The check box value is kept even when the window will not show, so a later Close stores what
  // was read.
  if (!showTipsAtStartup_ && !AskedFor) return false;
  // A stored number outside 1 to kTipCount, such as 21 written after tip 20, restarts at tip 1.
  currentTip_ = IsTipNumber(stored.TipNumber) ? stored.TipNumber : 1;
  return true;
}

void TipOfTheDay::Close(SettingsStore& store) const {
  EditorSettings toStore;
  toStore.ShowTips = showTipsAtStartup_;
  // The number after the last tip is out of range, so the next showing
  // starts again with the first.
  toStore.TipNumber = currentTip_ + 1;
  SaveTipSettings(store, toStore);
}

// Wraps from kTipCount back to 1: after tip 20 comes tip 1.
void TipOfTheDay::NextTip() { currentTip_ = currentTip_ == kTipCount ? 1 : currentTip_ + 1; }

Status TipOfTheDay::SuggestTip(DesktopShell& shell) const {
  // Passes the fixed suggestion link to OpenLink and returns its status unchanged.
  return OpenLink(shell, kSuggestTipLink);
}

}  // namespace morvane
