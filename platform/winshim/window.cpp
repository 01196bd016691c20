#include "window.h"

#include "winshim.h"

namespace winshim {

intptr_t Window::send(uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  if (msg == WM_SETREDRAW) {
    // Counted rather than acted on: tests check that every path turning redraw off turns it on.
    redraw_enabled_ = wparam != 0;
    ++(redraw_enabled_ ? redraw_on_ : redraw_off_);
    return 0;
  }
  return handle(msg, wparam, lparam);
}

}  // namespace winshim
