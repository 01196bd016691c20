// Console output, then for every operation measured as ".../module" and ".../baseline" the ratio
// of their real times per call (the median when repetitions are run).
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace catbench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Times {
    double module = 0, baseline = 0;
  };
  std::map<std::string, Times> times_;
};

}  // namespace catbench
