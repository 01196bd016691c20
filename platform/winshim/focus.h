// The input focus, one holder per top-level window. Called without the registry lock: the
// control losing the focus is told through the window's event handler.
#pragma once

#include <cstdint>

namespace winshim {

// Gives the focus to target (a control of the window; 0: none of them). The previous holder gets
// WINSHIM_EVENT_FOCUS_LOST first; if its handler moves the focus itself, that move stands.
void move_focus(int32_t window, int32_t target);

// After hwnd was hidden or disabled: a holder of the focus at or inside it loses the focus.
void drop_focus_inside(int32_t hwnd);

}  // namespace winshim
