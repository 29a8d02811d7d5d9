// The layout-upgrade dialog on the offscreen platform: its texts, its tree
// of entries, and a click on an entry through to "&Upgrade".
#include "shell/qt/upgrade_wizard_view.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "shell/built_in_layout.h"
#include "shell/memory_settings_store.h"
#include "support/older_layout.h"
#include "support/qt/qt_test_application.h"

namespace morvane {
namespace {

// Looks up a child by its object name; findChild returns null when the view has no such child.
template <typename Widget>
Widget* Child(QWidget& parent, const char* name) {
  return parent.findChild<Widget*>(QLatin1String(name));
}

TEST(UpgradeWizardViewTest, ShowsTheEntriesMarkedAndUpgradesWhatStaysMarked) {
  testing::EnsureApplication();
  const CommandBarLayout original = BuiltInLayout();
  CommandBar bar;
  ASSERT_TRUE(bar.RestoreLayout(testing::OlderLayout()));
  MemorySettingsStore store;
  UpgradeWizard wizard(bar, original, store);
  UpgradeWizardView view(wizard);

  EXPECT_EQ(view.windowTitle(), "Morvane Upgrade");
  EXPECT_TRUE(Child<QLabel>(view, "UpgradeText")->text().startsWith("This version of Morvane"));
  QCheckBox* dontAsk = Child<QCheckBox>(view, "DontAskAgain");
  EXPECT_EQ(dontAsk->text(), "Don't ask me about these again.");
  EXPECT_FALSE(dontAsk->isChecked());
  QPushButton* upgrade = Child<QPushButton>(view, "Upgrade");
  EXPECT_EQ(upgrade->text(), "&Upgrade");
  EXPECT_TRUE(upgrade->isDefault());
  EXPECT_EQ(Child<QPushButton>(view, "Cancel")->text(), "Cancel");

  QTreeWidget* tree = Child<QTreeWidget>(view, "Entries");
  // There must be six entries, and each starts checked and expanded.
  ASSERT_EQ(tree->topLevelItemCount(), 6);
  QStringList texts;
  for (int index = 0; index < tree->topLevelItemCount(); ++index) {
    QTreeWidgetItem* item = tree->topLevelItem(index);
    texts << item->text(0);
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    EXPECT_TRUE(item->isExpanded());
  }
  EXPECT_EQ(texts, (QStringList{"Edit Bar", "Help Menu", "Toolbar", "Draw Menu", "Tools Menu",
                                "File Menu"}));
  QTreeWidgetItem* editBar = tree->topLevelItem(0);
  ASSERT_EQ(editBar->childCount(), 2);
  EXPECT_EQ(editBar->child(1)->text(0), "Paste Shape");

  // A child cannot be marked; a click on its entry toggles the entry.
  emit tree->itemClicked(editBar->child(0), 0);
  EXPECT_TRUE(wizard.Entries()[0].Marked);
  QTreeWidgetItem* helpMenu = tree->topLevelItem(1);
  emit tree->itemClicked(helpMenu, 0);
  EXPECT_FALSE(wizard.Entries()[1].Marked);
  EXPECT_EQ(helpMenu->checkState(0), Qt::Unchecked);

  // With DontAskAgain checked, Upgrade stores HelpMenu=False for the one entry left unmarked. It
  // also applies the still-marked Edit Bar entry, so PasteShape appears in that band.
  dontAsk->setChecked(true);
  upgrade->click();
  EXPECT_EQ(view.result(), QDialog::Accepted);
  EXPECT_EQ(store.Listing(), "Upgrade/HelpMenu=False\n");
  EXPECT_TRUE(bar.BandHasTool("Edit Bar", "PasteShape"));
}

}  // namespace
}  // namespace morvane
