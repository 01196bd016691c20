/*
 * Extends the console output with a closing table of module time divided by baseline time, in
 * column widths chosen by the caller. ReportRuns gathers the times in pairs_ under the name before
 * the last slash, and Finalize formats them with layout_.
 */
#include "ratio_reporter.h"

#include <cstdio>

namespace dybench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.error_occurred || !(single || median)) continue;
    const std::string& name = run.run_name.function_name;
    const auto slash = name.rfind('/');
    if (slash == std::string::npos) continue;
    // The first side to arrive creates the entry and the second completes it, so their order does
    // not matter.
    Pair& pair = pairs_[name.substr(0, slash)];
    const std::string side = name.substr(slash + 1);
    if (side == "module") pair.module = run.GetAdjustedRealTime();
    if (side == "baseline") pair.baseline = run.GetAdjustedRealTime();
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  const RatioLayout& l = layout_;
  // Each * takes its width or precision from the argument before the value, so header and rows
  // stay aligned.
  std::printf("\n%-*s %*s %*s %8s\n", l.name_width, l.title, l.time_width, "module", l.time_width,
              "baseline", "ratio");
  for (const auto& [name, pair] : pairs_) {
    if (pair.module <= 0 || pair.baseline <= 0) continue;
    std::printf("%-*s %*.*f %*.*f %8.3f\n", l.name_width, name.c_str(), l.time_width,
                l.time_precision, pair.module, l.time_width, l.time_precision, pair.baseline,
                pair.module / pair.baseline);
  }
  std::fflush(stdout);
}

}  // namespace dybench
