// The numerical editor's frame on the offscreen platform: typing reaches the
// model, the model's changes show, and each type shows its own controls.
#include "shell/qt/edit_frame_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "support/drawing_objects.h"
#include "support/fake_edit_frame_host.h"
#include "support/fake_user_dialogs.h"
#include "support/qt/qt_test_application.h"

namespace morvane {
namespace {

class EditFrameViewTest : public ::testing::Test {
 protected:
  // Google Test calls this once before the suite's first test, so it runs before any fixture, and
  // so before any widget, is constructed.
  static void SetUpTestSuite() { testing::EnsureApplication(); }

  // The widget of a control, found by the name scripts use for it.
  template <typename Widget = QWidget>
  Widget* Find(const char* name) {
    // findChild searches all descendants by object name and returns nullptr when no child of type
    // Widget has that name. The default type matches any widget, so callers that only read
    // geometry or tool tips need not name the class.
    return view.findChild<Widget*>(QLatin1String(name));
  }
  // Each character goes in as its own KeyPress with key code 0 and the character as the event's
  // text. QLineEdit inserts that text over any selection and emits textEdited, which setText would
  // not do. No KeyRelease is sent.
  static void Type(QLineEdit& box, const QString& text) {
    for (const QChar letter : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
      QApplication::sendEvent(&box, &press);
    }
  }
  static void SendMouse(QWidget& widget, QEvent::Type type, QPoint at) {
    // For example, a press gets the left button held, a release gets the left button with nothing
    // held, and a move gets no button and nothing held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    // The global position comes from mapToGlobal, so it agrees with the local point wherever the
    // widget lies. sendEvent delivers the event at once, without going through the event loop.
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }

  // Members are built in declaration order, so the fakes exist before the frame that refers to
  // them. They are destroyed in reverse order, so the view goes first.
  testing::FakeEditFrameHost host;
  testing::FakeUserDialogs dialogs;
  // The same fake is handed in for both of the frame's first two parameters, so the test reads one
  // object for what either receives.
  EditFrame frame{host, host, dialogs};
  EditFrameView view{frame};
};

// The expected geometries fix the exact pixel layout, so moving or resizing a control in the view
// means updating these numbers.
TEST_F(EditFrameViewTest, ShowsTheFrameWithItsCaptionsAndPlaces) {
  EXPECT_EQ(view.title(), "Drawing Objects");
  auto* add = Find<QPushButton>("PolyAdd");
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->text(), "Add");
  EXPECT_EQ(add->toolTip(), "Add current point to polygon");
  // QRect takes x, y, width and height. Here the button spans x 196..260 and y 168..188.
  EXPECT_EQ(add->geometry(), QRect(196, 168, 65, 21));
  EXPECT_EQ(Find("OSButton3")->geometry(), QRect(164, 56, 32, 32));
  EXPECT_EQ(Find("OSButton3")->toolTip(), "NOT combine (Subtraction)");
  EXPECT_EQ(Find("OButton2")->size(), QSize(24, 24));
  EXPECT_EQ(Find<QRadioButton>("WindingB")->text(), "Winding");
}

TEST_F(EditFrameViewTest, TypingReachesTheModelAndTheModelShowsInTheWidgets) {
  frame.ShowObject(*testing::MakeRectangle(10, 20, 50, 40));
  // Clearing the flag after the program's change leaves typing as the only thing that can set it
  // again.
  host.resetEnabled = false;
  auto* x1 = Find<QLineEdit>("X1");
  EXPECT_EQ(x1->text(), "10");
  EXPECT_EQ(Find<QLineEdit>("Y2")->text(), "40");

  // Selecting first makes the typed "75" replace "10" rather than add to it.
  x1->selectAll();
  Type(*x1, "75");
  EXPECT_EQ(frame.Text(EditControl::X1), "75");
  EXPECT_TRUE(host.resetEnabled);

  // A program change shows, and does not count as the user's edit.
  host.resetEnabled = false;
  frame.ShowObject(*testing::MakeRectangle(1, 2, 3, 4));
  host.resetEnabled = false;
  // The field now shows the new rectangle's left, 1.
  EXPECT_EQ(x1->text(), "1");
  EXPECT_FALSE(host.resetEnabled);
}

TEST_F(EditFrameViewTest, ThePolygonLayoutHidesTheBoxFieldsAndEditsItsPoints) {
  frame.ShowObject(*testing::MakePolygon({{10, 20}, {30, 40}}));
  // isHidden reads each widget's own hidden flag. The view is never shown in this fixture, so
  // isVisible would be false for every control.
  for (const char* hidden : {"X1", "Y1", "X2", "Y2", "PreviewShape", "RoundedRectX"}) {
    EXPECT_TRUE(Find(hidden)->isHidden()) << hidden;
  }
  for (const char* shown : {"PolyPointsList", "PolyX", "PolyFrame", "OSButton0"}) {
    EXPECT_FALSE(Find(shown)->isHidden()) << shown;
  }
  auto* list = Find<QListWidget>("PolyPointsList");
  ASSERT_EQ(list->count(), 2);
  // Row 1 is the second point, {30, 40}, shown in the list's text form.
  EXPECT_EQ(list->item(1)->text(), "(30),(40)");
  EXPECT_TRUE(Find<QRadioButton>("AlternateB")->isChecked());

  list->setCurrentRow(1);
  EXPECT_EQ(Find<QLineEdit>("PolyX")->text(), "30");
  // Removing the selected row leaves one point and no current row, which is why the row reads -1
  // below.
  Find<QPushButton>("PolyRemove")->click();
  EXPECT_EQ(list->count(), 1);
  EXPECT_EQ(list->currentRow(), -1);

  Find<QRadioButton>("WindingB")->click();
  EXPECT_EQ(frame.Fill(), FillMode::Winding);
  EXPECT_FALSE(Find<QRadioButton>("AlternateB")->isChecked());
}

TEST_F(EditFrameViewTest, CombineButtonsHoverAndPressThroughTheModel) {
  QWidget& andButton = *Find("OSButton0");
  // The image is taken before any hover, so later grabs can tell whether the drawing changed.
  const QImage offImage = andButton.grab().toImage();
  SendMouse(andButton, QEvent::MouseMove, QPoint(10, 10));
  EXPECT_EQ(frame.CombineButton(0), ButtonState::On);
  EXPECT_EQ(host.statusText, "AND combine (Intersection)");
  // Hovering changes both the model's state and the drawn picture.
  EXPECT_NE(andButton.grab().toImage(), offImage);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&andButton, &leave);
  EXPECT_EQ(frame.CombineButton(0), ButtonState::Off);
  EXPECT_EQ(host.statusText, "");
  // After leaving, the button draws exactly as before the hover.
  EXPECT_EQ(andButton.grab().toImage(), offImage);

  SendMouse(andButton, QEvent::MouseButtonPress, QPoint(10, 10));
  EXPECT_EQ(frame.CombineButton(0), ButtonState::Pressed);
  EXPECT_EQ(frame.CombineButton(1), ButtonState::Off);
  EXPECT_TRUE(host.resetEnabled);
  // The type buttons only show the type.
  SendMouse(*Find("OButton3"), QEvent::MouseButtonPress, QPoint(5, 5));
  EXPECT_EQ(frame.TypeButton(3), ButtonState::Off);
}

}  // namespace
}  // namespace morvane
