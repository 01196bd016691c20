/*
 * Remembers one real time for each side of a benchmark pair while the normal console output goes
 * on, and prints the quotients after the last run. ReportRuns fills pairs_ batch by batch, and
 * Finalize reads it once at the end.
 */
#include "paired_reporter.h"

#include <cstdio>

namespace dybench {

void PairedReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    // With repetitions, the single runs and the other aggregates are passed over, so only the
    // median is stored.
    if (run.error_occurred || !(single || median)) continue;
    const std::string& name = run.run_name.function_name;
    const auto slash = name.rfind('/');
    if (slash == std::string::npos) continue;
    Pair& pair = pairs_[name.substr(0, slash)];
    const std::string side = name.substr(slash + 1);
    if (side == "module") pair.module = run.GetAdjustedRealTime();
    if (side == "baseline") pair.baseline = run.GetAdjustedRealTime();
  }
}

void PairedReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\n%-28s %14s %14s %8s\n", "module / baseline", "module", "baseline", "ratio");
  for (const auto& [name, pair] : pairs_) {
    // A side that was never stored is still 0; skipping it also avoids dividing by zero.
    if (pair.module <= 0 || pair.baseline <= 0) continue;
    std::printf("%-28s %14.1f %14.1f %8.3f\n", name.c_str(), pair.module, pair.baseline,
                pair.module / pair.baseline);
  }
  std::fflush(stdout);
}

}  // namespace dybench
