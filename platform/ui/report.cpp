#include "platform/ui/report.h"

#include <string>

#include "platform/ui/event_names.h"

namespace ui {

void report_handler_failure(std::string_view window, std::string_view control, Event event,
                            const char* what) noexcept {
  try {
    std::string line(control);
    if (!line.empty()) line += ' ';
    line += event_name(event);
    line += ": ";
    line += what;
    report(window, line);
  } catch (...) {
    report(window, "a handler failed");  // Out of memory: the bare fact at least.
  }
}

}  // namespace ui
