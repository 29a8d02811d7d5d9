// NewMenu: the "Add New Menu" dialog: a menu title on the menu bar that
// opens a band, made new or taken from an existing toolbar (converted to a
// menu copy of its own).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ports/user_dialogs.h"
#include "shell/command_bar.h"

namespace morvane {

inline constexpr std::string_view kNewMenuCaption = "Add New Menu";

class NewMenu {
 public:
  NewMenu(CommandBar& bar, UserDialogs& dialogs);

  const std::string& MenuName() const { return menuName_; }
  // The band the menu opens, as the combo box shows it.
  const std::string& BandText() const { return bandText_; }
  // The combo box's entries: every band's name, in band order.
  std::vector<std::string> BandNames() const;
  bool OkEnabled() const { return !bandText_.empty(); }

  // The user's name for the menu; the band follows as "<name>Menu" unless
  // the user chose another.
  void SetMenuName(std::string name);
  // The user typed or picked the band.
  void SetBandText(std::string text) { bandText_ = std::move(text); }
  // Adds the menu; false while the dialog stays open (a toolbar the user did
  // not let become a menu, or a menu that cannot be added, which is told).
  bool Ok();

 private:
  // The band to open, made when it does not exist; none when the user
  // keeps a toolbar from becoming a menu.
  const Band* BandToOpen();
  const Band* MenuCopyOf(const Band& toolbar);
  void Warn(const std::string& text);

  CommandBar& bar_;
  UserDialogs& dialogs_;
  std::string menuName_;
  std::string bandText_;
};

}  // namespace morvane
