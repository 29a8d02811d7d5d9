// TipOfTheDayView: the tip window, a modal dialog over TipOfTheDay with the
// tip on a white panel, the start-up check box and its three buttons.
#pragma once

#include <QDialog>

#include "ports/desktop_shell.h"
#include "ports/settings_store.h"
#include "shell/tip_of_the_day.h"

class QCheckBox;
class QLabel;

namespace morvane {

class TipOfTheDayView : public QDialog {
 public:
  // tips has been opened; the view keeps it in step with the check box and
  // the buttons. Suggestions go to shell.
  TipOfTheDayView(TipOfTheDay& tips, DesktopShell& shell, QWidget* owner = nullptr);

 private:
  void ShowCurrentTip();
  void NextTip();
  void SuggestTip();

  TipOfTheDay& tips_;
  DesktopShell& shell_;
  QLabel* tipText_ = nullptr;
  QCheckBox* showTips_ = nullptr;
};

// Shows the tip window modally over owner unless tips at start-up are off
// and the user did not ask for it (askedFor: the "TipOfDay" command), and
// stores its settings when it closes.
void ShowTipOfTheDay(QWidget* owner, SettingsStore& store, bool askedFor);

}  // namespace morvane
