// CustomiseLayout: the "Customise" dialog's working copy of the command bar's
// layout; the user's moves, additions and band changes reach the bar only
// through Apply.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command_bar.h"
#include "support/expected.h"

namespace morvane {

inline constexpr std::string_view kCustomiseCaption = "Customise";

// The tools of one category of the master list, in master-list order.
struct ToolCategory {
  std::string Name;  // empty for the tools that have none
  std::vector<std::string> Keys;
};

class CustomiseLayout {
 public:
  // Copies the bar's layout as it is now.
  explicit CustomiseLayout(CommandBar& bar);

  // --- The copy, as the dialog shows it.
  const std::vector<Band>& Bands() const { return working_.Bands(); }
  const Band* FindBand(std::string_view name) const { return working_.FindBand(name); }
  const Tool* FindTool(std::string_view key) const { return working_.FindTool(key); }
  CommandBarLayout Layout() const { return working_.CaptureLayout(); }
  // The master list's categories in the order they first appear.
  std::vector<ToolCategory> Categories() const;
  // Whether a band is the window's menu bar, which always stays.
  bool IsMenuBar(const Band& band) const;

  // --- Tools on bands. Positions count from 0; a position past the end
  // appends. A band shows a tool once.
  // Takes the tool at fromIndex of fromBand to position toIndex of toBand
  // (the same band reorders it).
  Status MoveTool(std::string_view fromBand, size_t fromIndex, std::string_view toBand,
                  size_t toIndex);
  // Puts a tool of the master list on a band.
  Status AddTool(std::string_view bandName, std::string_view key, size_t position);
  // Takes a tool off a band; it stays in the master list.
  Status RemoveTool(std::string_view bandName, size_t index);

  // --- Bands. Names are unique ignoring letter case and not empty.
  // A new menu gets a title on the menu bar that opens it.
  Status CreateBand(const std::string& name, BandKind kind);
  // The caption follows the new name, and menu titles keep opening the band.
  Status RenameBand(std::string_view name, const std::string& newName);
  // Menu titles that open the band go with it.
  Status DeleteBand(std::string_view name);
  Status SetBandVisible(std::string_view name, bool visible);

  // --- Closing the dialog.
  void Ok() { okPressed_ = true; }
  bool OkPressed() const { return okPressed_; }
  // Puts the copy's bands and master list onto the bar; the tools the bar
  // already has keep their own states.
  Status Apply() const;

 private:
  Expected<const Band*> ExistingBand(std::string_view name) const;
  std::vector<std::string> TitlesOpening(const Band& band) const;
  std::string UnusedToolKey(const std::string& wanted) const;
  Status AddMenuTitle(const std::string& bandName);

  CommandBar& bar_;
  CommandBar working_;
  bool okPressed_ = false;
};

}  // namespace morvane
