/*
 * Holds the table of the six toolkit kinds, each row stored at its kind's enum number.
 * ToolkitKindRowOf therefore indexes the table directly. A compile-time check keeps the rows in
 * that order. The export dialog's filter is the rows' filter entries joined in table order.
 */
#include "shapefiles/toolkit_kinds.h"

#include <array>

namespace morvane {
namespace {

constexpr std::array<ToolkitKindRow, 6> kToolkitKinds{{
    {ToolkitKind::Qt, "qt", ".h", "Qt C++ Header (*.h)|*.h", WriteQtHeader},
    {ToolkitKind::Gtk3, "gtk3", ".h", "GTK 3 C Header (*.h)|*.h", WriteGtk3Header},
    {ToolkitKind::X11, "x11", ".h", "X11 C Header (*.h)|*.h", WriteX11Header},
    {ToolkitKind::Sdl2, "sdl2", ".h", "SDL 2 C Header (*.h)|*.h", WriteSdl2Header},
    {ToolkitKind::PyQt, "pyqt", ".py", "Python Qt Module (*.py)|*.py", WritePyQtModule},
    {ToolkitKind::Css, "css", ".css", "CSS Clip Path (*.css)|*.css", WriteCssClipPath},
}};

// Each row sits at its kind's number, so a kind finds its row at once.
constexpr bool RowsInKindOrder() {
  for (size_t index = 0; index < kToolkitKinds.size(); ++index) {
    if (static_cast<size_t>(kToolkitKinds[index].kind) != index) return false;
  }
  return true;
}
// Reordering the rows or the enum without the other stops the build here.
static_assert(RowsInKindOrder());

}  // namespace

std::span<const ToolkitKindRow> ToolkitKindRows() { return kToolkitKinds; }

const ToolkitKindRow& ToolkitKindRowOf(ToolkitKind kind) {
  // at throws std::out_of_range for a value outside the six rows.
  return kToolkitKinds.at(static_cast<size_t>(kind));
}

std::string ToolkitDialogFilter() {
  std::string filter;
  for (const ToolkitKindRow& row : kToolkitKinds) {
    // The "|" goes only between entries, giving "Qt C++ Header (*.h)|*.h|GTK 3 C Header
    // (*.h)|*.h|..." with no trailing bar.
    if (!filter.empty()) filter.push_back('|');
    filter.append(row.filterEntry);
  }
  return filter;
}

}  // namespace morvane
