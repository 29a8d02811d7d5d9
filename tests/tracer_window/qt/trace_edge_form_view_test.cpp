// The edge tracer's window on the offscreen platform, opened from the main
// window: its toolbars, picture box, options frame, and one window at a time.
#include "tracer_window/qt/trace_edge_form_view.h"

#include <gtest/gtest.h>

#include <map>

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>

#include "platform/qt/raster_image.h"
#include "shell/qt/main_win_view_qt.h"
#include "support/fake_event_pump.h"
#include "support/fake_user_dialogs.h"
#include "support/qt/qt_test_application.h"
#include "support/temp_folder.h"
#include "tracer_window/qt/tracer_picture_box_widget.h"

namespace morvane {
namespace {

constexpr Colour kPaper = 0xFFFFFF;
constexpr Colour kInk = 0x000000;
// Qt pixels are compared with these colours only through ToQtColour, or by masking to white or
// black, which read the same either way.
constexpr Colour kRed = 0x0000FF;

// Only visible tracers count, so a closed window that still exists is not found.
std::vector<TraceEdgeFormView*> OpenTracers() {
  std::vector<TraceEdgeFormView*> tracers;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* tracer = dynamic_cast<TraceEdgeFormView*>(widget);
    if (tracer != nullptr && tracer->isVisible()) tracers.push_back(tracer);
  }
  return tracers;
}

class TraceEdgeFormViewTest : public ::testing::Test {
 protected:
  // The QApplication must exist before any widget in the suite is made.
  static void SetUpTestSuite() { testing::EnsureApplication(); }

  void SetUp() override {
    // A 40 x 30 paper picture with a 10 x 10 ink square covering (10, 10) to (19, 19). It is saved
    // as a BMP for the fake open dialog to hand back.
    Raster picture(40, 30, kPaper);
    for (int y = 10; y < 20; ++y) {
      for (int x = 10; x < 20; ++x) picture.SetPixel(x, y, kInk);
    }
    ASSERT_TRUE(SaveRasterImage(picture, folder.Path("square.bmp")));
    window = std::make_unique<MainWinViewQt>(dialogs, events);
    opener = std::make_unique<TracerWindowOpener>(window->Win(), window.get());
    // The "EdgeTracer" command reaches the opener, which shows a new tracer or raises the open
    // one.
    window->SetEdgeTracerOpener([this] { opener->ShowOrRaise(); });
    window->show();
  }
  void TearDown() override {
    // Open tracers are closed and events processed so the closes finish. Then the opener is
    // released before the window it was built on.
    for (TraceEdgeFormView* tracer : OpenTracers()) tracer->close();
    QApplication::processEvents();
    opener.reset();
    window.reset();
  }

  TraceEdgeFormView& OpenTracer() {
    // The dialog answer is queued before the command, for the open dialog the new tracer shows.
    dialogs.openDialogResults.push_back(FileDialogResult{folder.Path("square.bmp"), 1});
    window->Win().RunCommand("EdgeTracer");
    const std::vector<TraceEdgeFormView*> tracers = OpenTracers();
    EXPECT_EQ(tracers.size(), 1u);
    return *tracers.front();
  }

  testing::FakeUserDialogs dialogs;
  testing::FakeEventPump events;
  testing::TempFolder folder;
  std::unique_ptr<MainWinViewQt> window;
  std::unique_ptr<TracerWindowOpener> opener;
};

TEST_F(TraceEdgeFormViewTest, OpensWithItsToolbarsAndThePicture) {
  TraceEdgeFormView& tracer = OpenTracer();
  EXPECT_EQ(tracer.windowTitle(), "Trace Edges");
  QStringList captions;
  for (const QToolBar* toolbar : tracer.findChildren<QToolBar*>()) captions << toolbar->windowTitle();
  EXPECT_EQ(captions, (QStringList{"Combination Methods", "Bitmap Controls", "Tracing Controls"}));
  ASSERT_NE(tracer.ActionFor("StartTracing"), nullptr);
  EXPECT_EQ(tracer.ActionFor("StartTracing")->text(), "Start &Tracing");
  EXPECT_TRUE(tracer.ActionFor("StartTracing")->isEnabled());
  EXPECT_FALSE(tracer.ActionFor("Add")->isEnabled());
  EXPECT_TRUE(tracer.ActionFor("OR")->isChecked());
  EXPECT_FALSE(tracer.ActionFor("ColourIndicator")->icon().isNull());
  // The box is two pixels wider and taller than the 40 x 30 picture.
  EXPECT_EQ(tracer.PictureBoxWidget().size(), QSize(42, 32));
  EXPECT_TRUE(tracer.PictureBoxWidget().isVisibleTo(&tracer));
  EXPECT_EQ(tracer.statusBar()->currentMessage(),
            "Click the Transparent Colour label to toggle between solid/Transparent colour select");
}

TEST_F(TraceEdgeFormViewTest, OpeningAgainOnlyRaisesTheOpenTracer) {
  OpenTracer();
  // No answer is queued this time, and only one dialog is ever shown, so the second command raised
  // the open tracer instead of loading again.
  window->Win().RunCommand("EdgeTracer");
  EXPECT_EQ(OpenTracers().size(), 1u);
  EXPECT_EQ(dialogs.openDialogs.size(), 1u);
}

TEST_F(TraceEdgeFormViewTest, TracingDrawsTheEdgesInTheLineColour) {
  // The line colour is set before opening so the tracer takes it up.
  window->Win().ToolSettings().LineColour = kRed;
  TraceEdgeFormView& tracer = OpenTracer();
  tracer.ActionFor("StartTracing")->trigger();
  EXPECT_TRUE(tracer.ActionFor("Add")->isEnabled());
  // A part alone shows its own pixels: the window converts only what it
  // paints.
  const QImage part = tracer.PictureBoxWidget().grab(QRect(8, 4, 25, 12)).toImage();
  EXPECT_EQ(part.pixel(2, 6) & 0xFFFFFF, ToQtColour(kRed) & 0xFFFFFF);
  EXPECT_EQ(part.pixel(7, 11) & 0xFFFFFF, 0u);
  EXPECT_EQ(part.pixel(22, 1) & 0xFFFFFF, 0xFFFFFFu);
  const QImage shown = tracer.PictureBoxWidget().grab().toImage();
  EXPECT_EQ(shown.pixel(10, 10) & 0xFFFFFF, ToQtColour(kRed) & 0xFFFFFF);
  EXPECT_EQ(shown.pixel(15, 15) & 0xFFFFFF, 0u);
  EXPECT_EQ(shown.pixel(30, 5) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(TraceEdgeFormViewTest, TheOptionsFrameTakesThePictureBoxsPlace) {
  TraceEdgeFormView& tracer = OpenTracer();
  tracer.ActionFor("Options")->trigger();
  EXPECT_TRUE(tracer.ActionFor("Options")->isChecked());
  EXPECT_FALSE(tracer.PictureBoxWidget().isVisibleTo(&tracer));
  // While the options frame shows, tracing cannot start; unchecking it brings back the picture box
  // and the tool.
  EXPECT_FALSE(tracer.ActionFor("StartTracing")->isEnabled());
  tracer.ActionFor("Options")->trigger();
  EXPECT_TRUE(tracer.PictureBoxWidget().isVisibleTo(&tracer));
  EXPECT_TRUE(tracer.ActionFor("StartTracing")->isEnabled());
}

TEST_F(TraceEdgeFormViewTest, TheOptionsOfferEveryMethodAndTheChosenOneTraces) {
  TraceEdgeFormView& tracer = OpenTracer();
  std::map<QString, QRadioButton*> methods;
  // Buttons are keyed by caption; all four methods must be offered.
  for (QRadioButton* button : tracer.findChildren<QRadioButton*>()) methods[button->text()] = button;
  ASSERT_EQ(methods.size(), 4u);
  EXPECT_TRUE(methods["New Edge Tracing Algorithm"]->isChecked());
  ASSERT_NE(methods["Exact Edge Tracing"], nullptr);
  // Both directions are checked: a click sets the form's method, and the form's SetMethod moves
  // the check between buttons.
  methods["Exact Edge Tracing"]->click();
  EXPECT_EQ(tracer.Form().Method(), TraceMethod::Exact);
  EXPECT_FALSE(methods["New Edge Tracing Algorithm"]->isChecked());
  tracer.Form().SetMethod(TraceMethod::Original);
  EXPECT_TRUE(methods["Original Edge Tracing Algorithm"]->isChecked());
  EXPECT_FALSE(methods["Exact Edge Tracing"]->isChecked());
}

TEST_F(TraceEdgeFormViewTest, DoneClosesTheTracerSoTheNextOpeningLoadsAgain) {
  TraceEdgeFormView& tracer = OpenTracer();
  tracer.ActionFor("Done")->trigger();
  // Closing is finished by processing events. Reopening then shows the load dialog again, making
  // two in all.
  QApplication::processEvents();
  EXPECT_TRUE(OpenTracers().empty());
  OpenTracer();
  EXPECT_EQ(dialogs.openDialogs.size(), 2u);
}

}  // namespace
}  // namespace morvane
