// The snap/grid and colour dialogs' windows over their models.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "shell/qt/select_colours_view.h"
#include "shell/qt/snap_grid_view.h"
#include "support/fake_user_dialogs.h"
#include "support/qt/qt_test_application.h"

namespace morvane {
namespace {

// Each test gets default settings, so Cancel can be checked against a fresh EditorSettings.
class PreferenceDialogsViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApplication(); }
  EditorSettings settings;
  testing::FakeUserDialogs dialogs;
};

TEST_F(PreferenceDialogsViewTest, SnapGridClearsWhatIsNoSpacingAndStoresOnOk) {
  SnapGrid model(settings, dialogs);
  SnapGridView view(model);
  EXPECT_EQ(view.windowTitle(), "Snap / Grid Settings");
  auto* spacing = view.findChild<QLineEdit*>("Spacing");
  ASSERT_NE(spacing, nullptr);
  EXPECT_EQ(spacing->text(), "10");
  // A maximum length of 3 limits the spacing to three digits.
  EXPECT_EQ(spacing->maxLength(), 3);
  spacing->setText("1x");
  emit spacing->textEdited("1x");
  // Text that is not a spacing clears the whole field, not just the bad character.
  EXPECT_TRUE(spacing->text().isEmpty());
  spacing->setText("20");
  emit spacing->textEdited("20");
  // The first check box found is the Snap box.
  view.findChildren<QCheckBox*>().front()->setChecked(true);  // "Snap"
  view.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(view.result(), QDialog::Accepted);
  EXPECT_TRUE(settings.Drawing.SnapOn);
  // Only OK copies the dialog's values into the settings.
  EXPECT_EQ(settings.Drawing.SnapSpacing, 20);
}

TEST_F(PreferenceDialogsViewTest, SelectColoursCancelStoresNothing) {
  SelectColours model(settings, dialogs);
  SelectColoursView view(model);
  EXPECT_EQ(view.windowTitle(), "Select Colours");
  // The fake colour dialog returns this queued choice when the button asks for a colour.
  dialogs.colourChoices.push_back(0x0000FF);
  view.findChild<QPushButton*>("Line Colour:")->click();
  // The pick changes the model at once, but not the settings.
  EXPECT_EQ(model.ColourOf(ColourButton::Line), 0x0000FFu);
  view.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
  // Cancel leaves the line colour at its default value.
  EXPECT_EQ(settings.Drawing.LineColour, EditorSettings{}.Drawing.LineColour);
}

}  // namespace
}  // namespace morvane
