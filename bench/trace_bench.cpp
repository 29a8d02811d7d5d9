// Tracing pictures of blobs, some with holes, as "Add All" with Auto Try
// Again does it, measured in the same run against:
//   one plain pass over the same pixels that counts the solid ones
//     read + resolve + trace every shape / counting pass   at most 12x
//     (for each method: new, original and exact)
//     grid memory                                          at most 8 bytes a cell
//   itself on a picture 64 times smaller (512 x 512 against 4096 x 4096)
//     scaling exponent, log(time ratio) / log(pixel ratio)  at most 1.1
//   the new method on the same picture
//     exact / new, 4096 x 4096                              at most 1.0x
//   potrace, when it is on PATH, both whole processes on the same 1-bit BMP
//     morvane-cli trace / potrace, CPU time                at most 1.0x
//     morvane-cli trace / potrace, peak resident memory    at most 1.0x
#include <benchmark/benchmark.h>

#include "blob_pictures.h"
#include "child_process.h"
#include "ratio_reporter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include "support/temp_folder.h"
#include "tracer/edge_tracer.h"
#include "tracer/picture_box_image.h"
#include "tracer/trace_listener.h"

namespace morvane {
namespace {

constexpr int kSmallSide = 512;
constexpr double kTimeGoal = 12.0;
constexpr double kMemoryGoal = 8.0;
constexpr double kScalingGoal = 1.1;
constexpr double kProcessGoal = 1.0;
constexpr double kExactAgainstNewGoal = 1.0;
constexpr const char* kTraceMethods[] = {"TraceAddAll/New", "TraceAddAll/Original", "TraceAddAll/Exact"};

// The picture box of the given side: the picture two pixels smaller.
const PictureBoxImage& BlobPictureBox(int side) {
  static std::map<int, PictureBoxImage> boxes;
  auto found = boxes.find(side);
  if (found == boxes.end()) {
    found = boxes.emplace(side, PictureBoxImage(BlobPicture(side - 2), kPaper)).first;
  }
  return found->second;
}

void BM_CountSolidPixels(benchmark::State& state) {
  const Raster pictureBox = BlobPictureBox(kSide).ToRaster();
  for (auto _ : state) {
    size_t solid = 0;
    for (Colour pixel : pictureBox.Pixels()) solid += (pixel & 0xFFFFFF) != kPaper ? 1 : 0;
    benchmark::DoNotOptimize(solid);
  }
}

void BM_TraceAddAll(benchmark::State& state, TraceMethod method) {
  const PictureBoxImage& pictureBox = BlobPictureBox(static_cast<int>(state.range(0)));
  TraceListener silent;
  double shapes = 0;
  double points = 0;
  double bytesPerCell = 0;
  for (auto _ : state) {
    EdgeTracer tracer(silent);
    tracer.Method = method;
    tracer.AutoTry = true;
    tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
    tracer.ResetAttempts();
    tracer.StartTracing(pictureBox, kPaper, ColourSwitch::Transparent);
    shapes = 0;
    points = 0;
    tracer.AddAll([&] {
      shapes += 1;
      points += static_cast<double>(tracer.TakePolyPoints().size());
    });
    bytesPerCell = static_cast<double>(tracer.CellMemoryUsed()) /
                   (static_cast<double>(pictureBox.Width()) * pictureBox.Height());
  }
  state.counters["shapes"] = shapes;
  state.counters["points"] = points;
  state.counters["bytesPerCell"] = bytesPerCell;
}

bool PotraceOnPath() { return std::system("command -v potrace >/dev/null 2>&1") == 0; }

// Both programs on the same file, each run counted by the CPU time and peak
// memory the kernel gives for it alone; the iteration time is morvane-cli's.
void BM_WholeProcessAgainstPotrace(benchmark::State& state) {
  const testing::TempFolder folder;
  const std::string bitmap = BlobBitmapFile(folder);
  double cliSeconds = 0;
  double potraceSeconds = 0;
  double cliPeak = 0;
  double potracePeak = 0;
  for (auto _ : state) {
    const ChildCost cli = RunChild(MORVANE_CLI_PATH, {"trace", bitmap, folder.Path("blobs.dat")});
    const ChildCost potrace = RunChild("potrace", {bitmap, "-o", folder.Path("blobs.eps")});
    if (!cli.succeeded || !potrace.succeeded) {
      state.SkipWithError("a traced program failed");
      return;
    }
    state.SetIterationTime(cli.cpuSeconds);
    cliSeconds += cli.cpuSeconds;
    potraceSeconds += potrace.cpuSeconds;
    cliPeak = std::max(cliPeak, cli.peakResidentBytes);
    potracePeak = std::max(potracePeak, potrace.peakResidentBytes);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["cliCpuMs"] = 1000 * cliSeconds / iterations;
  state.counters["potraceCpuMs"] = 1000 * potraceSeconds / iterations;
  state.counters["cliPeakMB"] = cliPeak / 1e6;
  state.counters["potracePeakMB"] = potracePeak / 1e6;
  state.counters["timeRatio"] = potraceSeconds > 0 ? cliSeconds / potraceSeconds : 0;
  state.counters["memoryRatio"] = potracePeak > 0 ? cliPeak / potracePeak : 0;
}

// One goal's line: the figure, the goal and whether it is met.
bool PrintGoal(const std::string& name, double figure, double goal, const char* unit) {
  const bool met = figure <= goal;
  std::printf("%-52s %7.2f%s %7.2f%s  %s\n", name.c_str(), figure, unit, goal, unit, met ? "met" : "MISSED");
  return met;
}

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  using namespace morvane;
  const bool potrace = PotraceOnPath();
  // First, while this process is small: a child's peak memory counts the
  // memory it shared with this process when forked.
  if (potrace) {
    benchmark::RegisterBenchmark("WholeProcessAgainstPotrace", BM_WholeProcessAgainstPotrace)
        ->UseManualTime()
        ->MinTime(2.0)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("CountSolidPixels", BM_CountSolidPixels)->Unit(benchmark::kMillisecond);
  for (const auto& [name, method] : {std::pair{kTraceMethods[0], TraceMethod::New},
                                     std::pair{kTraceMethods[1], TraceMethod::Original},
                                     std::pair{kTraceMethods[2], TraceMethod::Exact}}) {
    benchmark::RegisterBenchmark(name, BM_TraceAddAll, method)
        ->Arg(kSmallSide)
        ->Arg(kSide)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const double baseline = reporter.timePerIteration.contains("CountSolidPixels")
                              ? reporter.timePerIteration["CountSolidPixels"]
                              : 0;
  const double pixelRatio = static_cast<double>(kSide) * kSide / (double(kSmallSide) * kSmallSide);
  bool met = true;
  std::printf("\n%-52s %8s %8s\n", "goal", "figure", "goal");
  for (const std::string name : kTraceMethods) {
    const std::string large = name + "/" + std::to_string(kSide);
    const std::string small = name + "/" + std::to_string(kSmallSide);
    if (!reporter.timePerIteration.contains(large) || !reporter.timePerIteration.contains(small) ||
        baseline <= 0) {
      std::printf("%-52s not measured in this run\n", name.c_str());
      met = false;
      continue;
    }
    const double ratio = reporter.timePerIteration[large] / baseline;
    const double bytes = reporter.counters[large]["bytesPerCell"];
    const double exponent = std::log(reporter.timePerIteration[large] / reporter.timePerIteration[small]) /
                            std::log(pixelRatio);
    met = PrintGoal(name + " / count, 4096x4096", ratio, kTimeGoal, "x") && met;
    met = PrintGoal(name + " grid bytes a cell", bytes, kMemoryGoal, " ") && met;
    met = PrintGoal(name + " scaling exponent, 512 to 4096", exponent, kScalingGoal, " ") && met;
  }
  const std::string exactLarge = std::string(kTraceMethods[2]) + "/" + std::to_string(kSide);
  const std::string newLarge = std::string(kTraceMethods[0]) + "/" + std::to_string(kSide);
  if (reporter.timePerIteration.contains(exactLarge) && reporter.timePerIteration.contains(newLarge)) {
    met = PrintGoal("TraceAddAll/Exact / New, 4096x4096",
                    reporter.timePerIteration[exactLarge] / reporter.timePerIteration[newLarge],
                    kExactAgainstNewGoal, "x") &&
          met;
  } else {
    std::printf("%-52s not measured in this run\n", "TraceAddAll/Exact / New");
    met = false;
  }
  if (potrace) {
    std::map<std::string, double> process;
    for (const auto& [name, counters] : reporter.counters) {
      if (name.starts_with("WholeProcessAgainstPotrace")) process = counters;
    }
    std::printf("morvane-cli trace %.0f ms CPU, %.1f MB peak; potrace %.0f ms CPU, %.1f MB peak\n",
                process["cliCpuMs"], process["cliPeakMB"], process["potraceCpuMs"],
                process["potracePeakMB"]);
    met = PrintGoal("morvane-cli trace / potrace, CPU time", process["timeRatio"], kProcessGoal, "x") && met;
    met = PrintGoal("morvane-cli trace / potrace, peak memory", process["memoryRatio"], kProcessGoal, "x") && met;
  } else {
    std::printf("potrace is not on PATH: the whole-process comparison was not run\n");
  }
  std::printf("\n%s\n", met ? "all goals met" : "SOME GOALS MISSED");
  benchmark::Shutdown();
  return 0;
}
