/*
 * Callers use send, which answers the redraw and text messages from state held here and passes
 * every other message to the subclass's handle. Text is read and set through virtual methods, so a
 * control that overrides them answers WM_GETTEXT from its own contents. Events raised on the way
 * wait in the window until take_notifications empties the queue.
 */
#include "window.h"

#include <algorithm>

#include "text.h"
#include "winshim.h"

namespace winshim {

Window::Window() : background_(WINSHIM_NO_COLOUR) {}

intptr_t Window::send(uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  switch (msg) {
    case WM_SETREDRAW:
      // Counted rather than acted on: tests check that every path turning redraw off turns it on.
      redraw_enabled_ = wparam != 0;
      // The conditional picks the counter itself, so repeating the same value still counts.
      ++(redraw_enabled_ ? redraw_on_ : redraw_off_);
      return 0;
    case WM_SETTEXT:
      return set_text(copy_in(reinterpret_cast<const char*>(lparam))) ? 1 : 0;
    case WM_GETTEXT:
      return get_text(wparam, reinterpret_cast<char*>(lparam));
    case WM_GETTEXTLENGTH:
      return static_cast<intptr_t>(text().size());
    default:
      return handle(msg, wparam, lparam);
  }
}

bool Window::set_text(std::string text) {
  text_ = std::move(text);
  return true;
}

intptr_t Window::get_text(uintptr_t capacity, char* buf) const {
  // Clamped before the cast, since a larger capacity would not fit an int.
  const int limit = static_cast<int>(std::min<uintptr_t>(capacity, INT32_MAX));
  return copy_out(text(), buf, limit);
}

void Window::remove_child(int32_t child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

bool Window::visible() const { return (style_ & WS_VISIBLE) != 0; }

bool Window::enabled() const { return (style_ & WS_DISABLED) == 0; }

std::vector<Notification> Window::take_notifications() {
  std::vector<Notification> taken;
  taken.swap(notifications_);
  return taken;
}

}  // namespace winshim
