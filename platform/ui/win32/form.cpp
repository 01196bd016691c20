/*
 * Carries out form calls by finding the named control's record and then acting on its native
 * window. An unknown name is harmless: setters do nothing and getters return zero, false or empty
 * values. Visibility and enabling go through the record's flags first and are then pushed to the
 * native windows, so a box can override its contents without losing their own flags. Positions are
 * read back from Windows and converted between window and box coordinates.
 */
#include "platform/ui/win32/form.h"

#include "platform/ui/win32/control_styles.h"
#include "platform/ui/win32/edit_box.h"
#include "platform/ui/win32/list_view.h"
#include "platform/ui/win32/toolbar.h"
#include "platform/ui/win32/tree_view.h"

namespace ui::win32 {
namespace {

// Window handles have 32 significant bits even in 64-bit Windows, so the narrowing loses nothing.
int32_t as_handle(HWND hwnd) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(hwnd)); }

std::string text_of(HWND hwnd) {
  if (hwnd == nullptr) return {};
  std::string text(static_cast<size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
  text.resize(
      static_cast<size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The control's rectangle in the window's client area.
RECT in_window(HWND control, HWND window) {
  RECT r{};
  GetWindowRect(control, &r);
  // A null source means screen coordinates; the rectangle is passed as its two corner points,
  // hence the count of 2.
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void repaint(HWND hwnd) {
  // Children are included because invalidating the parent alone would not repaint them. Painting
  // itself waits for WM_PAINT.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Reads the control's own style bit. IsWindowVisible would also depend on the parent and report
// false for every control while the window is hidden.
bool has_style(HWND hwnd, DWORD style) {
  return (static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)) & style) != 0;
}

}  // namespace

int32_t Win32Form::handle() const { return as_handle(state_.window); }

int32_t Win32Form::handle(std::string_view control) const {
  const LiveControl* c = state_.controls.find(control);
  return c ? as_handle(c->hwnd) : 0;
}

std::string Win32Form::caption() const { return text_of(state_.window); }

void Win32Form::set_caption(const std::string& text) {
  SetWindowTextA(state_.window, text.c_str());
}

std::string Win32Form::text(std::string_view control) const {
  const LiveControl* c = state_.controls.find(control);
  return c ? text_of(c->hwnd) : std::string();
}

void Win32Form::set_text(std::string_view control, const std::string& text) {
  if (LiveControl* c = state_.controls.find(control)) SetWindowTextA(c->hwnd, text.c_str());
}

void Win32Form::set_selection_start(std::string_view control, int32_t position) {
  if (LiveControl* c = state_.controls.find(control)) edit::set_caret(c->hwnd, position);
}

bool Win32Form::visible(std::string_view control) const {
  const LiveControl* c = state_.controls.find(control);
  return c != nullptr && c->shown;
}

void Win32Form::set_visible(std::string_view control, bool visible) {
  LiveControl* c = state_.controls.find(control);
  if (c == nullptr) return;
  c->shown = visible;
  // The focus leaves while the control can still hold it, before apply_flags hides it. Showing the
  // control again does not bring the focus back.
  if (!visible) release_focus(c->index);
  apply_flags(c->index);
}

bool Win32Form::enabled(std::string_view control) const {
  const LiveControl* c = state_.controls.find(control);
  return c != nullptr && c->enabled;
}

void Win32Form::set_enabled(std::string_view control, bool enabled) {
  LiveControl* c = state_.controls.find(control);
  if (c == nullptr) return;
  c->enabled = enabled;
  if (!enabled) release_focus(c->index);
  apply_flags(c->index);
}

void Win32Form::focus(std::string_view control) {
  LiveControl* c = state_.controls.find(control);
  if (c == nullptr) return;
  // A window that is not active yet (being created) takes the focus when it becomes active.
  if (GetActiveWindow() == state_.window) {
    SetFocus(c->hwnd);
  } else {
    // Just the latest request is remembered; a second call before activation replaces the first.
    state_.focus_memory = c->hwnd;
  }
}

Rect Win32Form::rect(std::string_view control) const {
  const LiveControl* c = state_.controls.find(control);
  if (c == nullptr) return {};
  RECT r = in_window(c->hwnd, state_.window);
  // Both rectangles are in window coordinates, so subtracting the box's corner gives the place
  // within it: a control at 110, 70 in a box at 100, 50 yields 10, 20.
  if (c->box >= 0) {
    const RECT box = in_window(state_.controls.at(c->box).hwnd, state_.window);
    OffsetRect(&r, -box.left, -box.top);
  }
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Win32Form::move(std::string_view control, const Rect& rect) {
  LiveControl* c = state_.controls.find(control);
  if (c == nullptr) return;
  // The reverse of rect(): the given place is relative to the box, while MoveWindow needs
  // coordinates in the top-level window, the native parent. Without a box the origin stays 0, 0.
  POINT origin{0, 0};
  if (c->box >= 0) {
    const RECT box = in_window(state_.controls.at(c->box).hwnd, state_.window);
    origin = {box.left, box.top};
  }
  // Must be read before MoveWindow, since the distance moved is computed from it.
  const RECT before = in_window(c->hwnd, state_.window);
  // The height given is that of the closed combo, as in the declaration, so the room for the
  // opened list is added again.
  const int height = rect.height + (c->kind == Kind::combo ? kComboDropHeight : 0);
  MoveWindow(c->hwnd, origin.x + rect.left, origin.y + rect.top, rect.width, height, TRUE);
  const int dx = origin.x + rect.left - before.left;
  const int dy = origin.y + rect.top - before.top;
  // A change of size alone leaves the contents of a box where they are.
  if (dx == 0 && dy == 0) return;
  // The controls in a box are the window's children: they move with the box by hand.
  for (LiveControl& inner : state_.controls) {
    // The moved control counts as within itself and is skipped, having moved already. Nested
    // contents are reached directly by this flat loop, so each moves once: if a box goes from 100,
    // 50 to 120, 50, a control at 110, 70 lands at 130, 70.
    if (inner.index == c->index || !state_.controls.within(inner, c->index)) continue;
    const RECT at = in_window(inner.hwnd, state_.window);
    SetWindowPos(inner.hwnd, nullptr, at.left + dx, at.top + dy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

int Win32Form::client_width() const {
  RECT r{};
  GetClientRect(state_.window, &r);
  return r.right;
}

int Win32Form::client_height() const {
  RECT r{};
  GetClientRect(state_.window, &r);
  return r.bottom;
}

void Win32Form::set_background(uint32_t colour) {
  // The colour is only stored here; the repaint is what makes it show.
  state_.background = colour;
  repaint(state_.window);
}

void Win32Form::set_control_background(std::string_view control, uint32_t colour) {
  LiveControl* c = state_.controls.find(control);
  if (c == nullptr) return;
  c->background = colour;
  // Trees and lists keep a background colour of their own, so the record's value alone would not
  // change them.
  if (c->kind == Kind::tree) tree::set_background(c->hwnd, colour);
  if (c->kind == Kind::list) {
    list::set_background(c->hwnd, colour);
    // The area behind the row texts has a separate colour and would otherwise keep the old one.
    list::set_text_background(c->hwnd, colour);
  }
  repaint(c->hwnd);
}

void Win32Form::set_button_pictures(std::string_view button, const std::string& group, int first,
                                    int second, int third) {
  LiveControl* c = state_.controls.find(button);
  if (c == nullptr || group.empty()) return;
  c->pictures = state_.resources.images.get(group);
  // The order is normal, hot, pressed, as button::draw indexes them.
  c->picture[0] = first;
  c->picture[1] = second;
  c->picture[2] = third;
  repaint(c->hwnd);
}

void Win32Form::set_image_list(std::string_view control, const std::string& group) {
  LiveControl* c = state_.controls.find(control);
  if (c == nullptr) return;
  HIMAGELIST images = state_.resources.images.get(group);
  if (c->kind == Kind::tree) tree::set_image_list(c->hwnd, images);
  if (c->kind == Kind::list) list::set_image_list(c->hwnd, images);
  if (c->kind == Kind::toolbar) {
    toolbar::set_image_list(c->hwnd, images);
    // Laid out again after the images change, because their size affects the size of the buttons.
    toolbar::lay_out(c->hwnd);
  }
  repaint(c->hwnd);
}

void Win32Form::set_picture(std::string_view picture, const std::string& group, int index) {
  LiveControl* c = state_.controls.find(picture);
  if (c == nullptr || group.empty()) return;
  c->pictures = state_.resources.images.get(group);
  c->picture[0] = index;
  repaint(c->hwnd);
}

// Takes the index of any control, box or not, and covers it and everything inside it. When a
// hidden box is shown again, a control inside whose own flag is off stays hidden, since shows()
// needs both.
void Win32Form::apply_flags(int box) {
  for (LiveControl& c : state_.controls) {
    if (!state_.controls.within(c, box)) continue;
    const bool show = state_.controls.shows(c);
    // SW_SHOWNA shows the control without activating it, and the comparison skips controls already
    // in the right state.
    if (show != has_style(c.hwnd, WS_VISIBLE)) ShowWindow(c.hwnd, show ? SW_SHOWNA : SW_HIDE);
    EnableWindow(c.hwnd, state_.controls.usable(c) ? TRUE : FALSE);
  }
}

void Win32Form::release_focus(int box) {
  // The focus may be on a child window inside a control, so the search climbs to the control that
  // holds it. With no focus in this thread, holder is null and nothing changes.
  const LiveControl* holder = state_.controls.containing(GetFocus(), state_.window);
  if (holder != nullptr && state_.controls.within(*holder, box)) SetFocus(state_.window);
}

}  // namespace ui::win32
