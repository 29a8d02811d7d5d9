// The tracer window's own copy of the trace benchmark's 4096 x 4096 1-bit
// BMP of 2,000 blobs, against the whole potrace process on the same file:
//   opening the picture, showing it and starting to trace (the picture
//     read into the grid), CPU time / potrace's                at most 1.0x
//   the window's peak resident memory above the editor's own, with every
//     shape traced and its edges drawn, / potrace's peak       at most 1.0x
// Tracing every shape one click at a time (each shape skipped, so that the
// editor's own work of adding it stays out), each repainted, is reported
// beside them. Run on the offscreen platform.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "blob_pictures.h"
#include "child_process.h"
#include "shell/qt/main_win_view_qt.h"
#include "support/fake_event_pump.h"
#include "support/fake_user_dialogs.h"
#include "support/temp_folder.h"
#include "tracer_window/qt/trace_edge_form_view.h"

namespace morvane {
namespace {

constexpr double kGoal = 1.0;

// This process's CPU time and peak memory so far.
ChildCost UsageSoFar() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return CostOf(usage);
}

bool PrintGoal(const char* name, double figure) {
  const bool met = figure <= kGoal;
  std::printf("%-56s %6.2fx %6.2fx  %s\n", name, figure, kGoal, met ? "met" : "MISSED");
  return met;
}

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  using namespace morvane;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const testing::TempFolder folder;
  // Written by a child, so that the picture drawn for the file never counts
  // in this process's peak.
  const std::string bitmap = folder.Path("blobs.bmp");
  if (const pid_t writer = ::fork(); writer == 0) {
    BlobBitmapFile(folder);
    ::_exit(0);
  } else if (writer < 0 || ::waitpid(writer, nullptr, 0) != writer) {
    std::printf("could not write the picture\n");
    return 1;
  }
  // First, while this process is small: a child's peak memory counts the
  // memory it shared with this process when forked.
  const ChildCost potrace = RunChild("potrace", {bitmap, "-o", folder.Path("blobs.eps")});
  if (!potrace.succeeded) {
    std::printf("potrace is not on PATH: nothing to compare the tracer window with\n");
    return 0;
  }

  QApplication application(argc, argv);
  testing::FakeUserDialogs dialogs;
  testing::FakeEventPump events;
  MainWinViewQt window(dialogs, events);
  TracerWindowOpener opener(window.Win(), &window);
  window.SetEdgeTracerOpener([&opener] { opener.ShowOrRaise(); });
  window.show();
  QApplication::processEvents();

  const ChildCost before = UsageSoFar();
  dialogs.openDialogResults.push_back(FileDialogResult{bitmap, 1});
  window.Win().RunCommand("EdgeTracer");
  QApplication::processEvents();
  TraceEdgeFormView* tracer = opener.OpenWindow();
  if (tracer == nullptr) {
    std::printf("the tracer window did not open\n");
    return 1;
  }
  tracer->ActionFor("StartTracing")->trigger();
  QApplication::processEvents();
  const ChildCost started = UsageSoFar();
  int shapes = 0;
  for (QAction* skip = tracer->ActionFor("Skip"); skip->isEnabled(); ++shapes) {
    skip->trigger();
    QApplication::processEvents();
  }
  const ChildCost after = UsageSoFar();

  const double opening = started.cpuSeconds - before.cpuSeconds;
  const double clicking = after.cpuSeconds - started.cpuSeconds;
  const double memory = after.peakResidentBytes - before.peakResidentBytes;
  std::printf("tracer window: opening and starting %.0f ms CPU, %.1f MB above the editor's own "
              "at the most; potrace %.0f ms CPU, %.1f MB peak\n",
              1000 * opening, memory / 1e6, 1000 * potrace.cpuSeconds,
              potrace.peakResidentBytes / 1e6);
  std::printf("tracing the other %d shapes a click each, each repainted: %.0f ms CPU, "
              "%.2f ms a shape\n", shapes, 1000 * clicking, 1000 * clicking / shapes);
  bool met = PrintGoal("tracer window opening and starting / potrace, CPU time",
                       opening / potrace.cpuSeconds);
  met = PrintGoal("tracer window above the editor / potrace, peak memory",
                  memory / potrace.peakResidentBytes) && met;
  std::printf("%s\n", met ? "all goals met" : "SOME GOALS MISSED");
  return met ? 0 : 1;
}
