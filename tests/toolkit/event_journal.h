// A journal of the events a window's handlers see, the same lines on both toolkit backends.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/toolkit.h"

namespace toolkit_test {

using Lines = std::vector<std::string>;

class EventJournal {
 public:
  // Records every event of the window and of the named controls, as "control event index" (the
  // index only for events that carry one; "event" alone for the window itself), in order.
  void watch(ui::Handlers& handlers, const std::vector<std::string>& controls = {});
  // A line of the test's own, to see where something happened among the events.
  void note(const std::string& line) { lines_.push_back(line); }
  const Lines& lines() const { return lines_; }
  // The lines without the window's own created/shown/close_request/destroyed and without the
  // first size it is told of after shown.
  Lines control_lines() const;
  void clear() { lines_.clear(); }

 private:
  Lines lines_;
};

}  // namespace toolkit_test
