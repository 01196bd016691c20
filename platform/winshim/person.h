// What every action of a person goes through: the control must be within reach (it and every
// window holding it visible and enabled, its window not closing), a click into it gives it the
// focus, and the events of the action are delivered once the registry lock is released.
#pragma once

#include <cstdint>
#include <mutex>

#include "events.h"
#include "focus.h"
#include "registry.h"

namespace winshim {

enum class Focus { take, keep };

// A person's action on the control hwnd of class T. `can(control)` says whether the action makes
// sense now (the item exists ...); then, with Focus::take, the control takes the focus, as the
// mouse gives it; then, if it still can, `act(control, registry, outbox)` runs under the lock and
// the events it gathered, and those the control raised, are delivered. Returns whether it acted.
template <typename T, typename Can, typename Act>
bool person_action(int32_t hwnd, Focus focus, Can&& can, Act&& act) {
  Registry& r = registry();
  int32_t window = 0;
  {
    std::lock_guard lock(r.mutex);
    T* control = r.find_as<T>(hwnd);
    if (!control || !r.reachable(hwnd) || !can(*control)) return false;
    window = r.top_level_of(hwnd);
  }
  // A free-standing control has nobody to tell, and nothing to take the focus from.
  if (focus == Focus::take && window != 0 && window != hwnd) move_focus(window, hwnd);

  Outbox out;
  {
    std::lock_guard lock(r.mutex);
    T* control = r.find_as<T>(hwnd);
    // The previous holder of the focus may have hidden, disabled or closed it meanwhile.
    if (!control || !r.reachable(hwnd) || !can(*control)) return false;
    act(*control, r, out);
    out.take_notifications(r, hwnd);
  }
  out.deliver();
  return true;
}

}  // namespace winshim
