// A console reporter that also keeps each run's time per iteration and its
// counters, so a benchmark can print its goals as ratios measured in the
// same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace morvane {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // By benchmark name, in each run's own time unit.
  std::map<std::string, double> timePerIteration;
  // By benchmark name, then counter name.
  std::map<std::string, std::map<std::string, double>> counters;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      timePerIteration[run.benchmark_name()] = run.GetAdjustedRealTime();
      for (const auto& [name, counter] : run.counters) {
        counters[run.benchmark_name()][name] = counter.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace morvane
