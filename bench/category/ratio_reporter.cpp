/*
 * Prints the usual console report while collecting real times by operation, then a ratio table
 * once all runs are done. ReportRuns may be called many times, so the times are kept in a map
 * until Finalize.
 */
#include "ratio_reporter.h"

#include <cstdio>

namespace catbench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Without repetitions the single run counts; with them only the median does.
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.error_occurred || !(single || median)) continue;
    const std::string& name = run.run_name.function_name;
    // "branch/1000/module" splits into the key "branch/1000" and the side "module".
    const auto slash = name.rfind('/');
    if (slash == std::string::npos) continue;
    Times& t = times_[name.substr(0, slash)];
    const std::string side = name.substr(slash + 1);
    if (side == "module") t.module = run.GetAdjustedRealTime();
    if (side == "baseline") t.baseline = run.GetAdjustedRealTime();
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\n%-32s %12s %12s %8s\n", "operation (ms per call)", "module", "baseline", "ratio");
  for (const auto& [name, t] : times_) {
    // Skips operations lacking a side, such as one whose run failed.
    if (t.module <= 0 || t.baseline <= 0) continue;
    std::printf("%-32s %12.3f %12.3f %8.3f\n", name.c_str(), t.module, t.baseline,
                t.module / t.baseline);
  }
  std::fflush(stdout);
}

}  // namespace catbench
