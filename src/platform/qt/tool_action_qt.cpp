#include "platform/qt/tool_action_qt.h"

#include <QAction>

#include "platform/qt/qt_text.h"
#include "shell/commands/command_table.h"

namespace morvane {

void ShowToolOnAction(QAction& action, const Tool& tool, bool toggle) {
  // The shortcut is shown, not bound: the window's key handling runs it.
  QString text = ToQString(tool.Caption);
  if (!tool.ShortcutText.empty()) text += QLatin1Char('\t') + ToQString(tool.ShortcutText);
  action.setText(text);
  action.setIconText(ToQString(WithoutAccessMarks(tool.Caption)));
  action.setToolTip(ToQString(tool.ToolTipText));
  // Qt shows an action's status tip as its menu entry is highlighted: an
  // empty one would clear the description the hover has just shown.
  action.setStatusTip(ToQString(tool.Description));
  action.setCheckable(action.isCheckable() || toggle || tool.Checked);
  action.setChecked(tool.Checked);
  action.setEnabled(tool.Enabled);
  action.setVisible(tool.Visible);
}

}  // namespace morvane
