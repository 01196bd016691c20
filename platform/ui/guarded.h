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

// A routine of a window as a guarded handler, bound to the call's session: the handler holds the
// session by reference (it lives on the export's stack while the window is open) and hands it,
// with the window, to the routine.
template <class Session>
Handler bound(void (*routine)(Form&, Session&), Session& session) {
  return guarded([routine, &session](Form& form, const EventArgs&) { routine(form, session); });
}
// The same for a routine that takes the event's index (the item expanded, the row picked).
template <class Session>
Handler bound(void (*routine)(Form&, int32_t, Session&), Session& session) {
  return guarded([routine, &session](Form& form, const EventArgs& args) {
    routine(form, args.index, session);
  });
}

}  // namespace ui
