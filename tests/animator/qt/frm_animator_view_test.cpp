// The animation tool's window on the offscreen platform: its opening state
// and the name boxes checked as the user types.
#include "animator/qt/frm_animator_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "support/fake_event_pump.h"
#include "support/fake_user_dialogs.h"
#include "support/qt/qt_test_application.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

// The expected Base palette colours of a name box for a missing file and for an existing file.
const QColor kLightRed(255, 192, 192);
const QColor kLightGreen(192, 255, 192);

class FrmAnimatorViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApplication(); }
  void SetUp() override { window.show(); }

  // Looks up a control by its object name; these are the same names the window logic uses for its
  // controls.
  template <typename Control>
  Control& Find(const char* name) {
    auto* control = window.findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }
  QColor BackgroundOf(const char* name) {
    return Find<QLineEdit>(name).palette().color(QPalette::Base);
  }
  // Sends one key press per character, so the box sees each intermediate text just as it would
  // while the user types.
  void Type(QLineEdit& box, const QString& text) {
    for (const QChar letter : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
      QApplication::sendEvent(&box, &press);
    }
  }

  testing::FakeUserDialogs dialogs;
  testing::FakeEventPump events;
  testing::TempFolder folder;
  // Built last, after the dialogs and the event pump it is given, because members are initialised
  // in declaration order.
  frmAnimatorView window{dialogs, events};
};

TEST_F(FrmAnimatorViewTest, TheWindowOpensInItsStartingState) {
  const ScreenTwips twips = TwipsPerPixelOf(nullptr);
  // Sizes are given in twips and converted with the screen's twips per pixel and the layout scale,
  // so the checks hold at any display density.
  const double scale = window.LayoutScale();
  EXPECT_GE(scale, 1.0);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("ZEPRA Ostrane"));
  EXPECT_EQ(window.size(), PixelRectOf(QRect(0, 0, 3975, 2940), twips, scale).size());
  QPushButton& go = Find<QPushButton>("cmdGo");
  EXPECT_EQ(go.text(), QStringLiteral("Go"));
  EXPECT_EQ(go.geometry(), PixelRectOf(QRect(2580, 2100, 1335, 375), twips, scale));
  EXPECT_FALSE(go.isEnabled());
  EXPECT_TRUE(go.isDefault());
  EXPECT_EQ(Find<QLineEdit>("txtToForm").geometry(),
            PixelRectOf(QRect(1200, 600, 2415, 315), twips, scale));
  // No caption is cut by the desktop's font.
  for (const char* name : {"Label1", "Label2", "chkExample", "optInitial", "optFinal"}) {
    const QWidget& control = Find<QWidget>(name);
    EXPECT_LE(control.sizeHint().width(), control.width()) << name;
  }
  EXPECT_EQ(BackgroundOf("txtFromForm"), kLightRed);
  EXPECT_EQ(BackgroundOf("txtToForm"), kLightRed);
  EXPECT_TRUE(Find<QCheckBox>("chkExample").isChecked());
  EXPECT_EQ(Find<QCheckBox>("chkExample").text(), QStringLiteral("Create ExampleAnimate Sub"));
  EXPECT_TRUE(Find<QRadioButton>("optInitial").isChecked());
  EXPECT_FALSE(Find<QRadioButton>("optFinal").isChecked());
  EXPECT_TRUE(Find<QLabel>("lblStatus").text().isEmpty());
  EXPECT_FALSE(Find<QProgressBar>("SavingProgress").isVisible());
}

TEST_F(FrmAnimatorViewTest, TypingAnExistingNameTurnsItsBoxGreen) {
  // Only the file's existence matters for the colour; its content is never read here.
  folder.Write("a.frm", "VERSION 5.00\r\n");
  const QString name = QString::fromStdString(folder.Path("a.frm"));
  QLineEdit& initial = Find<QLineEdit>("txtFromForm");
  // All but the last character leave the box red; the last one completes an existing name.
  Type(initial, name.chopped(1));
  EXPECT_EQ(BackgroundOf("txtFromForm"), kLightRed);
  Type(initial, name.right(1));
  EXPECT_EQ(BackgroundOf("txtFromForm"), kLightGreen);
  // Go stays off while the final box is still red.
  EXPECT_FALSE(Find<QPushButton>("cmdGo").isEnabled());

  // Naming the same file in both boxes turns both green and is enough to enable Go.
  Type(Find<QLineEdit>("txtToForm"), name);
  EXPECT_EQ(BackgroundOf("txtToForm"), kLightGreen);
  EXPECT_TRUE(Find<QPushButton>("cmdGo").isEnabled());
}

}  // namespace
}  // namespace morvane
