// The play actions on edit mode's controls: typing into a text box, clicking
// a button of the numerical editor, choosing a point of its list, and the
// edit read-out.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace morvane {
class MainWin;
}

namespace morvane::cli {

// Each is false, and nothing happens, when the control is unknown, hidden or
// disabled, or the item is not in the list.
bool TypeIntoControl(MainWin& win, std::string_view control, std::string text);
bool ClickControl(MainWin& win, std::string_view control);
// item counts from 1.
bool SelectListItem(MainWin& win, std::string_view control, int item);

// The editing mode, the current object and its pending state, then, while
// numerical editing is on, what the numerical editor shows.
void PrintEdit(const MainWin& win, std::ostream& out);

}  // namespace morvane::cli
