// What the program reads and sets on windows: texts, names, styles, places and the focus.
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

#include "boundary.h"
#include "events.h"
#include "focus.h"
#include "registry.h"
#include "text.h"
#include "toolbar.h"
#include "top_level.h"
#include "winshim.h"

using winshim::guarded;
using winshim::Registry;
using winshim::Window;
using winshim::with_window;

namespace {

// Sets or clears style bits; a window that stops being usable gives up the focus it holds.
void change_style(int32_t hwnd, uint32_t bits, bool on, bool usable_after) {
  guarded(0, [&] {
    // with_window releases the registry lock before it returns, so the focus is dropped with the
    // lock free. An unknown handle yields false and leaves the focus alone.
    const bool known = with_window(hwnd, false, [&](Window& w) {
      w.set_style_bits(bits, on);
      return true;
    });
    if (known && !usable_after) winshim::drop_focus_inside(hwnd);
    return 0;
  });
}

}  // namespace

int32_t winshim_set_window_text(int32_t hwnd, const char* text) {
  return guarded(int32_t{0}, [&] {
    return with_window(hwnd, int32_t{0},
                       [&](Window& w) { return w.set_text(winshim::copy_in(text)) ? 1 : 0; });
  });
}

void winshim_show_window(int32_t hwnd, int32_t show) {
  change_style(hwnd, WS_VISIBLE, show != 0, show != 0);
}

void winshim_enable_window(int32_t hwnd, int32_t enable) {
  // The bit means the opposite of the argument: enable 0 sets WS_DISABLED and gives up the focus,
  // while enable 1 clears it and leaves the focus as it is.
  change_style(hwnd, WS_DISABLED, enable == 0, enable != 0);
}

void winshim_move_window(int32_t hwnd, int32_t left, int32_t top, int32_t width, int32_t height) {
  guarded(0, [&] {
    // Declared outside the locked block, so the event gathered under the lock is delivered after
    // its release.
    winshim::Outbox out;
    {
      Registry& r = winshim::registry();
      std::lock_guard lock(r.mutex);
      Window* w = r.find(hwnd);
      if (!w) return 0;
      // A copy, taken before set_rect overwrites the place it is compared with.
      const winshim::Rect old = w->rect();
      w->set_rect({left, top, width, height});
      // A pure move raises no event: from 0,0,100,50 to 10,0,100,50 only the left edge differs, so
      // resized is false.
      const bool resized = old.width != width || old.height != height;
      if (resized && dynamic_cast<winshim::TopLevel*>(w)) {
        out.add(winshim::event_of(r, hwnd, WINSHIM_EVENT_RESIZE));
      }
    }
    out.deliver();
    return 0;
  });
}

void winshim_set_focus(int32_t hwnd) {
  guarded(0, [&] {
    // The lambda limits the lock to the lookup, so move_focus runs without it. An unknown or
    // free-standing control gives 0, and nothing happens.
    const int32_t window = [&] {
      Registry& r = winshim::registry();
      std::lock_guard lock(r.mutex);
      return r.top_level_of(hwnd);
    }();
    // Focusing the top-level window itself is passed on as 0, which means that no control has the
    // focus.
    if (window != 0) winshim::move_focus(window, hwnd == window ? 0 : hwnd);
    return 0;
  });
}

int32_t winshim_get_focus(int32_t window) {
  return winshim::with_window_as<winshim::TopLevel>(
      window, int32_t{0}, [](const winshim::TopLevel& top) { return top.focus(); });
}

int32_t winshim_find_control(int32_t window, const char* control_name) {
  // An empty name would otherwise match the first unnamed control.
  if (!control_name || !*control_name) return 0;
  const std::string_view wanted = control_name;
  return guarded(int32_t{0}, [&] {
    Registry& r = winshim::registry();
    std::lock_guard lock(r.mutex);
    // The starting window's own name is not compared, only those of the controls inside it.
    const Window* w = r.find(window);
    if (!w) return int32_t{0};
    // Depth first in creation order, so the first of two equal names wins.
    std::vector<int32_t> pending(w->children().rbegin(), w->children().rend());
    while (!pending.empty()) {
      const int32_t hwnd = pending.back();
      pending.pop_back();
      const Window* control = r.find(hwnd);
      if (!control) continue;
      if (control->name() == wanted) return hwnd;
      // Pushed in reverse, so the first child is on top and comes next. With children A and B, and
      // C inside A, the order is A, C, B.
      pending.insert(pending.end(), control->children().rbegin(), control->children().rend());
    }
    return int32_t{0};
  });
}

int32_t winshim_get_text(int32_t hwnd, char* buf, int32_t size) {
  return guarded(int32_t{0}, [&] {
    return with_window(hwnd, int32_t{0}, [&](Window& w) {
      // Returns the bytes copied, not the full length: a text of 10 bytes with size 5 gives 4
      // bytes, a terminator and the result 4.
      return static_cast<int32_t>(winshim::copy_out(w.text(), buf, size));
    });
  });
}

// Counts bytes without the terminator, so a buffer for winshim_get_text needs one more.
int32_t winshim_get_text_length(int32_t hwnd) {
  return guarded(int32_t{0}, [&] {
    return with_window(hwnd, int32_t{0},
                       [](Window& w) { return static_cast<int32_t>(w.text().size()); });
  });
}

int32_t winshim_get_name(int32_t hwnd, char* buf, int32_t size) {
  return with_window(hwnd, int32_t{0}, [&](Window& w) {
    return static_cast<int32_t>(winshim::copy_out(w.name(), buf, size));
  });
}

int32_t winshim_get_parent(int32_t hwnd) {
  // The result 0 stands both for an unknown handle and for a window without a parent.
  return with_window(hwnd, int32_t{0}, [](Window& w) { return w.parent(); });
}

uint32_t winshim_get_style(int32_t hwnd) {
  return with_window(hwnd, uint32_t{0}, [](Window& w) { return w.style(); });
}

int32_t winshim_is_visible(int32_t hwnd) {
  Registry& r = winshim::registry();
  std::lock_guard lock(r.mutex);
  return r.shown(hwnd) ? 1 : 0;
}

int32_t winshim_is_enabled(int32_t hwnd) {
  // Asks this window alone, unlike winshim_is_visible, which also checks every window holding it.
  return with_window(hwnd, int32_t{0}, [](Window& w) { return w.enabled() ? 1 : 0; });
}

int32_t winshim_get_rect(int32_t hwnd, int32_t rect[4]) {
  if (!rect) return 0;
  return with_window(hwnd, int32_t{0}, [&](Window& w) {
    const winshim::Rect& place = w.rect();
    // The last two values are width and height, not right and bottom as in a Win32 RECT. For an
    // unknown handle the array is left untouched.
    rect[0] = place.left;
    rect[1] = place.top;
    rect[2] = place.width;
    rect[3] = place.height;
    return int32_t{1};
  });
}

int32_t winshim_get_client_size(int32_t window, int32_t size[2]) {
  if (!size) return 0;
  return winshim::with_window_as<winshim::TopLevel>(window, int32_t{0},
                                                    [&](const winshim::TopLevel& top) {
                                                      size[0] = top.client_width();
                                                      size[1] = top.client_height();
                                                      return int32_t{1};
                                                    });
}

int32_t winshim_toolbar_add_button(int32_t toolbar, const char* caption) {
  // Failure is -1, because 0 is the index of the first button.
  return guarded(int32_t{-1}, [&] {
    return winshim::with_window_as<winshim::Toolbar>(
        toolbar, int32_t{-1}, [&](auto& t) { return t.add_button(winshim::copy_in(caption)); });
  });
}
