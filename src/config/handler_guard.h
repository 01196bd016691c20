// Handlers of the configuration windows run inside the host's modal loop: nothing may escape
// them into the toolkit or the host.
#pragma once

#include <utility>

#include "platform/ui/toolkit.h"

namespace config {

// The handler, with every exception it raises stopped at its edge. A failure the routine did not
// report itself (memory exhausted, a broken invariant of a library) ends the command silently;
// the window stays usable.
template <class Fn>
ui::Handler 守护(Fn fn) {
  return [fn = std::move(fn)](ui::Form& form, const ui::EventArgs& args) noexcept {
    try {
      fn(form, args);
    } catch (...) {
    }
  };
}

}  // namespace config
