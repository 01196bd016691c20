// The category and configuration windows' operations (window_rtt.h), registered with bench_rtt.
// Only module/limit is measured: the first design's sequences of these windows are not kept.
#include "rtt_cases.h"
#include "window_rtt.h"

DUOYONG_RTT_CASES(windows) {
  windowbench::add_data(context.fixture().mysql());
  using rttbench::Connection;
  std::vector<rttbench::Operation> all;
  for (const windowbench::WindowOperation& w : windowbench::operations()) {
    all.push_back({w.name,
                   [w](const Connection& c) { w.module(c.handle, c.mysql); },
                   {},
                   [w](const Connection& c) { w.limit(c.handle, c.mysql); }});
  }
  return all;
}
