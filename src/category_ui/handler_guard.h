// Handlers of the category windows run inside the host's modal loop: no exception may leave
// them into the toolkit or the host.
#pragma once

#include <utility>

#include "platform/ui/toolkit.h"

namespace category_ui {

// The handler with every exception stopped at its edge: a failure the routine did not report
// itself (memory exhausted) ends that one command and leaves the window usable.
template <class Fn>
ui::Handler 守护(Fn fn) {
  return [fn = std::move(fn)](ui::Form& form, const ui::EventArgs& args) noexcept {
    try {
      fn(form, args);
    } catch (...) {
    }
  };
}

}  // namespace category_ui
