#include "focus.h"

#include <mutex>

#include "events.h"
#include "registry.h"
#include "toolbar.h"
#include "top_level.h"

namespace winshim {

void move_focus(int32_t window, int32_t target) {
  Registry& r = registry();
  int32_t previous;
  {
    std::lock_guard lock(r.mutex);
    TopLevel* top = r.find_as<TopLevel>(window);
    if (!top || top->destroying()) return;
    previous = top->focus();
    if (previous == target) return;
    top->set_focus(0);  // Nobody holds it while the previous holder hears of its loss.
    // A toolbar's hot button is where the keyboard is: there only while it has the focus.
    if (auto* toolbar = r.find_as<Toolbar>(previous)) toolbar->set_hot(-1);
  }
  if (previous != 0) deliver({WINSHIM_EVENT_FOCUS_LOST, window, previous, -1});
  std::lock_guard lock(r.mutex);
  TopLevel* top = r.find_as<TopLevel>(window);
  if (!top || top->destroying() || top->focus() != 0) return;
  if (target != 0 && r.top_level_of(target) != window) return;  // Gone meanwhile.
  top->set_focus(target);
  if (auto* toolbar = r.find_as<Toolbar>(target); toolbar && toolbar->hot() < 0)
    toolbar->set_hot(0);
}

void drop_focus_inside(int32_t hwnd) {
  int32_t window;
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    window = r.top_level_of(hwnd);
    const auto* top = r.find_as<TopLevel>(window);
    if (!top || top->focus() == 0 || !r.inside(top->focus(), hwnd)) return;
  }
  // move_focus has to be entered unlocked because it calls the handler, so the locked scope ends
  // first.
  move_focus(window, 0);
}

}  // namespace winshim
