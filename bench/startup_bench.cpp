// Starting morvane-cli: "dump" of a one-object shape file, against a plain
// program that reads the same file and prints it, both run as child
// processes in the same iteration and timed by the CPU time each child used.
// Prints the goal:
//   morvane-cli dump / plain read-and-print   at most 2x
#include <benchmark/benchmark.h>

#include "child_process.h"
#include "ratio_reporter.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/file_io.h"

namespace morvane {
namespace {

constexpr double kGoal = 2.0;

std::string OneObjectShapeFile() {
  static const std::string path = [] {
    std::string folder = (std::filesystem::temp_directory_path() / "morvane-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) std::abort();
    const std::string file = folder + "/one.cpp";
    const Status written = WriteFilesAtomically(
        {{file, "//!Shaped Form Region Definition\r\n//!0,10,10,50,30,0,0,1\r\n"}});
    if (!written) std::abort();
    return file;
  }();
  return path;
}

void BM_DumpStartUp(benchmark::State& state) {
  const std::string file = OneObjectShapeFile();
  double cliSeconds = 0;
  double baselineSeconds = 0;
  for (auto _ : state) {
    const ChildCost cli = RunChild(MORVANE_CLI_PATH, {"dump", file});
    const ChildCost baseline = RunChild(DUMP_BASELINE_PATH, {file});
    if (!cli.succeeded || !baseline.succeeded) {
      state.SkipWithError("a child program failed");
      return;
    }
    state.SetIterationTime(cli.cpuSeconds);
    cliSeconds += cli.cpuSeconds;
    baselineSeconds += baseline.cpuSeconds;
  }
  state.counters["cliCpuMs"] = 1000 * cliSeconds / static_cast<double>(state.iterations());
  state.counters["baselineCpuMs"] = 1000 * baselineSeconds / static_cast<double>(state.iterations());
  state.counters["ratio"] = baselineSeconds > 0 ? cliSeconds / baselineSeconds : 0;
}

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  using namespace morvane;
  benchmark::RegisterBenchmark("DumpStartUp", BM_DumpStartUp)
      ->UseManualTime()
      ->MinTime(1.0)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  double ratio = 0;
  for (const auto& [name, counters] : reporter.counters) {
    if (name.starts_with("DumpStartUp")) ratio = counters.at("ratio");
  }
  std::printf("\n%-40s %8s %8s\n", "start-up, CPU time", "ratio", "goal");
  std::printf("%-40s %7.2fx %7.1fx\n", "morvane-cli dump / read-and-print", ratio, kGoal);
  std::printf("\n%s\n", ratio <= kGoal ? "all goals met" : "SOME GOALS MISSED");
  std::filesystem::remove_all(std::filesystem::path(OneObjectShapeFile()).parent_path());
  benchmark::Shutdown();
  return 0;
}
