// The "Customise" dialog on the offscreen platform: its lists, the buttons
// that change the working copy, the band-name dialog's refusals, and OK.
#include "shell/qt/customise_view.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "shell/built_in_layout.h"
#include "shell/qt/band_name_dialog.h"
#include "support/qt/qt_test_application.h"

namespace morvane {
namespace {

// Finds a child by object name; null when no child of that type has the name.
template <typename Widget>
Widget* Child(QWidget& parent, const char* name) {
  return parent.findChild<Widget*>(QLatin1String(name));
}

// The list's item texts, in row order.
QStringList Texts(const QListWidget& list) {
  QStringList texts;
  for (int row = 0; row < list.count(); ++row) texts << list.item(row)->text();
  return texts;
}

// Clicks the push button with the given object name.
void Click(QWidget& view, const char* button) { Child<QPushButton>(view, button)->click(); }

// Tool rows in the category tree show the caption as text and keep the command key as tooltip; the
// search matches the heading first, then the tooltip, and returns null if either misses.
QTreeWidgetItem* CategoryTool(QTreeWidget& tree, const QString& category, const QString& key) {
  for (int index = 0; index < tree.topLevelItemCount(); ++index) {
    QTreeWidgetItem* heading = tree.topLevelItem(index);
    if (heading->text(0) != category) continue;
    for (int child = 0; child < heading->childCount(); ++child) {
      if (heading->child(child)->toolTip(0) == key) return heading->child(child);
    }
  }
  return nullptr;
}

// Fixture: makes sure a Qt application exists, then builds the built-in bar, a snapshot of its
// layout, and the dialog's working copy.
class CustomiseViewTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::EnsureApplication(); }

  CommandBar bar = MakeBuiltInCommandBar();
  // Taken before layout is built from bar, so the tests can show the dialog changes only the copy.
  const CommandBarLayout before = bar.CaptureLayout();
  CustomiseLayout layout{bar};
};

TEST_F(CustomiseViewTest, ShowsTheBandsTheirToolsAndTheCategories) {
  CustomiseView view(layout);
  EXPECT_EQ(view.windowTitle(), "Customise");
  QListWidget* bands = Child<QListWidget>(view, "Bands");
  // The built-in layout has twelve bands; menus show as caption and key, as in "File Menu
  // (mnuFile)".
  ASSERT_EQ(bands->count(), 12);
  EXPECT_EQ(bands->item(0)->text(), "Toolbar");
  EXPECT_EQ(bands->item(2)->text(), "File Menu (mnuFile)");
  // Shown bands are checked; the menu bar's box is not the user's to clear.
  EXPECT_EQ(bands->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(bands->item(8)->checkState(), Qt::Unchecked);  // the edit bar
  // Row 1 is the menu bar, whose box cannot be changed by the user.
  EXPECT_FALSE(bands->item(1)->flags() & Qt::ItemIsUserCheckable);

  // Row 6 is "Drawing Tools"; choosing it fills the tool list with its captions.
  bands->setCurrentRow(6);
  EXPECT_EQ(Texts(*Child<QListWidget>(view, "BandTools")),
            (QStringList{"Rectangle", "Rounded Rectangle", "Ellipse", "Polygon"}));
  EXPECT_FALSE(Child<QListWidget>(view, "BandTools")->item(0)->icon().isNull());

  QTreeWidget* categories = Child<QTreeWidget>(view, "Categories");
  EXPECT_EQ(categories->topLevelItem(0)->text(0), "Menus");
  EXPECT_EQ(categories->topLevelItem(1)->text(0), "Other");
  ASSERT_NE(CategoryTool(*categories, "File", "Exit"), nullptr);
  EXPECT_EQ(CategoryTool(*categories, "File", "Exit")->text(0), "Exit");
}

TEST_F(CustomiseViewTest, ButtonsChangeTheCopyAndOkMarksIt) {
  CustomiseView view(layout);
  QListWidget* bands = Child<QListWidget>(view, "Bands");
  QListWidget* tools = Child<QListWidget>(view, "BandTools");
  bands->setCurrentRow(6);  // "Drawing Tools"

  // Add puts the chosen command after the chosen tool.
  tools->setCurrentRow(0);
  QTreeWidget* categories = Child<QTreeWidget>(view, "Categories");
  categories->setCurrentItem(CategoryTool(*categories, "File", "Exit"));
  // Exit goes in after row 0, so it becomes the second key and the selection moves to it at row 1.
  Click(view, "AddTool");
  EXPECT_EQ(
      layout.FindBand("Drawing Tools")->ToolKeys,
      (std::vector<std::string>{"Rectangle", "Exit", "RoundedRectangle", "Ellipse", "Polygon"}));
  EXPECT_EQ(tools->currentRow(), 1);
  // Adding it twice is refused with the reason.
  Click(view, "AddTool");
  EXPECT_EQ(Child<QLabel>(view, "Reason")->text(),
            "The band \"Drawing Tools\" already shows the tool \"Exit\".");

  // Two moves down take Exit from row 1 to row 3, and one move up brings it back to row 2; the
  // moves clear the earlier refusal text.
  Click(view, "MoveDown");
  Click(view, "MoveDown");
  EXPECT_EQ(tools->currentRow(), 3);
  Click(view, "MoveUp");
  EXPECT_EQ(Texts(*tools),
            (QStringList{"Rectangle", "Rounded Rectangle", "Exit", "Ellipse", "Polygon"}));
  EXPECT_TRUE(Child<QLabel>(view, "Reason")->text().isEmpty());
  // Removes the selected tool, Exit.
  Click(view, "RemoveTool");
  EXPECT_EQ(Texts(*tools), (QStringList{"Rectangle", "Rounded Rectangle", "Ellipse", "Polygon"}));

  // Unchecking hides the band; Delete takes it away.
  bands->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(layout.FindBand("Toolbar")->Visible);
  // Deletes the selected band, still "Drawing Tools", leaving 11 rows.
  Click(view, "DeleteBand");
  EXPECT_EQ(layout.FindBand("Drawing Tools"), nullptr);
  EXPECT_EQ(bands->count(), 11);

  // The live bar still matches the snapshot: the dialog changed only the copy, and Ok just marks
  // it as accepted.
  EXPECT_EQ(bar.CaptureLayout(), before);
  Click(view, "Ok");
  EXPECT_EQ(view.result(), QDialog::Accepted);
  EXPECT_TRUE(layout.OkPressed());
}

TEST_F(CustomiseViewTest, CancelLeavesTheCopyUnused) {
  CustomiseView view(layout);
  // Row 1 is the menu bar, so the delete is refused and the reason is shown.
  Child<QListWidget>(view, "Bands")->setCurrentRow(1);
  Click(view, "DeleteBand");
  EXPECT_EQ(Child<QLabel>(view, "Reason")->text(), "The menu bar cannot be deleted.");
  Click(view, "Cancel");
  EXPECT_EQ(view.result(), QDialog::Rejected);
  EXPECT_FALSE(layout.OkPressed());
}

TEST_F(CustomiseViewTest, TheNameDialogStaysOpenOnARefusedName) {
  BandNameDialog ask(
      QStringLiteral("New Toolbar or Menu"), QString(), BandNameDialog::Asks::NameAndKind,
      [this](const std::string& name, BandKind kind) { return layout.CreateBand(name, kind); });
  QLineEdit* name = Child<QLineEdit>(ask, "Name");
  // "zoom" is already a band name in the built-in layout.
  name->setText("zoom");
  Click(ask, "Ok");
  EXPECT_EQ(Child<QLabel>(ask, "Reason")->text(), "There is already a band named \"zoom\".");
  EXPECT_NE(ask.result(), QDialog::Accepted);

  name->setText("Extras");
  // Index 1 is the popup menu kind, as the check below confirms.
  Child<QComboBox>(ask, "Kind")->setCurrentIndex(1);
  Click(ask, "Ok");
  EXPECT_EQ(ask.result(), QDialog::Accepted);
  EXPECT_EQ(layout.FindBand("Extras")->Kind, BandKind::PopupMenu);
  // Making the popup band also adds a tool named after it.
  EXPECT_NE(layout.FindTool("Extras"), nullptr);
}

}  // namespace
}  // namespace morvane
