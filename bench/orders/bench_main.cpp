// Runs every benchmark of the folder with repetitions, interleaved so that a busy machine
// slows module and baseline alike, and prints the ratios at the end.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ratio_reporter.h"

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=5";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  // Defaults first, so that flags given on the command line override them.
  args.insert(args.begin() + 1, {repetitions.data(), interleave.data(), aggregates.data()});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  dybench::RatioReporter reporter({"module / baseline", 28, 14, 1});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
