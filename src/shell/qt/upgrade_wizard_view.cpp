/*
 * Builds the modal upgrade dialog from an UpgradeWizard's entries and relays the user's choices
 * back to it. Each entry becomes a top-level tree item with its children beneath it. A click on a
 * top-level item toggles the wizard's mark and then shows the mark the wizard now holds, so the
 * wizard alone owns that state. Upgrade passes the check box to the wizard before accepting, while
 * Cancel and Escape reject without touching the wizard.
 */
#include "shell/qt/upgrade_wizard_view.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace morvane {
namespace {

// An entry's mark shows as its check indicator; only a click on the entry
// changes it, so the indicator is not the user's to tick.
void ShowMark(QTreeWidgetItem& item, bool marked) {
  item.setCheckState(0, marked ? Qt::Checked : Qt::Unchecked);
}

QTreeWidgetItem* MakeEntryItem(const UpgradeEntry& entry, QTreeWidget& tree) {
  auto* item = new QTreeWidgetItem(&tree, QStringList{ToQString(entry.Text)});
  // Only enabled, not user-checkable: a click still reaches itemClicked, but the indicator does
  // not flip on its own.
  item->setFlags(Qt::ItemIsEnabled);
  ShowMark(*item, entry.Marked);
  for (const UpgradeChild& child : entry.Children) {
    auto* childItem = new QTreeWidgetItem(item, QStringList{ToQString(child.Text)});
    // Children get no check state, so they show no indicator.
    childItem->setFlags(Qt::ItemIsEnabled);
  }
  item->setExpanded(entry.Expanded);
  return item;
}

}  // namespace

UpgradeWizardView::UpgradeWizardView(UpgradeWizard& wizard, QWidget* owner)
    : QDialog(owner), wizard_(wizard) {
  setWindowTitle(ToQString(kUpgradeCaption));
  setModal(true);

  auto* text = new QLabel(ToQString(kUpgradeText), this);
  text->setObjectName(QStringLiteral("UpgradeText"));
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);

  entries_ = new QTreeWidget(this);
  entries_->setObjectName(QStringLiteral("Entries"));
  entries_->setHeaderHidden(true);
  entries_->setColumnCount(1);
  // Items are added in the wizard's order, so a top-level index equals the entry index that
  // ToggleEntry passes back.
  for (const UpgradeEntry& entry : wizard_.Entries()) MakeEntryItem(entry, *entries_);

  dontAskAgain_ = new QCheckBox(ToQString(kUpgradeDontAskCaption), this);
  dontAskAgain_->setObjectName(QStringLiteral("DontAskAgain"));

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* upgrade =
      buttons->addButton(ToQString(kUpgradeButtonCaption), QDialogButtonBox::AcceptRole);
  upgrade->setObjectName(QStringLiteral("Upgrade"));
  upgrade->setDefault(true);
  QPushButton* cancel =
      buttons->addButton(ToQString(kUpgradeCancelCaption), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("Cancel"));
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(dontAskAgain_);
  bottom->addStretch();
  bottom->addWidget(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(entries_, 1);
  layout->addLayout(bottom);

  connect(entries_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { ToggleEntry(item); });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { Upgrade(); });
  // Escape rejects as Cancel does: nothing changes.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void UpgradeWizardView::ToggleEntry(QTreeWidgetItem* item) {
  // Children name the missing commands; they cannot be marked.
  if (item == nullptr || item->parent() != nullptr) return;
  const int index = entries_->indexOfTopLevelItem(item);
  if (index < 0) return;
  wizard_.ToggleEntry(static_cast<size_t>(index));
  // The mark is read back from the wizard rather than flipped here, so the indicator matches
  // whatever the toggle decided.
  ShowMark(*item, wizard_.Entries()[static_cast<size_t>(index)].Marked);
}

void UpgradeWizardView::Upgrade() {
  wizard_.Upgrade(dontAskAgain_->isChecked());
  accept();
}

void ShowUpgradeWizard(QWidget* owner, UpgradeWizard& wizard) {
  // An empty wizard shows no dialog at all.
  if (wizard.IsEmpty()) return;
  // exec blocks until the dialog closes, so this view on the stack outlives every click it
  // handles.
  UpgradeWizardView view(wizard, owner);
  view.exec();
}

}  // namespace morvane
