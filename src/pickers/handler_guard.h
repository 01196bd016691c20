// Window handlers of the pickers run inside the toolkit's modal loop: nothing may escape them.
#pragma once

#include <utility>

#include "platform/ui/toolkit.h"

namespace pickers {

// The handler, with every exception stopped at its end: the action is then left unfinished
// and the window stays as it is.
template <class F>
ui::Handler guarded(F handler) {
  return [handler = std::move(handler)](ui::Form& form, const ui::EventArgs& args) noexcept {
    try {
      handler(form, args);
    } catch (...) {
    }
  };
}

}  // namespace pickers
