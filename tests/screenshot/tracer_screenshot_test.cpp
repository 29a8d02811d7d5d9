// Opens the edge tracer in a real window on an X server (Xvfb under CTest)
// with a picture of an ink square, traces it, and reads the screen back: the
// traced edges must show in the line colour on the square's outline only.
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

#include "platform/qt/raster_image.h"
#include "shell/qt/main_win_view_qt.h"
#include "support/fake_event_pump.h"
#include "support/fake_user_dialogs.h"
#include "support/temp_folder.h"
#include "tracer_window/qt/trace_edge_form_view.h"
#include "tracer_window/qt/tracer_picture_box_widget.h"

namespace {

// Runs twenty rounds of pending events so that showing, resizing and tracing have been painted
// before the screen is grabbed.
void Settle() {
  for (int round = 0; round < 20; ++round) QApplication::processEvents();
}

// Reports the failure on stderr and gives the exit code 1 for main to return.
int Fail(const char* what) {
  std::fprintf(stderr, "tracer screenshot: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  morvane::testing::TempFolder folder;
  // A white picture, 60 by 40, with a black square covering x 20 to 39 and y 10 to 29.
  morvane::Raster picture(60, 40, 0xFFFFFF);
  for (int y = 10; y < 30; ++y) {
    for (int x = 20; x < 40; ++x) picture.SetPixel(x, y, 0x000000);
  }
  if (!morvane::SaveRasterImage(picture, folder.Path("square.bmp"))) return Fail("no picture");

  morvane::testing::FakeUserDialogs dialogs;
  // Queued answer for the next open-file dialog shown: square.bmp with filter entry 1.
  dialogs.openDialogResults.push_back(morvane::FileDialogResult{folder.Path("square.bmp"), 1});
  morvane::testing::FakeEventPump events;
  morvane::MainWinViewQt window(dialogs, events);
  morvane::TracerWindowOpener tracer(window.Win(), &window);
  // The EdgeTracer command reaches the tracer through this opener. If the tracer never opened,
  // OpenWindow below returns null.
  window.SetEdgeTracerOpener([&tracer] { tracer.ShowOrRaise(); });
  window.show();
  // 0x0000FF is expected to show on screen as pure red, the colour the checks below look for.
  window.Win().ToolSettings().LineColour = 0x0000FF;
  window.Win().RunCommand("EdgeTracer");
  morvane::TraceEdgeFormView* view = tracer.OpenWindow();
  if (view == nullptr) return Fail("the tracer did not open");
  view->resize(500, 300);
  Settle();
  view->Form().RunCommand("StartTracing");
  Settle();

  const QImage screen = view->screen()->grabWindow(0).toImage();
  const QWidget& box = view->PictureBoxWidget();
  // The checks take box coordinates to equal picture pixels. The alpha byte is masked off before
  // comparing.
  auto pixelAt = [&](QPoint inBox) { return screen.pixel(box.mapToGlobal(inBox)) & 0xFFFFFF; };
  const QRgb red = qRgb(255, 0, 0) & 0xFFFFFF;
  // (20,10) is the square's top-left corner, (30,10) lies on its top edge and (20,20) on its left
  // edge.
  if (pixelAt({20, 10}) != red || pixelAt({30, 10}) != red || pixelAt({20, 20}) != red) {
    return Fail("the traced edges do not show on the square's outline");
  }
  // (30,20) lies inside the square, and (5,5) and (50,35) lie on the white background, so none of
  // them may show the line colour.
  if (pixelAt({30, 20}) == red || pixelAt({5, 5}) == red || pixelAt({50, 35}) == red) {
    return Fail("edges show away from the square's outline");
  }
  std::puts("tracer screenshot: the traced edges show on the square's outline");
  return 0;
}
