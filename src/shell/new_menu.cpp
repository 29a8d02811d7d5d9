/*
 * Lets the user add a menu title to the menu bar and choose the band it opens. SetMenuName keeps
 * the band text equal to "<name>Menu" until the user picks another band. Ok resolves the band
 * through BandToOpen, which finds it, creates a new popup menu, or, once the user agrees, adds a
 * hidden menu copy of a toolbar. It then adds a menu-title tool that opens that band and puts the
 * title last on the "MenuBar" band. Any CommandBar failure is shown as a warning and Ok returns
 * false, so the dialog stays open.
 */
#include "shell/new_menu.h"

#include "document/document_commands.h"

namespace morvane {
namespace {

constexpr std::string_view kMenuSuffix = "Menu";
constexpr std::string_view kMenuBar = "MenuBar";
constexpr std::string_view kConvertTitle = "Add new menu";
constexpr int32_t kMenuTitleIdStep = 10;

std::string Suggestion(std::string_view name) { return std::string(name) + std::string(kMenuSuffix); }

// The band text a user left alone: the suggestion for the name one
// character shorter, or for the name one character longer.
bool FollowsTheName(std::string_view text, std::string_view name) {
  // Typing one more character: with name "File" and text "FilMenu", the text equals the suggestion
  // for "Fil". The second test covers one character deleted: with name "Fi" and text "FilMenu",
  // the size is 2+1+4=7, the text starts with "Fi" and ends with "Menu".
  if (text == Suggestion(name.substr(0, name.size() - 1))) return true;
  return text.size() == name.size() + 1 + kMenuSuffix.size() && text.starts_with(name) &&
         text.ends_with(kMenuSuffix);
}

}  // namespace

NewMenu::NewMenu(CommandBar& bar, UserDialogs& dialogs) : bar_(bar), dialogs_(dialogs) {}

std::vector<std::string> NewMenu::BandNames() const {
  std::vector<std::string> names;
  for (const Band& band : bar_.Bands()) names.push_back(band.Name);
  return names;
}

void NewMenu::SetMenuName(std::string name) {
  menuName_ = std::move(name);
  // An empty name empties the band text, and OkEnabled turns false with it.
  if (menuName_.empty()) {
    bandText_.clear();
  } else if (bandText_.empty() || FollowsTheName(bandText_, menuName_)) {
    bandText_ = Suggestion(menuName_);
  }
}

bool NewMenu::Ok() {
  const Band* band = BandToOpen();
  if (band == nullptr) return false;
  Tool title;
  // The title id sits one step above every existing id: a largest id of 230 gives 240.
  title.Id = bar_.LargestToolId() + kMenuTitleIdStep;
  title.Key = menuName_;
  title.Caption = menuName_;
  title.ToolTipText = menuName_ + " menu";
  title.Style = ToolStyle::MenuTitle;
  title.OpensBand = band->Name;
  if (Status added = bar_.AddTool(title); !added) {
    Warn(added.message());
    return false;
  }
  // The menu bar's key list is copied, the title's key (the menu name) goes on the end, and the
  // list is set back whole.
  std::vector<std::string> keys = bar_.FindBand(kMenuBar)->ToolKeys;
  keys.push_back(menuName_);
  if (Status placed = bar_.SetBandTools(kMenuBar, std::move(keys)); !placed) {
    Warn(placed.message());
    return false;
  }
  return true;
}

const Band* NewMenu::BandToOpen() {
  // The typed text is first looked up as a band name; if there is no such band, a visible popup
  // menu of that name is created.
  const Band* band = bar_.FindBand(bandText_);
  if (band == nullptr) {
    if (Status added = bar_.AddBand({bandText_, bandText_, BandKind::PopupMenu, true, {}});
        !added) {
      Warn(added.message());
      return nullptr;
    }
    return bar_.FindBand(bandText_);
  }
  // The box then shows the band's name exactly as the bar stores it.
  bandText_ = band->Name;
  if (band->Kind == BandKind::PopupMenu) return band;
  const MessageAnswer answer = dialogs_.ShowMessage(
      {"Selected toolbar '" + band->Name + "' is not a menu.  Should it be converted to one?",
       std::string(kConvertTitle), MessageIcon::Question, MessageButtons::YesNo, 1});
  // Any answer but Yes keeps the toolbar as it is and opens nothing.
  if (answer != MessageAnswer::Yes) return nullptr;
  return MenuCopyOf(*band);
}

// The toolbar stays as it was; its menu copy is hidden until a title opens it.
const Band* NewMenu::MenuCopyOf(const Band& toolbar) {
  std::string name = Suggestion(toolbar.Name);
  // Picks the first free name: for toolbar "Tools" with "ToolsMenu" taken, it tries "ToolsMenu1",
  // then "ToolsMenu2", and so on.
  for (int number = 1; bar_.FindBand(name) != nullptr; ++number) {
    name = Suggestion(toolbar.Name) + std::to_string(number);
  }
  Band copy = toolbar;
  copy.Name = name;
  copy.Kind = BandKind::PopupMenu;
  copy.Visible = false;
  if (Status added = bar_.AddBand(std::move(copy)); !added) {
    Warn(added.message());
    return nullptr;
  }
  // The band text names the copy, so the title's OpensBand and the box both point at the band
  // actually opened.
  bandText_ = name;
  return bar_.FindBand(name);
}

void NewMenu::Warn(const std::string& text) {
  dialogs_.ShowMessage({text, std::string(kProgramTitle), MessageIcon::Warning});
}

}  // namespace morvane
