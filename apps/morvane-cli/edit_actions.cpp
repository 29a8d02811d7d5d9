/*
 * Drives the editor's controls as a user would, but only controls the user could reach now. The
 * current-record box must be an enabled, visible tool on a visible band. A numerical-editor
 * control must have a known name, the numerical editor must be active outside graphical editing,
 * and the frame must show the control. PrintEdit always prints the mode caption, the current index
 * and the reset state. It adds the frame's visible boxes, point list and fill only while numerical
 * editing is on.
 */
#include "edit_actions.h"

#include <optional>
#include <ostream>

#include "shell/commands/command_table.h"
#include "shell/edit_mode.h"
#include "shell/main_win.h"

namespace morvane::cli {
namespace {

// The boxes PrintEdit prints, in this order, each only when the frame shows it.
constexpr EditControl kShownBoxes[] = {EditControl::X1,           EditControl::Y1,
                                       EditControl::X2,           EditControl::Y2,
                                       EditControl::RoundedRectX, EditControl::RoundedRectY,
                                       EditControl::PolyX,        EditControl::PolyY};

bool NumericalEditing(const MainWin& win) {
  return win.Edit().Active() && !InGraphicalEditing(win.Bar());
}

// A control of the numerical editor the user can reach now.
std::optional<EditControl> ReachableFrameControl(const MainWin& win, std::string_view name) {
  const std::optional<EditControl> control = EditControlNamed(name);
  if (!control || !NumericalEditing(win) || !win.Frame().IsVisible(*control)) return std::nullopt;
  return control;
}

// A tool the user can reach: enabled, and shown on a visible band.
bool ToolReachable(const MainWin& win, std::string_view key) {
  const CommandBar& bar = win.Bar();
  // Being enabled and visible is not enough: the tool must also sit on at least one visible band.
  if (!bar.Enabled(key) || !bar.Visible(key)) return false;
  for (const Band& band : bar.Bands()) {
    if (band.Visible && bar.BandHasTool(band.Name, key)) return true;
  }
  return false;
}

std::string_view FillText(std::optional<FillMode> fill) {
  if (!fill) return "";
  return *fill == FillMode::Alternate ? "Alternate" : "Winding";
}

}  // namespace

bool TypeIntoControl(MainWin& win, std::string_view control, std::string text) {
  const std::string_view box = KeyOf(CommandId::CurrentRecordBox);
  // The current-record box is a command-bar tool, not a frame control, so it takes its own path.
  // ToolTextChanged follows SetText so the window handles the new text.
  if (control == box) {
    if (!ToolReachable(win, box)) return false;
    win.Bar().SetText(box, std::move(text));
    win.ToolTextChanged(box);
    return true;
  }
  const std::optional<EditControl> reached = ReachableFrameControl(win, control);
  // Only text boxes take typing; naming a visible button here fails.
  if (!reached || !IsTextBox(*reached)) return false;
  win.Frame().TypeText(*reached, std::move(text));
  return true;
}

bool ClickControl(MainWin& win, std::string_view control) {
  const std::optional<EditControl> reached = ReachableFrameControl(win, control);
  if (!reached) return false;
  EditFrame& frame = win.Frame();
  // Each named button calls its own click. Any other reached control falls through to the
  // combine-button search.
  switch (*reached) {
    case EditControl::PolyAdd:
      frame.ClickAdd();
      return true;
    case EditControl::PolyRemove:
      frame.ClickRemove();
      return true;
    case EditControl::PolyChange:
      frame.ClickChange();
      return true;
    case EditControl::AlternateB:
      frame.ClickAlternate();
      return true;
    case EditControl::WindingB:
      frame.ClickWinding();
      return true;
    default:
      break;
  }
  // Combine buttons are matched by index up to kPictureButtonCount. A reached control that is
  // neither a named button nor a combine button, such as a text box or the list, gives false.
  for (int index = 0; index < kPictureButtonCount; ++index) {
    if (*reached != CombineButtonControl(index)) continue;
    frame.PressCombineButton(index);
    return true;
  }
  return false;
}

bool SelectListItem(MainWin& win, std::string_view control, int item) {
  const std::optional<EditControl> reached = ReachableFrameControl(win, control);
  // An empty optional never equals PolyPointsList, so an unknown or unreachable control also fails
  // here.
  if (reached != EditControl::PolyPointsList) return false;
  // item counts from 1 and becomes a 0-based index. With 3 points, item 3 clicks index 2, while 0
  // and 4 fail.
  if (item < 1 || static_cast<size_t>(item) > win.Frame().PointItems().size()) return false;
  win.Frame().ClickPointItem(item - 1);
  return true;
}

void PrintEdit(const MainWin& win, std::ostream& out) {
  out << "mode: " << win.Bar().Caption(KeyOf(CommandId::ModeSwap)) << "\n";
  out << "current: " << win.Edit().CurrentIndex() << "\n";
  out << "reset: " << (win.Bar().Enabled(KeyOf(CommandId::ResetB)) ? "enabled" : "disabled")
      << "\n";
  // Outside numerical editing only the three general lines are printed.
  if (!NumericalEditing(win)) return;
  const EditFrame& frame = win.Frame();
  out << "type: " << CodeOf(frame.NumericalType()) << "\n";
  out << "method: " << CodeOf(frame.NumericalMethod()) << "\n";
  for (EditControl box : kShownBoxes) {
    if (frame.IsVisible(box)) out << EditControlName(box) << "=" << frame.Text(box) << "\n";
  }
  // The point list and fill belong only to polygons.
  if (frame.NumericalType() != ObjectType::Polygon) return;
  out << "list:";
  for (const std::string& item : frame.PointItems()) out << " " << item;
  // An empty list still prints "list: " with its trailing space, keeping the line's form.
  if (frame.PointItems().empty()) out << " ";
  // With no fill, FillText gives empty text, leaving "fill: ".
  out << "\nfill: " << FillText(frame.Fill()) << "\n";
}

}  // namespace morvane::cli
