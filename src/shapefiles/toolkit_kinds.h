// The kinds of code written for the toolkits Linux programs use, one row
// each: the name the command line takes, the extension, the export dialog's
// filter entry and the writer. Apart from FileKind: these are outputs only,
// never opened as a shape, and their numbers are stored nowhere.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shapefiles/toolkit_writers.h"

namespace morvane {

enum class ToolkitKind { Qt, Gtk3, X11, Sdl2, PyQt, Css };

inline constexpr std::string_view kEmptyToolkitShapeMessage =
    "The shape is empty: there is no region to write.";

struct ToolkitKindRow {
  ToolkitKind kind;
  std::string_view cliName;      // "qt"
  std::string_view extension;    // ".h"
  std::string_view filterEntry;  // "Name|pattern", at the kind's filter index
  ToolkitWriterFunction write;
};

// Every kind, in the export dialog's order: the filter index (from 1) is the
// position here, since four kinds share ".h".
std::span<const ToolkitKindRow> ToolkitKindRows();

const ToolkitKindRow& ToolkitKindRowOf(ToolkitKind kind);

// The export dialog's filter, one entry a kind.
std::string ToolkitDialogFilter();

}  // namespace morvane
