// Console output plus, at the end, the ratio of each "<name>/module" benchmark to its
// "<name>/baseline" (real time per call; the median when repetitions are run).
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace dybench {

class PairedReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Pair {
    double module = 0, baseline = 0;
  };
  std::map<std::string, Pair> pairs_;
};

}  // namespace dybench
