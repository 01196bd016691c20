/*
 * Takes windows down in stages: a flag is set under the lock, the handler is called unlocked, and
 * the removal happens under a fresh lock. The closing and destroying flags keep a handler that
 * closes or destroys its own window from starting the same sequence again.
 */
#include "lifetime.h"

#include <memory>
#include <mutex>
#include <vector>

#include "boundary.h"
#include "events.h"
#include "registry.h"
#include "top_level.h"
#include "winshim.h"

namespace winshim {

void destroy(int32_t hwnd) {
  Registry& r = registry();
  bool report = false;
  {
    std::lock_guard lock(r.mutex);
    Window* w = r.find(hwnd);
    if (!w) return;
    if (auto* top = dynamic_cast<TopLevel*>(w)) {
      if (top->destroying()) return;
      top->set_destroying();
      report = true;
    }
  }
  if (report) deliver({WINSHIM_EVENT_DESTROY, hwnd, 0, -1});

  std::vector<std::unique_ptr<Window>> doomed;  // Freed after the lock is released.
  // Declared after doomed on purpose: locals are destroyed in reverse order, so the mutex is
  // released before the windows are freed.
  std::lock_guard lock(r.mutex);
  auto* top = r.find_as<TopLevel>(r.top_level_of(hwnd));
  // A focus inside the removed part is cleared before its handle disappears, without a focus-lost
  // event.
  if (top && top->focus() != 0 && r.inside(top->focus(), hwnd)) top->set_focus(0);
  r.remove(hwnd, doomed);
}

void close(int32_t window, bool by_person) {
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto* top = r.find_as<TopLevel>(window);
    if (!top || top->closing() || top->destroying()) return;
    if (by_person && !r.reachable(window)) return;
    top->set_closing();
  }
  deliver({WINSHIM_EVENT_CLOSE, window, 0, -1});
  // If the close handler has already destroyed the window, this finds nothing left to do.
  destroy(window);
}

}  // namespace winshim

void winshim_destroy_window(int32_t hwnd) {
  winshim::guarded(0, [&] {
    winshim::destroy(hwnd);
    return 0;
  });
}

void winshim_close(int32_t window) {
  winshim::guarded(0, [&] {
    winshim::close(window, true);
    return 0;
  });
}

void winshim_close_window(int32_t window) {
  winshim::guarded(0, [&] {
    winshim::close(window, false);
    return 0;
  });
}

void winshim_set_event_handler(int32_t window, winshim_event_fn fn, void* user) {
  winshim::with_window_as<winshim::TopLevel>(window, 0, [&](winshim::TopLevel& top) {
    top.set_handler({fn, fn ? user : nullptr});
    return 0;
  });
}
