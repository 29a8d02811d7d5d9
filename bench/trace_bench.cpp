// Tracing a 4096 x 4096 picture of 2,000 blobs, some with holes, as "Add All"
// with Auto Try Again does it, against one plain pass over the same pixels
// that counts the solid ones, measured in the same run. Prints the goals:
//   read + resolve + trace every shape / counting pass   at most 12x
//   grid memory                                          at most 8 bytes a cell
#include <benchmark/benchmark.h>

#include "ratio_reporter.h"

#include <cstdio>
#include <random>
#include <string_view>

#include "tracer/edge_tracer.h"
#include "tracer/picture_box_image.h"
#include "tracer/silent_tracer_host.h"

namespace morvane {
namespace {

constexpr int kSide = 4096;
constexpr int kBlobs = 2000;
constexpr Colour kPaper = 0xFFFFFF;
constexpr Colour kInk = 0x203040;
constexpr double kTimeGoal = 12.0;
constexpr double kMemoryGoal = 8.0;

void InkDisc(Raster& picture, int centreX, int centreY, int radiusX, int radiusY, Colour colour) {
  for (int y = -radiusY; y <= radiusY; ++y) {
    for (int x = -radiusX; x <= radiusX; ++x) {
      const double distance = static_cast<double>(x * x) / (radiusX * radiusX) +
                              static_cast<double>(y * y) / (radiusY * radiusY);
      if (distance <= 1.0) picture.SetPixel(centreX + x, centreY + y, colour);
    }
  }
}

// Elliptic blobs on a jittered lattice; every third has an off-centre hole.
const Raster& BlobPicture() {
  static const Raster pictureBox = [] {
    Raster picture(kSide - 2, kSide - 2, kPaper);
    std::mt19937 random(7);
    const int perRow = 45;
    const int pitch = (kSide - 2) / perRow;
    for (int blob = 0; blob < kBlobs; ++blob) {
      const int radiusX = std::uniform_int_distribution<int>(12, pitch / 2 - 4)(random);
      const int radiusY = std::uniform_int_distribution<int>(12, pitch / 2 - 4)(random);
      const int centreX = (blob % perRow) * pitch + pitch / 2 + std::uniform_int_distribution<int>(-3, 3)(random);
      const int centreY = (blob / perRow) * pitch + pitch / 2 + std::uniform_int_distribution<int>(-3, 3)(random);
      InkDisc(picture, centreX, centreY, radiusX, radiusY, kInk);
      if (blob % 3 == 0) InkDisc(picture, centreX + 2, centreY - 1, radiusX / 3, radiusY / 3, kPaper);
    }
    return PictureBoxImage(picture, kPaper);
  }();
  return pictureBox;
}

void BM_CountSolidPixels(benchmark::State& state) {
  const Raster& pictureBox = BlobPicture();
  for (auto _ : state) {
    size_t solid = 0;
    for (Colour pixel : pictureBox.Pixels()) solid += (pixel & 0xFFFFFF) != kPaper ? 1 : 0;
    benchmark::DoNotOptimize(solid);
  }
}

void BM_TraceAddAll(benchmark::State& state, TraceMethod method) {
  const Raster& pictureBox = BlobPicture();
  SilentTracerHost host;
  double shapes = 0;
  double points = 0;
  double bytesPerCell = 0;
  for (auto _ : state) {
    EdgeTracer tracer(host, host, host);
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
    bytesPerCell = static_cast<double>(tracer.Grid().MemoryUsed()) / (double(kSide) * kSide);
  }
  state.counters["shapes"] = shapes;
  state.counters["points"] = points;
  state.counters["bytesPerCell"] = bytesPerCell;
}

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  using namespace morvane;
  benchmark::RegisterBenchmark("CountSolidPixels", BM_CountSolidPixels)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("TraceAddAll/New", BM_TraceAddAll, TraceMethod::New)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("TraceAddAll/Original", BM_TraceAddAll, TraceMethod::Original)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const double baseline = reporter.timePerIteration["CountSolidPixels"];
  bool met = true;
  std::printf("\n%-40s %8s %8s\n", "4096x4096, 2000 blobs", "ratio", "goal");
  for (const char* name : {"TraceAddAll/New", "TraceAddAll/Original"}) {
    const double ratio = reporter.timePerIteration[name] / baseline;
    const double bytes = reporter.counters[name]["bytesPerCell"];
    met = met && ratio <= kTimeGoal && bytes <= kMemoryGoal;
    std::printf("%-40s %7.2fx %7.1fx\n", (std::string(name) + " / count").c_str(), ratio, kTimeGoal);
    std::printf("%-40s %8.2f %8.1f\n", (std::string(name) + " grid bytes a cell").c_str(), bytes, kMemoryGoal);
  }
  std::printf("\n%s\n", met ? "all goals met" : "SOME GOALS MISSED");
  benchmark::Shutdown();
  return 0;
}
