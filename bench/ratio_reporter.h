// A console reporter that also keeps each run's CPU time per iteration and
// its counters, so a benchmark can print its goals as ratios measured in the
// same run. Goals are read on CPU time: wall time on a shared machine swings
// by 2x from run to run, the work's own CPU time does not.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace morvane {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // By benchmark name, in each run's own time unit: the CPU time of the
  // measuring thread, or for a benchmark with manual time, the time it set
  // (the CPU time of the child processes it ran).
  std::map<std::string, double> timePerIteration;
  // By benchmark name, then counter name.
  std::map<std::string, std::map<std::string, double>> counters;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      timePerIteration[run.benchmark_name()] =
          run.run_name.time_type == "manual_time" ? run.GetAdjustedRealTime()
                                                   : run.GetAdjustedCPUTime();
      for (const auto& [name, counter] : run.counters) {
        counters[run.benchmark_name()][name] = counter.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace morvane
