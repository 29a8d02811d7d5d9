// UpgradeWizardView: the layout-upgrade dialog, a modal window over an
// UpgradeWizard with its text, the tree of toolbars and menus to reset, the
// don't-ask check box and its two buttons.
#pragma once

#include <QDialog>

#include "shell/upgrade_wizard.h"

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvane {

class UpgradeWizardView : public QDialog {
 public:
  explicit UpgradeWizardView(UpgradeWizard& wizard, QWidget* owner = nullptr);

 private:
  void ToggleEntry(QTreeWidgetItem* item);
  void Upgrade();

  UpgradeWizard& wizard_;
  QTreeWidget* entries_ = nullptr;
  QCheckBox* dontAskAgain_ = nullptr;
};

// Shows the dialog modally over owner unless the wizard has nothing to offer.
void ShowUpgradeWizard(QWidget* owner, UpgradeWizard& wizard);

}  // namespace morvane
