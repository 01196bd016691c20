// Console output, then for every operation measured as "<name>/module" and "<name>/baseline" the
// ratio of their real times per call (the median when repetitions are run).
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace dybench {

// How the closing table is laid out; each benchmark program keeps the table it always printed.
struct RatioLayout {
  const char* title;
  int name_width;
  int time_width;
  int time_precision;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(RatioLayout layout) : layout_(layout) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Pair {
    double module = 0, baseline = 0;
  };
  RatioLayout layout_;
  std::map<std::string, Pair> pairs_;
};

}  // namespace dybench
