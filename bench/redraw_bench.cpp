// Redraw of a 5,000-object document into a 1920x1080 drawing area, against
// a fixed cost: filling the whole area once, measured in the same run on CPU
// time. Goal: at most 4x (clearing the area is one fill, painting the shape
// and the grid dots the rest).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "display/redraw.h"
#include "display/raster.h"
#include "mixed_documents.h"
#include "ratio_reporter.h"

namespace morvane {
namespace {

const DrawingObjectList& Document() {
  static const DrawingObjectList objects = MixedDocument(5000, Methods::Random);
  return objects;
}

void BM_FillArea(benchmark::State& state) {
  Raster image(1920, 1080, 0);
  Colour colour = 0;
  for (auto _ : state) {
    image.Fill(++colour);
    benchmark::DoNotOptimize(image.Pixels().data());
  }
}

void BM_Redraw(benchmark::State& state) {
  DrawingArea area;
  area.InnerWidth = 1920;
  area.InnerHeight = 1080;
  DisplayPreferences preferences;
  preferences.GridOn = true;
  preferences.SnapSpacing = 10;
  bool resizeLock = false;
  for (auto _ : state) {
    Redraw(Document(), preferences, area, resizeLock);
    benchmark::DoNotOptimize(area.PersistentImage.Pixels().data());
  }
}

}  // namespace
}  // namespace morvane

// Each figure is the median of several repetitions.
constexpr int kRepetitions = 5;
BENCHMARK(morvane::BM_FillArea)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly();
BENCHMARK(morvane::BM_Redraw)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  morvane::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto median = [&](const std::string& name) {
    return reporter.timePerIteration["morvane::" + name + "/repeats:" +
                                     std::to_string(kRepetitions) + "_median"];
  };
  const double ratio = median("BM_Redraw") / median("BM_FillArea");
  std::printf("\nRedraw / filling the area once: %.2fx (goal: at most 4x, %s)\n", ratio,
              ratio <= 4 ? "met" : "NOT met");
  benchmark::Shutdown();
  return 0;
}
