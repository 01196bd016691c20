// The personnel picker's operations (picker_rtt.h), registered with bench_rtt: each listing runs
// in the picker window opened on the connection it is measured on.
#include "picker_rtt.h"
#include "rtt_cases.h"

DUOYONG_RTT_CASES(picker) {
  pickerbench::add_data(context.fixture().mysql());
  context.at_finish(&pickerbench::close_windows);
  using rttbench::Connection;
  std::vector<rttbench::Operation> all;
  for (const pickerbench::PickerOperation& p : pickerbench::operations()) {
    rttbench::Operation op{p.name, [p](const Connection& c) { p.module(c.handle, c.mysql); },
                           [p](const Connection& c) { p.old(c.handle, c.mysql); },
                           [p](const Connection& c) { p.limit(c.handle, c.mysql); }};
    // A first call after the opening: what the window keeps for its lifetime (the server's
    // packet limit) is read before the measured ones.
    op.prepare = [p](const Connection& c) {
      pickerbench::open_window(c.handle);
      p.module(c.handle, c.mysql);
    };
    all.push_back(std::move(op));
  }
  return all;
}
