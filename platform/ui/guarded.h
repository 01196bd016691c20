// Handlers run inside the toolkit's (and the host's) modal loop: no exception may leave a
// handler into the toolkit or the host.
#pragma once

#include <utility>

#include "platform/ui/toolkit.h"

namespace ui {

// The handler with every exception stopped at its edge: a failure the routine did not report
// itself (memory exhausted, a broken invariant of a library) ends that one command silently and
// leaves the window usable.
template <class Fn>
Handler guarded(Fn fn) {
  return [fn = std::move(fn)](Form& form, const EventArgs& args) noexcept {
    try {
      fn(form, args);
    } catch (...) {
    }
  };
}

}  // namespace ui
