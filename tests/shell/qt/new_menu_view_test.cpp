// The "Add New Menu" dialog's window over its model.
#include "shell/qt/new_menu_view.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "shell/built_in_layout.h"
#include "support/fake_user_dialogs.h"
#include "support/qt/qt_test_application.h"

namespace morvane {
namespace {

// The model edits the built-in command bar directly, so OK's effect shows up as a new band in bar.
TEST(NewMenuViewTest, TheNameSuggestsTheBandAndOkAddsTheMenu) {
  testing::EnsureApplication();
  CommandBar bar = MakeBuiltInCommandBar();
  testing::FakeUserDialogs dialogs;
  NewMenu model(bar, dialogs);
  NewMenuView view(model);
  EXPECT_EQ(view.windowTitle(), "Add New Menu");
  QPushButton* ok = view.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  // OK stays disabled until a name is typed.
  EXPECT_FALSE(ok->isEnabled());
  auto* bands = view.findChild<QComboBox*>("Toolbar");
  EXPECT_EQ(bands->count(), static_cast<int>(bar.Bands().size()));
  auto* name = view.findChild<QLineEdit*>("MenuName");
  for (const QString& text : {QString("E"), QString("Ex")}) {
    name->setText(text);
    // setText alone does not emit textEdited, so each step is signalled as typing would be.
    emit name->textEdited(text);
  }
  // After typing "Ex", the band list suggests the name followed by "Menu".
  EXPECT_EQ(bands->currentText(), "ExMenu");
  EXPECT_TRUE(ok->isEnabled());
  ok->click();
  EXPECT_EQ(view.result(), QDialog::Accepted);
  EXPECT_NE(bar.FindBand("ExMenu"), nullptr);
}

}  // namespace
}  // namespace morvane
