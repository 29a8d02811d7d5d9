// Composing documents of mixed objects with methods mixed at random: the
// sweep against a plain pixman chain (one CombineRgn per object) of the same
// objects, measured in the same run on CPU time. Goals at 32,767 objects: at
// least 20x faster than the chain; time(32,767) / time(4,096) at most 10
// (linear is 8); scaling exponent from 1,024 to 32,767 objects at most 1.1.
// Also the case the batched runs lost on: OR and NOT alternating.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "display/shape_composition.h"
#include "mixed_documents.h"
#include "ratio_reporter.h"

namespace morvane {
namespace {

constexpr int kLargest = 32767;

const DrawingObjectList& Document(int count, Methods methods) {
  static std::map<std::pair<int, Methods>, DrawingObjectList> documents;
  auto [entry, added] = documents.try_emplace({count, methods});
  if (added) entry->second = MixedDocument(count, methods);
  return entry->second;
}

void BM_ChainRandom(benchmark::State& state) {
  const DrawingObjectList& objects = Document(static_cast<int>(state.range(0)), Methods::Random);
  for (auto _ : state) benchmark::DoNotOptimize(ComposeShapeRegionSequentially(objects));
}

void BM_SweepRandom(benchmark::State& state) {
  const DrawingObjectList& objects = Document(static_cast<int>(state.range(0)), Methods::Random);
  for (auto _ : state) benchmark::DoNotOptimize(ComposeShapeRegion(objects));
}

void BM_ChainOrNot(benchmark::State& state) {
  const DrawingObjectList& objects =
      Document(static_cast<int>(state.range(0)), Methods::OrNotAlternating);
  for (auto _ : state) benchmark::DoNotOptimize(ComposeShapeRegionSequentially(objects));
}

void BM_SweepOrNot(benchmark::State& state) {
  const DrawingObjectList& objects =
      Document(static_cast<int>(state.range(0)), Methods::OrNotAlternating);
  for (auto _ : state) benchmark::DoNotOptimize(ComposeShapeRegion(objects));
}

const char* Meets(bool met) { return met ? "met" : "NOT met"; }

}  // namespace
}  // namespace morvane

BENCHMARK(morvane::BM_ChainRandom)->Arg(morvane::kLargest)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(morvane::BM_SweepRandom)->Arg(1024)->Arg(4096)->Arg(morvane::kLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(morvane::BM_ChainOrNot)->Arg(morvane::kLargest)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(morvane::BM_SweepOrNot)->Arg(1024)->Arg(morvane::kLargest)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  morvane::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto time = [&](const std::string& name) { return reporter.timePerIteration[name]; };
  const double chain = time("morvane::BM_ChainRandom/32767/iterations:1");
  const double small = time("morvane::BM_SweepRandom/1024");
  const double middle = time("morvane::BM_SweepRandom/4096");
  const double large = time("morvane::BM_SweepRandom/32767");
  const double speedUp = chain / large;
  const double growth = large / middle;
  const double exponent = std::log(large / small) / std::log(32767.0 / 1024.0);
  std::printf("\nrandom methods, 32,767 objects: sweep %.0fx faster than the chain (goal: at least 20x, %s)\n",
              speedUp, morvane::Meets(speedUp >= 20));
  std::printf("time(32,767) / time(4,096): %.2f (goal: at most 10, %s)\n", growth,
              morvane::Meets(growth <= 10));
  std::printf("scaling exponent, 1,024 to 32,767 objects: %.2f (goal: at most 1.1, %s)\n",
              exponent, morvane::Meets(exponent <= 1.1));
  const double orNotSpeedUp = time("morvane::BM_ChainOrNot/32767/iterations:1") /
                              time("morvane::BM_SweepOrNot/32767");
  const double orNotExponent =
      std::log(time("morvane::BM_SweepOrNot/32767") / time("morvane::BM_SweepOrNot/1024")) /
      std::log(32767.0 / 1024.0);
  std::printf("OR and NOT alternating, 32,767 objects: sweep %.0fx faster than the chain, "
              "scaling exponent %.2f (goal: at most 1.1, %s)\n",
              orNotSpeedUp, orNotExponent, morvane::Meets(orNotExponent <= 1.1));
  benchmark::Shutdown();
  return 0;
}
