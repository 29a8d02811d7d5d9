// The editor's main window on the offscreen platform: its bands, tool
// actions, drawing area and the save command through its dialogs port.
#include "shell/qt/main_win_view_qt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolBar>
#include <filesystem>

#include "shell/qt/drawing_area_view.h"
#include "shell/qt/edit_frame_view.h"
#include "shell/qt/tool_icons.h"
#include "shell/qt/tool_label.h"
#include "support/fake_event_pump.h"
#include "support/fake_user_dialogs.h"
#include "support/qt/qt_test_application.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

// Colour keeps red in its low byte, then green, then blue. For example, 0x123456 becomes red 0x56,
// green 0x34 and blue 0x12. qRgb adds a full alpha, which matches pixels from an RGB32 image.
QRgb QtColourOf(Colour colour) {
  return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
              static_cast<int>((colour >> 16) & 0xFF));
}

QStringList TextsOf(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* action : actions) texts.append(action->text());
  return texts;
}

// Each test gets a new window. It is shown in SetUp, so visibility checks and grabs see a laid-out
// widget. The window is declared last, so it is destroyed before the fakes and the folder it was
// given.
class MainWinViewQtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApplication(); }

  void SetUp() override {
    window = std::make_unique<MainWinViewQt>(dialogs, events);
    window->show();
  }

  MainWin& Win() { return window->Win(); }
  // Converting to RGB32 makes pixel() return 0xFFrrggbb, the same form QtColourOf produces,
  // whatever format grab yields.
  QImage Shown() {
    return window->AreaView().grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // With invert set to 0xFFFFFF, each channel c becomes 255 - c, which is what a pixel flipped by
  // an inverting draw looks like. With the default 0, the core's pixel is returned unchanged.
  QRgb CorePixel(int x, int y, Colour invert = 0) {
    return QtColourOf(Win().Area().PersistentImage.Pixel(x, y) ^ invert);
  }

  void SendMouse(QEvent::Type type, QPoint at, Qt::MouseButton button) {
    QWidget& area = window->AreaView();
    // Only a release reports no buttons held. A press or a drag-less move passes its own button,
    // which is NoButton for the moves sent here.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(at), area.mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&area, &event);
  }
  void Click(QPoint at) {
    SendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
  }
  // Two clicks make the shape. The move between them gives the area a pointer position at the
  // second corner before it is clicked.
  void DrawRectangle(QPoint from, QPoint to) {
    Click(from);
    SendMouse(QEvent::MouseMove, to, Qt::NoButton);
    Click(to);
  }

  testing::FakeUserDialogs dialogs;
  testing::FakeEventPump events;
  testing::TempFolder folder;
  std::unique_ptr<MainWinViewQt> window;
};

TEST_F(MainWinViewQtTest, TheBandsBecomeMenusAndToolbars) {
  const QList<QAction*> titles = window->menuBar()->actions();
  EXPECT_EQ(TextsOf(titles), QStringList({"&File", "&Tools", "&Draw", "&Help"}));
  ASSERT_EQ(titles.size(), 4);

  const QList<QAction*> fileEntries = titles[0]->menu()->actions();
  // The recent files stand between separators.
  ASSERT_EQ(fileEntries.size(), 13);
  // The shortcut travels inside the text after a tab, which Qt menus show right-aligned as the
  // key.
  EXPECT_EQ(fileEntries[0]->text(), "&New\tCtrl+N");
  EXPECT_EQ(fileEntries[0]->toolTip(), "Clear Drawing Area");
  EXPECT_EQ(fileEntries[0]->statusTip(), "Clears drawing area");
  EXPECT_EQ(fileEntries[5]->text(), "Export O&utline");
  EXPECT_EQ(fileEntries[6]->text(), "Export &Code\u2026");
  EXPECT_FALSE(fileEntries[6]->icon().isNull());
  EXPECT_TRUE(fileEntries[7]->isSeparator());
  EXPECT_FALSE(fileEntries[8]->isVisible()) << "an empty recent-file place stays hidden";
  EXPECT_TRUE(fileEntries[11]->isSeparator());
  EXPECT_EQ(fileEntries[12]->text(), "E&xit");

  // The Toolbars menu opens inside the Tools menu.
  const QList<QAction*> toolsEntries = titles[1]->menu()->actions();
  ASSERT_EQ(toolsEntries.size(), 11);
  EXPECT_EQ(toolsEntries[10]->text(), "Tr&y Window");
  ASSERT_NE(toolsEntries[5]->menu(), nullptr);
  EXPECT_EQ(toolsEntries[5]->text(), "&Toolbars");
  EXPECT_EQ(TextsOf(toolsEntries[5]->menu()->actions()),
            QStringList({"Add &New Menu...", "&Customise...", "&Load Layout...",
                         "&Save Layout...", "&Reset Layout"}));
  // A fresh document has nothing to undo.
  EXPECT_FALSE(window->ActionFor("Undo")->isEnabled());

  // A key on several bands is one action.
  auto* toolbar = window->findChild<QToolBar*>("Toolbar");
  ASSERT_NE(toolbar, nullptr);
  // Pointer equality proves the toolbar and the menu share one QAction, so enabling or checking it
  // changes both places.
  EXPECT_EQ(toolbar->actions().front(), fileEntries[0]);
  EXPECT_TRUE(toolbar->actions().contains(fileEntries[6]));
  // Over a tool, in a menu or on a toolbar, the status bar tells what it
  // does; leaving clears it.
  window->ActionFor("Open")->hover();
  EXPECT_EQ(window->statusBar()->currentMessage(), "Opens an existing Form file");
  QWidget* newButton = toolbar->widgetForAction(fileEntries[0]);
  ASSERT_NE(newButton, nullptr);
  // The enter event goes straight to the toolbar's button for the action, as the pointer would.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), newButton->mapToGlobal(QPointF(2, 2)));
  QApplication::sendEvent(newButton, &enter);
  EXPECT_EQ(window->statusBar()->currentMessage(), "Clears drawing area");
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(newButton, &leave);
  EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
  auto* editBar = window->findChild<QToolBar*>("Edit Bar");
  ASSERT_NE(editBar, nullptr);
  // The Edit Bar is hidden at start.
  EXPECT_FALSE(editBar->isVisible());
}

TEST_F(MainWinViewQtTest, ChangedBandsAreRebuiltAndAMenuThatOpensItselfOpensOnce) {
  // The Help band now lists itself as one of its tools.
  ASSERT_TRUE(Win().Bar().SetBandTools("mnuHelp", {"About", "mnuHelp"}));
  const QList<QAction*> titles = window->menuBar()->actions();
  ASSERT_EQ(titles.size(), 4);
  const QList<QAction*> helpEntries = titles[3]->menu()->actions();
  ASSERT_EQ(helpEntries.size(), 2);
  EXPECT_EQ(helpEntries[0], window->ActionFor("About"));
  ASSERT_NE(helpEntries[1]->menu(), nullptr);
  // The band's own entry becomes an empty submenu, so the self-reference is not expanded again.
  EXPECT_TRUE(helpEntries[1]->menu()->actions().isEmpty());
}

TEST_F(MainWinViewQtTest, ChoosingAnObjectTypeChecksItAloneInItsGroup) {
  QAction* ellipse = window->ActionFor("Ellipse");
  QAction* rectangle = window->ActionFor("Rectangle");
  ASSERT_TRUE(ellipse && rectangle);
  EXPECT_TRUE(ellipse->isCheckable());
  // Rectangle is the type checked at start.
  EXPECT_TRUE(rectangle->isChecked());

  ellipse->trigger();
  EXPECT_TRUE(ellipse->isChecked());
  EXPECT_FALSE(rectangle->isChecked());
  EXPECT_EQ(Win().ToolSettings().CurrentObjectType, ObjectType::Ellipse);

  // Choosing it again keeps it chosen, though Qt would flip it.
  ellipse->trigger();
  EXPECT_TRUE(ellipse->isChecked());
  EXPECT_TRUE(Win().Bar().Checked("Ellipse"));
  // In menus a group shows radio marks, not its pictures.
  ASSERT_NE(ellipse->actionGroup(), nullptr);
  EXPECT_TRUE(ellipse->actionGroup()->isExclusive());
  EXPECT_EQ(ellipse->actionGroup(), rectangle->actionGroup());
  // The group's actions hide their icons in menus.
  EXPECT_FALSE(ellipse->isIconVisibleInMenu());
}

TEST_F(MainWinViewQtTest, TwoClicksOnTheAreaDrawARectangleAndCtrlZTakesItBack) {
  DrawRectangle({10, 10}, {40, 30});
  ASSERT_EQ(Win().Document().DrawingObjects.size(), 1u);
  // The second click fixed the right edge at the pointer's x, 40.
  EXPECT_EQ(Win().Document().DrawingObjects[0]->Right, 40);
  EXPECT_TRUE(window->ActionFor("Undo")->isEnabled());

  // The screen shows the core's pixels, red and blue in their places.
  EXPECT_NE(Win().Area().PersistentImage.Pixel(20, 20), Win().Area().BackgroundColour);
  // This compares the screen with the core's image after the byte-order change in QtColourOf.
  EXPECT_EQ(Shown().pixel(20, 20), CorePixel(20, 20));
  // The pointer's position shows in the co-ordinates label.
  SendMouse(QEvent::MouseMove, {70, 45}, Qt::NoButton);
  auto* readout = window->findChild<QToolBar*>("CoOrdinates")->findChild<QLabel*>();
  ASSERT_NE(readout, nullptr);
  EXPECT_FALSE(readout->text().isEmpty());
  EXPECT_EQ(readout->text().toStdString(), Win().Bar().Caption("CoOrdinates"));
  // Its width holds the widest position whatever it shows.
  const int width = readout->width();
  // The width is measured in the label's own font, so the check holds at any font size.
  EXPECT_GE(width, readout->fontMetrics().horizontalAdvance("-32768,-32768"));
  Win().Bar().SetCaption("CoOrdinates", "");
  // Processing events lets any relayout from the caption change run before the width is read.
  QApplication::processEvents();
  EXPECT_EQ(readout->width(), width);

  QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
  QApplication::sendEvent(&window->AreaView(), &undo);  // the area passes keys on
  EXPECT_TRUE(Win().Document().DrawingObjects.empty());
}

TEST_F(MainWinViewQtTest, InvertingGuidesFlipThePixelsUnderThemOnce) {
  window->ActionFor("RoundedRectangle")->trigger();
  DrawRectangle({10, 10}, {60, 50});
  SendMouse(QEvent::MouseMove, {20, 20}, Qt::NoButton);
  // After the box's two clicks, moving the pointer starts choosing the rounded corner.
  ASSERT_TRUE(Win().Tools().CornerPhase);
  const QImage shown = Shown();
  // XOR with all 24 colour bits set is how CorePixel models an inverted pixel.
  constexpr Colour kInverted = 0xFFFFFF;
  // The box's outline covers 10..59 by 10..49.
  EXPECT_EQ(shown.pixel(30, 49), CorePixel(30, 49, kInverted));
  EXPECT_EQ(shown.pixel(59, 30), CorePixel(59, 30, kInverted));
  EXPECT_EQ(shown.pixel(60, 30), CorePixel(60, 30));
  // A guide along the box's edge flips its pixels back; their meeting
  // corner is flipped by the box and the guide that starts there.
  EXPECT_EQ(shown.pixel(10, 30), CorePixel(10, 30, kInverted));
  // The pointer is at (20,20). The points at 15 lie between the corner and the pointer, where two
  // flips cancel, while (10,30) lies past the pointer and shows only the box's flip.
  EXPECT_EQ(shown.pixel(10, 15), CorePixel(10, 15));
  EXPECT_EQ(shown.pixel(15, 10), CorePixel(15, 10));
  EXPECT_EQ(shown.pixel(10, 10), CorePixel(10, 10));
}

TEST_F(MainWinViewQtTest, TheWindowRegionMasksTheAreaAndAnEmptyOneHidesIt) {
  DrawingAreaView& area = window->AreaView();
  // The region's arguments are left, top, right and bottom, giving QRegion(5, 5, 20, 10): width 25
  // - 5 and height 15 - 5. Each change here is followed by DrawingAreaChanged, which applies it to
  // the widget.
  Win().Area().WindowRegion = Region::Rectangle(5, 5, 25, 15);
  window->DrawingAreaChanged();
  EXPECT_EQ(area.mask(), QRegion(5, 5, 20, 10));
  // An empty region hides the area, while reset, which leaves no region at all, shows it again
  // with no mask.
  Win().Area().WindowRegion = Region();
  window->DrawingAreaChanged();
  EXPECT_FALSE(area.isVisible());
  Win().Area().WindowRegion.reset();
  window->DrawingAreaChanged();
  EXPECT_TRUE(area.isVisible());
  EXPECT_TRUE(area.mask().isEmpty());
}

// The area keeps its place and size on the screen in clipped preview and
// after it, whether the shape leaves part of it visible or none.
TEST_F(MainWinViewQtTest, ClippedPreviewOnAndOffLeavesTheAreaInPlace) {
  DrawingAreaView& area = window->AreaView();
  // Pending layout runs first, so the recorded geometry and screen point are final.
  QApplication::processEvents();
  const QRect placed = area.geometry();
  const QPoint onScreen = area.mapToGlobal(QPoint(0, 0));
  for (const bool drawn : {true, false}) {
    SCOPED_TRACE(drawn);
    if (drawn) DrawRectangle({10, 10}, {40, 30});
    window->ActionFor("PreviewClipped")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(window->ActionFor("PreviewClipped")->isChecked());
    // With nothing drawn, clipped preview hides the area. With the rectangle drawn, it masks the
    // area to the rectangle's 30 by 20 pixels at (10,10).
    EXPECT_EQ(area.isVisible(), drawn);
    if (drawn) {
      EXPECT_EQ(area.mask(), QRegion(10, 10, 30, 20));
      EXPECT_EQ(area.mapToGlobal(QPoint(0, 0)), onScreen);
    }
    EXPECT_EQ(area.geometry(), placed);

    window->ActionFor("PreviewClipped")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(window->ActionFor("PreviewClipped")->isChecked());
    EXPECT_TRUE(area.isVisible());
    EXPECT_TRUE(area.mask().isEmpty());
    EXPECT_EQ(area.geometry(), placed);
    EXPECT_EQ(area.mapToGlobal(QPoint(0, 0)), onScreen);
    dialogs.answers.push_back(MessageAnswer::No);  // nothing to keep
    // New clears the drawing, so the second pass starts with no object.
    Win().RunCommand("New");
  }
}

// The read-out's label shows the position's picture, and the corner-size
// picture while a rounded rectangle's corner is chosen.
TEST_F(MainWinViewQtTest, TheReadoutShowsItsTwoPictures) {
  auto* readout = window->findChild<QToolBar*>("CoOrdinates")->findChild<ToolLabel*>();
  ASSERT_NE(readout, nullptr);
  // The pictures are compared as rendered 16 by 16 images, since two icons built separately never
  // compare equal as objects.
  const auto showing = [readout](std::string_view imageName) {
    return readout->Picture().pixmap(16, 16).toImage() ==
           ToolbarImage(imageName).pixmap(16, 16).toImage();
  };
  EXPECT_TRUE(showing("CoOrdinates"));
  window->ActionFor("RoundedRectangle")->trigger();
  DrawRectangle({10, 10}, {60, 50});
  SendMouse(QEvent::MouseMove, {20, 25}, Qt::NoButton);
  ASSERT_TRUE(Win().Tools().CornerPhase);
  // In the corner phase the readout shows the pointer's distance from the box's corner: 20 - 10
  // and 25 - 10.
  EXPECT_EQ(readout->text(), "10,15");
  EXPECT_TRUE(showing("Radius"));
  EXPECT_FALSE(showing("CoOrdinates"));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Escape leaves the corner phase, so the next move shows the absolute position again.
  QApplication::sendEvent(window.get(), &escape);
  SendMouse(QEvent::MouseMove, {70, 45}, Qt::NoButton);
  EXPECT_EQ(readout->text(), "70,45");
  EXPECT_TRUE(showing("CoOrdinates"));
}

TEST_F(MainWinViewQtTest, EditModeMarksTheObjectAndNumericalEditingTakesTheAreasPlace) {
  DrawRectangle({10, 10}, {40, 30});
  window->ActionFor("EditMode")->trigger();
  // The edit marker: the object's outline one pixel up and left, in black.
  EXPECT_EQ(Shown().pixel(9, 20), qRgb(0, 0, 0));
  EXPECT_EQ(Shown().pixel(20, 9), qRgb(0, 0, 0));

  window->ActionFor("ModeSwap")->trigger();
  auto* frame = window->findChild<EditFrameView*>();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_FALSE(window->AreaView().isVisible());
  auto* left = frame->findChild<QLineEdit*>("X1");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->text(), "10");
  left->setText("5");
  // setText does not emit textEdited, so the signal is raised by hand to stand for the user's
  // typing.
  emit left->textEdited("5");
  EXPECT_TRUE(window->ActionFor("ResetB")->isEnabled());

  window->ActionFor("ModeSwap")->trigger();
  EXPECT_FALSE(frame->isVisible());
  EXPECT_TRUE(window->AreaView().isVisible());
  // Swapping back carries the typed left, 5, into the document's object.
  EXPECT_EQ(Win().Document().DrawingObjects[0]->Left, 5);

  // Delete typed into a text field is the field's own; elsewhere it deletes.
  QLineEdit* objectNumber = nullptr;
  // The field is picked as the visible line edit whose parent is the Edit Bar. If more than one
  // matches, the last one wins.
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
    if (field->isVisible() && field->parent()->objectName() == "Edit Bar") objectNumber = field;
  }
  ASSERT_NE(objectNumber, nullptr);
  objectNumber->setFocus();
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  // The key is sent to the window, not the field, so the result depends on where the focus sits.
  QApplication::sendEvent(window.get(), &del);
  EXPECT_EQ(Win().Document().DrawingObjects.size(), 1u);
  window->AreaView().setFocus();
  QApplication::sendEvent(window.get(), &del);
  EXPECT_TRUE(Win().Document().DrawingObjects.empty());
}

TEST_F(MainWinViewQtTest, OneDroppedFileOpensOnceTheDropIsOver) {
  const std::string shape = std::string(MORVANE_TEST_DATA) + "/shapefiles/shape.dat";
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile(QString::fromStdString(shape))});
  QMimeData two;
  two.setUrls({QUrl::fromLocalFile("/a.dat"), QUrl::fromLocalFile("/b.dat")});
  DrawingAreaView& area = window->AreaView();
  QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&area, &refused);
  // A drag carrying two files is refused at entry.
  EXPECT_FALSE(refused.isAccepted());
  // Qt hands the drop to the widget that accepted the drag's entry.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&area, &enter);
  EXPECT_TRUE(enter.isAccepted());

  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&area, &drop);
  EXPECT_TRUE(drop.isAccepted());
  // The open runs after the drop handler returns, so the file is set only once the event loop is
  // processed below.
  EXPECT_TRUE(Win().Document().CurrentFile.empty());  // not while the drop runs
  QApplication::processEvents();
  EXPECT_EQ(Win().Document().CurrentFile, shape);
}

// Linux file names are bytes: a dropped one that is not UTF-8 opens.
TEST_F(MainWinViewQtTest, ADroppedFileWhoseNameIsNotUtf8Opens) {
  // This local folder shadows the fixture's, and the copied file is removed with it at the end of
  // the test.
  testing::TempFolder folder;
  const std::string shape = folder.Path("caf\xE9.dat");
  std::filesystem::copy_file(std::string(MORVANE_TEST_DATA) + "/shapefiles/shape.dat", shape);
  QMimeData files;
  // Percent-encoding every byte except '/' lets the URL carry the name's raw bytes. The check
  // below compares against the original byte string.
  const QByteArray encoded = QByteArray::fromStdString(shape).toPercentEncoding("/");
  files.setUrls({QUrl::fromEncoded("file://" + encoded)});
  DrawingAreaView& area = window->AreaView();
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&area, &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&area, &drop);
  QApplication::processEvents();
  EXPECT_EQ(Win().Document().CurrentFile, shape);
  EXPECT_FALSE(Win().Document().DrawingObjects.empty());
}

TEST_F(MainWinViewQtTest, TheWindowHasTheKeyboardBackAfterAModalDialog) {
  window->activateWindow();
  QApplication::processEvents();
  QDialog dialog(window.get());
  dialog.setModal(true);
  dialog.show();
  dialog.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(dialog.isActiveWindow());
  dialog.hide();
  // Window activation arrives through the event loop, so events are processed before the check.
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_TRUE(window->isActiveWindow());
}

TEST_F(MainWinViewQtTest, ClosingAsksAboutUnsavedChangesAndCancelKeepsTheWindow) {
  DrawRectangle({10, 10}, {40, 30});
  dialogs.answers.push_back(MessageAnswer::Cancel);
  // With Cancel as the answer, close() returns false and the window stays shown. Exactly one
  // question was asked.
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  dialogs.answers.push_back(MessageAnswer::No);
  // No discards the changes, so the second close goes through.
  EXPECT_TRUE(window->close());
}

TEST_F(MainWinViewQtTest, TheZoomLevelListSetsTheZoomFactor) {
  Win().Zoom().FillZoomLevelCombo();
  auto* list = window->findChild<QToolBar*>("Zoom")->findChild<QComboBox*>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 8);
  EXPECT_EQ(list->itemText(3), "1:5");
  list->setCurrentIndex(3);
  // setCurrentIndex does not emit activated, which Qt emits only for the user's choice, so it is
  // raised by hand.
  emit list->activated(3);
  // Index 3, shown as "1:5", gives the factor 5. The chosen index is also recorded on the ZLevel
  // tool.
  EXPECT_EQ(Win().Zoom().Factor(), 5);
  EXPECT_EQ(Win().Bar().FindTool("ZLevel")->SelectedIndex, 3);
}

TEST_F(MainWinViewQtTest, TheWindowOpensAtItsStoredPlacementAndTheSettingsFollowIt) {
  window->hide();
  const int twips = window->ScreenFacts().TwipsPerPixelX;
  // The stored placement is in twips, so multiplying by the pixel factor puts the window at 100 by
  // 80 pixels.
  Win().Settings().MainPlacement = {100 * twips, 80 * twips, 600 * twips, 400 * twips};
  window->ShowAtStoredPlacement();
  EXPECT_EQ(window->pos(), QPoint(100, 80));
  window->move(150, 90);
  // Moving the shown window writes the new position back to the settings in twips.
  EXPECT_EQ(Win().Settings().MainPlacement.Left, 150 * twips);
  EXPECT_EQ(Win().Settings().MainPlacement.Top, 90 * twips);
  window->showMaximized();
  EXPECT_EQ(Win().Settings().MainWindowState, WindowState::Maximised);
}

TEST_F(MainWinViewQtTest, SaveWritesTheFileTheDialogNames) {
  DrawRectangle({10, 10}, {40, 30});
  const std::string path = folder.Path("box.dat");
  // The queued result is what the fake save dialog returns, so Save writes to this path as a data
  // file without showing anything.
  dialogs.saveDialogResults.push_back(FileDialogResult{path, NumberOfFileKind(FileKind::DataFile)});
  window->ActionFor("Save")->trigger();
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(window->windowTitle(), "box.dat - Morvane");
  // After saving, the file takes the first recent-file place, which now shows.
  EXPECT_TRUE(window->ActionFor("History1")->isVisible());
}

}  // namespace
}  // namespace morvane
