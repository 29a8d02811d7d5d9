// Filling a composed full-HD shape into a Raster, against filling the whole
// raster with one colour, measured in the same run. Prints the ratio the goal
// is stated in:
//   FillRegion of the shape / Fill of the raster   at most 2x
#include <benchmark/benchmark.h>

#include "ratio_reporter.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "display/raster.h"
#include "display/region.h"

namespace morvane {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kGoal = 2.0;

// A big ellipse joined with a rounded rectangle, with a few oval holes.
Region FullHdShape() {
  Region shape = Region::Combine(Region::Ellipse(0, 0, kWidth, kHeight),
                                 Region::RoundedRectangle(80, 40, 1840, 1040, 420, 300),
                                 CombineMode::Or);
  for (int hole = 0; hole < 6; ++hole) {
    const int left = 150 + hole * 280;
    const int top = 200 + (hole % 3) * 230;
    shape = Region::Combine(shape, Region::Ellipse(left, top, left + 190, top + 260),
                            CombineMode::Diff);
  }
  return shape;
}

void BM_Fill(benchmark::State& state) {
  Raster raster(kWidth, kHeight, 0);
  Colour colour = 0;
  for (auto _ : state) {
    raster.Fill(++colour);
    benchmark::DoNotOptimize(raster.Pixels().data());
    benchmark::ClobberMemory();
  }
}

void BM_FillRegion(benchmark::State& state) {
  Raster raster(kWidth, kHeight, 0);
  const Region shape = FullHdShape();
  Colour colour = 0;
  for (auto _ : state) {
    raster.FillRegion(shape, ++colour);
    benchmark::DoNotOptimize(raster.Pixels().data());
    benchmark::ClobberMemory();
  }
  state.counters["rectangles"] = static_cast<double>(shape.Rectangles().size());
}


}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  using namespace morvane;
  benchmark::RegisterBenchmark("Fill", BM_Fill)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("FillRegion", BM_FillRegion)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const double ratio = reporter.timePerIteration["FillRegion"] / reporter.timePerIteration["Fill"];
  std::printf("\n%-34s %8s %8s\n", "1920x1080", "ratio", "goal");
  std::printf("%-34s %7.2fx %7.1fx\n", "FillRegion(shape) / Fill", ratio, kGoal);
  std::printf("\n%s\n", ratio <= kGoal ? "all goals met" : "SOME GOALS MISSED");
  benchmark::Shutdown();
  return 0;
}
