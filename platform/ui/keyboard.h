// The keyboard of the toolkit's windows, decided once for both backends, as any Windows dialog
// takes its keys: each backend's message loop sees a key before the focused control does, asks
// `decide` what it means, and either acts or lets the control have it.
//
// - Esc does what the close box does.
// - Enter presses the focused button (or the focused toolbar button); elsewhere it presses the
//   window's confirming button (the one declared kConfirm). A multi-line edit keeps Enter for a
//   new line: Ctrl+Enter confirms there; a combo box (a pager's jump box) keeps Enter for its own
//   list and confirms nothing. In a window without a confirming button, Enter on a tree
//   does what a double click on its selected item does, and nothing else.
// - Space presses the focused button or toolbar button, and ticks or unticks the current row of a
//   list with check boxes; elsewhere it is the control's own (an edit types a blank).
// - Tab and Shift+Tab walk the tab stops a person can use, once each a round, in tab order; the
//   arrow keys move between a focused toolbar's buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/declaration.h"
#include "platform/ui/toolkit.h"

namespace ui::keys {

enum class Key : uint8_t { other, tab, escape, enter, space, left, right, up, down };

// The key of a Win32 virtual-key code (both backends take those); other for the rest.
Key key_of(int32_t virtual_key);

struct Press {
  Key key = Key::other;
  bool shift = false;
  bool control = false;
};

struct Action {
  enum What : uint8_t {
    native,         // the focused control's own: the backend passes the key on
    nothing,        // swallowed
    close,          // the close box
    click,          // `control` (a button) is pressed
    double_click,   // `control` (a tree): its selected item is double-clicked
    focus,          // `control` takes the focus
    toolbar_press,  // `control` (a toolbar): its current button is pressed
    toolbar_move,   // `control` (a toolbar): the current button moves by `step`
    tick,           // `control` (a list with check boxes): its current row's box changes
  };
  What what = native;
  int control = -1;  // declaration index
  int step = 0;
};

// The tab order of a declaration: the controls a person may type into or press (edits that are
// not read-only, buttons, combo boxes, trees, lists), in declaration order, a shape box's
// controls where the box stands, then the toolbars, whose buttons act on those fields. The first
// usable one takes the focus when a window opens and its logic gives it to none.
std::vector<int> tab_order(const Window& window, const Boxes& boxes);

// The order in which a backend creates the controls: every control once, a shape box's
// controls right after the box, otherwise in declaration order.
std::vector<int> creation_order(const Window& window, const Boxes& boxes);

// What the key means. `usable(i)` says whether control i can take the focus now (it and its
// boxes shown and enabled); `focused` is the control holding the focus, -1 for none.
Action decide(const Window& window, const std::vector<int>& tab_order,
              const std::function<bool(int)>& usable, int focused, Press press);

}  // namespace ui::keys
