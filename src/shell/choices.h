// The tools of the choice groups (drawing style, polygon fill, circle
// origin, filled or outlined, object type, combine method) show what the
// preferences and the drawing session hold; they are never the record.
#pragma once

namespace morvane {

class MainWin;

// Checks the chosen tool of every group and unchecks the others.
void ShowChoices(MainWin& win);

}  // namespace morvane
