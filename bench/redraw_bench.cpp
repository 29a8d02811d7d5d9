// Redraw of a 5,000-object document into a 1920x1080 drawing area, against
// composing the same shape alone, measured in the same run. Goal: at most 3x.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

#include "display/redraw.h"
#include "display/shape_composition.h"
#include "ratio_reporter.h"

namespace morvane {
namespace {

// Objects of every type and method scattered over the area.
DrawingObjectList FiveThousandObjects() {
  std::mt19937 random(11);
  auto number = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  DrawingObjectList objects;
  for (int index = 0; index < 5000; ++index) {
    auto object = std::make_shared<DrawingObject>();
    object->ObjectType = ObjectTypeFromCode(static_cast<int16_t>(index % 4));
    object->Method = CombineMethodFromCode(static_cast<int16_t>(number(0, 3)));
    if (object->IsPolygon()) {
      object->Top = CodeOf(FillMode::Alternate);
      for (int point = 0; point < 6; ++point) {
        object->PolyPoints.push_back(
            {static_cast<int16_t>(number(0, 1919)), static_cast<int16_t>(number(0, 1079))});
      }
    } else {
      object->Left = static_cast<int16_t>(number(0, 1800));
      object->Top = static_cast<int16_t>(number(0, 1000));
      object->Right = static_cast<int16_t>(object->Left + number(5, 120));
      object->Bottom = static_cast<int16_t>(object->Top + number(5, 80));
      object->RoundedRectX = static_cast<int16_t>(number(0, 20));
      object->RoundedRectY = static_cast<int16_t>(number(0, 20));
    }
    objects.push_back(object);
  }
  return objects;
}

const DrawingObjectList& Document() {
  static const DrawingObjectList objects = FiveThousandObjects();
  return objects;
}

void BM_Compose(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ComposeShapeRegion(Document()));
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

BENCHMARK(morvane::BM_Compose)->Unit(benchmark::kMillisecond);
BENCHMARK(morvane::BM_Redraw)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  morvane::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double ratio = reporter.timePerIteration["morvane::BM_Redraw"] /
                       reporter.timePerIteration["morvane::BM_Compose"];
  std::printf("\nRedraw / composition alone: %.2fx (goal: at most 3x)\n", ratio);
  benchmark::Shutdown();
  return 0;
}
