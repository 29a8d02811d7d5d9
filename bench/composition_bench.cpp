// Composing documents of mixed objects with methods mixed at random: the
// sweep against a plain pixman chain (one CombineRgn per object) of the same
// objects, measured in the same run on CPU time. Goals at 32,767 objects: at
// least 20x faster than the chain; time(32,767) / time(4,096) at most 10
// (linear is 8); scaling exponent from 1,024 to 32,767 objects at most 1.1.
// Also the case the batched runs lost on, OR and NOT alternating, and the
// per-row work at its heaviest: 1,600 ellipses over the whole 16-bit range.
//
// With random methods, the ANDs near the end of a document leave only a few
// rows where earlier objects can show, so one document's work depends on
// where its last ANDs fall more than on its size. Each size is therefore
// measured over several documents, each figure is the median of several
// repetitions, and the goals are also read on a document whose ANDs cover
// most of the area, where every object is swept on every row it crosses.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "display/shape_composition.h"
#include "mixed_documents.h"
#include "ratio_reporter.h"

namespace morvane {
namespace {

constexpr int kLargest = 32767;
constexpr uint32_t kDocumentsPerSize = 16;
constexpr int kRepetitions = 5;

const std::vector<DrawingObjectList>& Documents(int count, Methods methods) {
  static std::map<std::pair<int, Methods>, std::vector<DrawingObjectList>> documents;
  auto [entry, added] = documents.try_emplace({count, methods});
  if (added) {
    const uint32_t kinds = methods == Methods::Random ? kDocumentsPerSize : 1;
    for (uint32_t seed = 0; seed < kinds; ++seed) {
      entry->second.push_back(MixedDocument(count, methods, 11 + seed));
    }
  }
  return entry->second;
}

// One document an iteration, in turn, so that an iteration reads what one
// composition reads and the time is the mean over the documents.
void ComposeInTurn(benchmark::State& state, Region (*Compose)(const DrawingObjectList&),
                   Methods methods) {
  const std::vector<DrawingObjectList>& documents =
      Documents(static_cast<int>(state.range(0)), methods);
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Compose(documents[next]));
    next = (next + 1) % documents.size();
  }
}

void BM_SweepFullRangeEllipses(benchmark::State& state) {
  const DrawingObjectList objects =
      FullRangeEllipses(static_cast<int>(state.range(0)), CombineMethod::Or);
  for (auto _ : state) benchmark::DoNotOptimize(ComposeShapeRegion(objects));
}

void BM_ChainRandom(benchmark::State& state) {
  ComposeInTurn(state, ComposeShapeRegionSequentially, Methods::Random);
}

void BM_SweepRandom(benchmark::State& state) {
  ComposeInTurn(state, ComposeShapeRegion, Methods::Random);
}

void BM_ChainWideAnds(benchmark::State& state) {
  ComposeInTurn(state, ComposeShapeRegionSequentially, Methods::RandomWideAnds);
}

void BM_SweepWideAnds(benchmark::State& state) {
  ComposeInTurn(state, ComposeShapeRegion, Methods::RandomWideAnds);
}

void BM_ChainOrNot(benchmark::State& state) {
  ComposeInTurn(state, ComposeShapeRegionSequentially, Methods::OrNotAlternating);
}

void BM_SweepOrNot(benchmark::State& state) {
  ComposeInTurn(state, ComposeShapeRegion, Methods::OrNotAlternating);
}

const char* Meets(bool met) { return met ? "met" : "NOT met"; }

}  // namespace
}  // namespace morvane

using morvane::kLargest;
using morvane::kRepetitions;

BENCHMARK(morvane::BM_ChainRandom)->Arg(kLargest)->Unit(benchmark::kMillisecond)
    ->Iterations(morvane::kDocumentsPerSize);
BENCHMARK(morvane::BM_SweepRandom)->Arg(1024)->Arg(4096)->Arg(kLargest)
    ->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(morvane::BM_ChainWideAnds)->Arg(kLargest)->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(morvane::BM_SweepWideAnds)->Arg(1024)->Arg(4096)->Arg(kLargest)
    ->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(morvane::BM_ChainOrNot)->Arg(kLargest)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(morvane::BM_SweepOrNot)->Arg(1024)->Arg(kLargest)->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(morvane::BM_SweepFullRangeEllipses)->Arg(1600)->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Every document is made before any is timed, so their memory lies the
  // same way whichever benchmarks run.
  for (morvane::Methods methods : {morvane::Methods::Random, morvane::Methods::RandomWideAnds,
                                   morvane::Methods::OrNotAlternating}) {
    for (int count : {1024, 4096, kLargest}) morvane::Documents(count, methods);
  }
  morvane::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto measuredOver = [&](const std::string& name, int objects, uint32_t iterations) {
    return reporter.timePerIteration["morvane::" + name + "/" + std::to_string(objects) +
                                     "/iterations:" + std::to_string(iterations)];
  };
  auto once = [&](const std::string& name, int objects) {
    return measuredOver(name, objects, 1);
  };
  auto median = [&](const std::string& name, int objects) {
    return reporter.timePerIteration["morvane::" + name + "/" + std::to_string(objects) +
                                     "/repeats:" + std::to_string(kRepetitions) + "_median"];
  };
  auto reportRandom = [&](const char* documents, uint32_t count, const std::string& kind) {
    const double chain = measuredOver("BM_Chain" + kind, kLargest, count);
    const double small = median("BM_Sweep" + kind, 1024);
    const double middle = median("BM_Sweep" + kind, 4096);
    const double large = median("BM_Sweep" + kind, kLargest);
    const double speedUp = chain / large;
    const double growth = large / middle;
    const double exponent = std::log(large / small) / std::log(32767.0 / 1024.0);
    std::printf("\n%s, 32,767 objects (%u documents): sweep %.1fx faster than the chain "
                "(goal: at least 20x, %s)\n",
                documents, count, speedUp, morvane::Meets(speedUp >= 20));
    std::printf("time(32,767) / time(4,096): %.2f (goal: at most 10, %s)\n", growth,
                morvane::Meets(growth <= 10));
    std::printf("scaling exponent, 1,024 to 32,767 objects: %.2f (goal: at most 1.1, %s)\n",
                exponent, morvane::Meets(exponent <= 1.1));
  };
  reportRandom("random methods", morvane::kDocumentsPerSize, "Random");
  reportRandom("random methods, ANDs over most of the area", 1, "WideAnds");
  const double orNotSpeedUp =
      once("BM_ChainOrNot", kLargest) / median("BM_SweepOrNot", kLargest);
  const double orNotExponent =
      std::log(median("BM_SweepOrNot", kLargest) / median("BM_SweepOrNot", 1024)) /
      std::log(32767.0 / 1024.0);
  std::printf("OR and NOT alternating, 32,767 objects: sweep %.0fx faster than the chain, "
              "scaling exponent %.2f (goal: at most 1.1, %s)\n",
              orNotSpeedUp, orNotExponent, morvane::Meets(orNotExponent <= 1.1));
  const double ellipses = once("BM_SweepFullRangeEllipses", 1600) / 1000;
  std::printf("1,600 full-range ellipses of one method: %.2f s (goal: a few seconds, %s)\n",
              ellipses, morvane::Meets(ellipses <= 3));
  benchmark::Shutdown();
  return 0;
}
