// Composing a traced document: the batched composition against the plain
// one-CombineRgn-per-object chain, measured in the same run. Goal: at least
// 50x faster.
#include <benchmark/benchmark.h>

#include "ratio_reporter.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "display/shape_composition.h"

namespace morvane {
namespace {

// 20,000 small OR rectangles as the tracer's rectangle fill leaves them (row
// runs of a blobby picture), then 500 ellipses in runs of 50 whose methods go
// NOT, XOR, OR in turn, then one 5,000-point XOR polygon.
DrawingObjectList TracedDocument() {
  DrawingObjectList objects;
  std::mt19937 random(7);
  auto number = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  int x = 0;
  int y = 0;
  for (int index = 0; index < 20000; ++index) {
    auto rectangle = std::make_shared<DrawingObject>();
    const int width = number(1, 12);
    rectangle->Left = static_cast<int16_t>(x);
    rectangle->Top = static_cast<int16_t>(y);
    rectangle->Right = static_cast<int16_t>(x + width);
    rectangle->Bottom = static_cast<int16_t>(y + 1);
    rectangle->Method = CombineMethod::Or;
    objects.push_back(rectangle);
    x += width + number(0, 6);
    if (x > 1800) {
      x = number(0, 20);
      ++y;
    }
  }
  const CombineMethod runMethods[] = {CombineMethod::Not, CombineMethod::Xor, CombineMethod::Or};
  for (int index = 0; index < 500; ++index) {
    auto ellipse = std::make_shared<DrawingObject>();
    ellipse->ObjectType = ObjectType::Ellipse;
    ellipse->Left = static_cast<int16_t>(number(0, 1700));
    ellipse->Top = static_cast<int16_t>(number(0, 900));
    ellipse->Right = static_cast<int16_t>(ellipse->Left + number(20, 200));
    ellipse->Bottom = static_cast<int16_t>(ellipse->Top + number(20, 200));
    ellipse->Method = runMethods[(index / 50) % 3];
    objects.push_back(ellipse);
  }
  auto polygon = std::make_shared<DrawingObject>();
  polygon->ObjectType = ObjectType::Polygon;
  polygon->Top = CodeOf(FillMode::Alternate);
  polygon->Method = CombineMethod::Xor;
  for (int index = 0; index < 5000; ++index) {
    const double angle = 2 * M_PI * index / 5000;
    const double radius = 300 + 150 * std::sin(angle * 37);
    polygon->PolyPoints.push_back({static_cast<int16_t>(900 + radius * std::cos(angle)),
                                   static_cast<int16_t>(500 + radius * std::sin(angle))});
  }
  objects.push_back(polygon);
  return objects;
}

const DrawingObjectList& Document() {
  static const DrawingObjectList objects = TracedDocument();
  return objects;
}

void BM_ComposeSequentially(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ComposeShapeRegionSequentially(Document()));
}

void BM_ComposeBatched(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ComposeShapeRegion(Document()));
}


}  // namespace
}  // namespace morvane

BENCHMARK(morvane::BM_ComposeSequentially)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(morvane::BM_ComposeBatched)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  morvane::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double ratio = reporter.timePerIteration["morvane::BM_ComposeSequentially/iterations:1"] /
                       reporter.timePerIteration["morvane::BM_ComposeBatched"];
  std::printf("\nbatched composition: %.0fx faster than the sequential chain (goal: at least 50x)\n",
              ratio);
  benchmark::Shutdown();
  return 0;
}
