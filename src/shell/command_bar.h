// CommandBar: the editor's master tool list and its bands (menu bar, menus,
// toolbars); every band that shows a key shows that one tool's state.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "support/expected.h"

namespace morvane {

// How a tool shows itself. A menu title opens the band named by its
// OpensBand; the drop-down list and the edit box are input fields; a label
// only shows its caption.
enum class ToolStyle { Button, MenuTitle, DropDownList, EditBox, Label };

enum class BandKind { MenuBar, PopupMenu, Toolbar };

struct Tool {
  std::string Key;
  int32_t Id = 0;
  std::string Caption;  // "&" marks the access letter
  std::string ToolTipText;
  std::string Description;  // the status-bar text while the pointer is over the tool
  std::string Category;
  bool Enabled = true;
  bool Checked = false;
  bool Visible = true;
  int32_t HelpContextId = 0;  // 0: no help topic
  std::string ShortcutText;   // "Ctrl+N"; empty for none
  ToolStyle Style = ToolStyle::Button;
  std::string OpensBand;  // menu titles only
  // Contents of the input fields, filled by the program at run time.
  std::string Text;
  std::vector<std::string> Items;
  int SelectedIndex = -1;  // -1: nothing selected
  // The toolbar image the program shows in place of the tool's own, by its
  // name ("Radius"); empty: its own.
  std::string Picture;

  bool operator==(const Tool&) const = default;
};

struct Band {
  std::string Name;  // the program finds a band by it, ignoring letter case
  std::string Caption;
  BandKind Kind = BandKind::Toolbar;
  bool Visible = true;
  std::vector<std::string> ToolKeys;  // in order

  bool operator==(const Band&) const = default;
};

// A captured arrangement: the master tool list (as the records of the tools
// it had) and the bands with their membership, order and visibility.
struct CommandBarLayout {
  std::vector<Tool> Tools;
  std::vector<Band> Bands;

  bool operator==(const CommandBarLayout&) const = default;
};

// Checks what a restore relies on: unique tool keys, unique band names
// (ignoring letter case), non-empty keys and names, and every band's keys in
// the tool list. The failure names the first offending key or band.
Status CheckLayout(const CommandBarLayout& layout);

// What changed, for views: one tool's state (Key), or the bands and the
// master list as a whole (Key empty).
struct CommandBarChange {
  std::string Key;
};

class CommandBar {
 public:
  using Observer = std::function<void(const CommandBarChange&)>;

  // Every change after this call is reported to observer (one observer; a
  // new one replaces the old).
  void SetObserver(Observer observer) { observer_ = std::move(observer); }
  // Goes up with every change, so a view can tell whether it is current.
  uint64_t Revision() const { return revision_; }

  // --- Master tool list. Keys compare exactly.
  const std::vector<Tool>& Tools() const { return tools_; }
  const Tool* FindTool(std::string_view key) const;
  // Adds a tool at the end of the master list; refuses an empty or known key.
  Status AddTool(Tool tool);
  int32_t LargestToolId() const;

  // Reads give false or an empty text for a key the list lacks; writes
  // return false for it and change nothing.
  bool Enabled(std::string_view key) const;
  bool Checked(std::string_view key) const;
  bool Visible(std::string_view key) const;
  std::string Caption(std::string_view key) const;
  std::string Description(std::string_view key) const;
  int32_t HelpContextId(std::string_view key) const;
  bool SetEnabled(std::string_view key, bool enabled);
  bool SetChecked(std::string_view key, bool checked);
  bool SetVisible(std::string_view key, bool visible);
  bool SetCaption(std::string_view key, std::string caption);
  bool SetDescription(std::string_view key, std::string description);
  bool SetHelpContextId(std::string_view key, int32_t helpContextId);
  bool SetText(std::string_view key, std::string text);
  bool SetItems(std::string_view key, std::vector<std::string> items);
  // An index outside the items selects nothing.
  bool SetSelectedIndex(std::string_view key, int index);
  bool SetPicture(std::string_view key, std::string picture);
  // The band a menu title opens (a renamed band keeps its titles).
  bool SetOpensBand(std::string_view key, std::string bandName);

  // --- Bands, in order. Names compare ignoring letter case.
  const std::vector<Band>& Bands() const { return bands_; }
  const Band* FindBand(std::string_view name) const;
  bool BandHasTool(std::string_view bandName, std::string_view key) const;
  bool SetBandVisible(std::string_view name, bool visible);
  // Refuses an empty name, a name another band has, and every key the master
  // list lacks.
  Status AddBand(Band band);
  Status RenameBand(std::string_view name, std::string newName);
  Status SetBandTools(std::string_view name, std::vector<std::string> keys);

  // --- Layouts.
  CommandBarLayout CaptureLayout() const;
  // The master list becomes the layout's keys in its order and the bands
  // become its bands. A tool the list already has keeps its record (captions
  // and states are the program's); a tool it lacks comes from the layout.
  // An unsound layout (see CheckLayout) changes nothing.
  Status RestoreLayout(const CommandBarLayout& layout);
  // Puts back one band as the layout holds it (appended when the bar lacks
  // it), adding any of its tools the master list lacks from the layout.
  Status RestoreBand(const CommandBarLayout& layout, std::string_view name);

 private:
  Tool* MutableTool(std::string_view key);
  Band* MutableBand(std::string_view name);
  bool MissingKey(const std::vector<std::string>& keys, std::string* missing) const;
  void Reindex();
  void Changed(std::string key);
  template <typename Change>
  bool ChangeTool(std::string_view key, Change change);

  std::vector<Tool> tools_;
  std::unordered_map<std::string, size_t> toolIndex_;
  std::vector<Band> bands_;
  Observer observer_;
  uint64_t revision_ = 0;
};

}  // namespace morvane
