// The editor's about box window.
#include "shell/qt/about_form_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "support/fake_desktop_shell.h"
#include "support/qt/qt_test_application.h"

namespace morvane {
namespace {

// Moves carry no button and presses the left one; the global position is mapped from the widget so
// both coordinates agree.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint at) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// A hover over (230,115) shows the link; a press there opens kHomePageLink through the shell and
// leaves the box open. A press at (130,40), where no link shows, closes the box.
TEST(EditorAboutFormViewTest, ShowsTheVersionAndItsLinksAndClosesOnAClickElsewhere) {
  testing::EnsureApplication();
  testing::FakeDesktopShell shell;
  AboutFormView box(shell);
  box.show();
  // The box opens at its fixed size, kAboutWidth by kAboutHeight.
  EXPECT_EQ(box.size(), QSize(kAboutWidth, kAboutHeight));
  EXPECT_EQ(box.findChild<QLabel*>("VersionLabel")->text(), "Version 6.1");
  auto* link = box.findChild<QLabel*>("LinkLabel");
  EXPECT_FALSE(link->isVisible());

  SendMouse(box, QEvent::MouseMove, {230, 115});
  EXPECT_TRUE(link->isVisible());
  EXPECT_EQ(link->text(), "Program Homepage");
  SendMouse(box, QEvent::MouseButtonPress, {230, 115});
  EXPECT_EQ(shell.opened, std::vector<std::string>{std::string(kHomePageLink)});
  EXPECT_TRUE(box.isVisible());

  SendMouse(box, QEvent::MouseMove, {130, 40});
  EXPECT_FALSE(link->isVisible());
  SendMouse(box, QEvent::MouseButtonPress, {130, 40});
  EXPECT_FALSE(box.isVisible());
}

}  // namespace
}  // namespace morvane
