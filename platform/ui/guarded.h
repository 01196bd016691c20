// Handlers run inside the toolkit's (and the host's) modal loop: no exception may leave a
// handler into the toolkit or the host.
#pragma once

#include <utility>

#include "platform/ui/report.h"
#include "platform/ui/toolkit.h"

namespace ui {

// The handler with every exception stopped at its edge: a failure the routine did not report
// itself (memory exhausted, a broken invariant of a library) ends that one command, is reported
// with the window, the control, the event and the exception's text (platform/ui/report.h), and
// leaves the window usable; the event's other handlers still run.
template <class Fn>
Handler guarded(Fn fn) {
  return [fn = std::move(fn)](Form& form, const EventArgs& args) noexcept {
    run_reported(form.name(), args.control, args.event, [&] { fn(form, args); });
  };
}

}  // namespace ui
