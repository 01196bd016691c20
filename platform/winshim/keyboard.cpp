// The keyboard: the window's message loop sees a key first, then the focused control.
#include <mutex>

#include "boundary.h"
#include "edit.h"
#include "list_view.h"
#include "registry.h"
#include "top_level.h"
#include "winshim.h"

using winshim::Registry;

void winshim_set_key_handler(int32_t window, winshim_key_fn fn, void* user) {
  winshim::with_window_as<winshim::TopLevel>(window, 0, [&](winshim::TopLevel& top) {
    top.set_key_handler({fn, fn ? user : nullptr});
    return 0;
  });
}

int32_t winshim_key(int32_t window, int32_t vk, uint32_t modifiers) {
  return winshim::guarded(int32_t{0}, [&]() -> int32_t {
    Registry& r = winshim::registry();
    winshim::TopLevel::KeyHandler loop;
    int32_t focus = 0;
    {
      std::lock_guard lock(r.mutex);
      const auto* top = r.find_as<winshim::TopLevel>(window);
      if (!top || !r.reachable(window)) return 0;
      loop = top->key_handler();
      focus = top->focus();
    }
    if (loop.fn && loop.fn(loop.user, window, focus, vk, modifiers) != 0) return 1;

    // The control's own reaction, if it still has the focus.
    std::lock_guard lock(r.mutex);
    const auto* top = r.find_as<winshim::TopLevel>(window);
    if (!top || !r.reachable(window) || top->focus() != focus || focus == 0) return 0;
    if (auto* list = r.find_as<winshim::ListView>(focus); list && vk == VK_SPACE) {
      return list->toggle_current_check() ? 1 : 0;
    }
    if (auto* edit = r.find_as<winshim::Edit>(focus);
        edit && vk == VK_RETURN && (modifiers & WINSHIM_KEY_CONTROL) == 0 &&
        (edit->style() & ES_MULTILINE) != 0 && (edit->style() & ES_READONLY) == 0) {
      edit->insert("\r\n");
      return 1;
    }
    return 0;
  });
}
