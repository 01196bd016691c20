/*
 * Turns a key press into an Action and works out the orders in which controls are created and
 * tabbed through. Both orders come from one depth-first walk over the box each control stands in.
 * decide then weighs the key against the focused control's kind, the tab order and the usable
 * callback, and returns its answer without touching a window. Nothing is kept between calls, so
 * the order and the focused index must belong to the same declaration.
 */
#include "platform/ui/keyboard.h"

namespace ui::keys {
namespace {

bool tab_stop(const Control& c) {
  switch (c.kind) {
    case Kind::edit:
      return (c.style & kReadOnly) == 0;
    case Kind::button:
    case Kind::combo:
    case Kind::tree:
    case Kind::list:
    case Kind::toolbar:
      return true;
    default:
      return false;
  }
}

// Appends the controls standing directly in `box`, each followed at once by its own contents. With
// boxes.box = {-1, 2, -1, 2}, a walk from -1 gives 0, 2, 1, 3. Each control has one box, so a walk
// from -1 meets it at most once and ends.
void add_depth_first(const Boxes& boxes, int box, std::vector<int>& order) {
  for (size_t i = 0; i < boxes.box.size(); ++i) {
    if (boxes.box[i] != box) continue;
    order.push_back(static_cast<int>(i));
    add_depth_first(boxes, static_cast<int>(i), order);
  }
}

const Control& at(const Window& w, int i) { return w.controls[static_cast<size_t>(i)]; }

// Only the first kConfirm button counts. -1 means none is declared, -2 that it is there but cannot
// be used now; decide treats the two differently.
int confirming(const Window& w, const std::function<bool(int)>& usable) {
  for (size_t i = 0; i < w.controls.size(); ++i) {
    const Control& c = w.controls[i];
    if (c.kind == Kind::button && (c.style & kConfirm) != 0) {
      return usable(static_cast<int>(i)) ? static_cast<int>(i) : -2;
    }
  }
  return -1;
}

Action next_stop(const std::vector<int>& order, const std::function<bool(int)>& usable, int focused,
                 bool backwards) {
  const int n = static_cast<int>(order.size());
  // Stays -1 when the focus is on something outside the order, such as a read-only edit.
  int from = -1;
  for (int k = 0; k < n; ++k) {
    if (order[static_cast<size_t>(k)] == focused) from = k;
  }
  // Running to n inclusive tries the focused stop itself last, so a lone usable stop keeps the
  // focus. C++ % keeps the sign, hence the added n: with three stops, one step back from position
  // 0 gives -1, then 2. An empty order falls through to nothing.
  for (int step = 1; step <= n; ++step) {
    // From no stop, forwards starts at the first and backwards at the last.
    const int k = from < 0 ? (backwards ? n - step : step - 1)
                           : ((from + (backwards ? -step : step)) % n + n) % n;
    const int candidate = order[static_cast<size_t>(k)];
    if (usable(candidate)) return {Action::focus, candidate};
  }
  return {Action::nothing};
}

}  // namespace

Key key_of(int32_t virtual_key) {
  // VK_TAB, VK_RETURN, VK_ESCAPE, VK_SPACE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN.
  switch (virtual_key) {
    case 0x09:
      return Key::tab;
    case 0x0D:
      return Key::enter;
    case 0x1B:
      return Key::escape;
    case 0x20:
      return Key::space;
    case 0x25:
      return Key::left;
    case 0x26:
      return Key::up;
    case 0x27:
      return Key::right;
    case 0x28:
      return Key::down;
    default:
      return Key::other;
  }
}

std::vector<int> creation_order(const Window&, const Boxes& boxes) {
  std::vector<int> order;
  add_depth_first(boxes, -1, order);
  return order;
}

std::vector<int> tab_order(const Window& window, const Boxes& boxes) {
  std::vector<int> order;
  for (int i : creation_order(window, boxes)) {
    // tab_stop accepts toolbars too; without the second test they would be listed twice.
    if (tab_stop(at(window, i)) && at(window, i).kind != Kind::toolbar) order.push_back(i);
  }
  // A toolbar's buttons act on the window's fields: it comes after them.
  for (int i : creation_order(window, boxes)) {
    if (at(window, i).kind == Kind::toolbar) order.push_back(i);
  }
  return order;
}

Action decide(const Window& window, const std::vector<int>& order,
              const std::function<bool(int)>& usable, int focused, Press press) {
  const bool in_window = focused >= 0 && focused < static_cast<int>(window.controls.size());
  // label stands in for no focus: it matches none of the kind tests below, so `focused` is not
  // used as an index when it is out of range.
  const Kind kind = in_window ? at(window, focused).kind : Kind::label;
  const bool multiline =
      in_window && kind == Kind::edit && (at(window, focused).style & kMultiline) != 0;
  switch (press.key) {
    case Key::escape:
      return {Action::close};
    case Key::tab:
      if (press.control) return {Action::native};
      return next_stop(order, usable, in_window ? focused : -1, press.shift);
    case Key::space:
      if (kind == Kind::button) return {Action::click, focused};
      if (kind == Kind::toolbar) return {Action::toolbar_press, focused};
      // The same on every list view, whatever its own keyboard does.
      if (kind == Kind::list && (at(window, focused).style & kCheckBoxes) != 0) {
        return {Action::tick, focused};
      }
      return {Action::native};
    case Key::enter: {
      // The focused button wins over the confirming one, so Enter on a cancel button presses that
      // button.
      if (kind == Kind::button) return {Action::click, focused};
      if (kind == Kind::toolbar) return {Action::toolbar_press, focused};
      if (multiline && !press.control) return {Action::native};
      // A combo box's own: its open list takes the choice there. A page picked in a pager's jump
      // box must never also press a window's 确定 (the deletion window's deletes).
      if (kind == Kind::combo) return {Action::native};
      const int confirm = confirming(window, usable);
      if (confirm >= 0) return {Action::click, confirm};
      // Only -1 lets the tree act. When the confirming button is merely disabled or hidden (-2),
      // Enter on a tree is swallowed like anywhere else.
      if (confirm == -1 && kind == Kind::tree) return {Action::double_click, focused};
      return {Action::nothing};
    }
    case Key::left:
    case Key::up:
    case Key::right:
    case Key::down:
      if (kind != Kind::toolbar) return {Action::native};
      return {Action::toolbar_move, focused,
              press.key == Key::left || press.key == Key::up ? -1 : 1};
    case Key::other:
      break;
  }
  return {Action::native};
}

}  // namespace ui::keys
