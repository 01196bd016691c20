// Native notifications of the controls, decoded once into the toolkit's events.
//
// - Buttons: BN_CLICKED (and BN_DOUBLECLICKED, a second quick click) → clicked, but only when a
//   person could have clicked: the button, its box and the window are shown and enabled (a
//   BM_CLICK reaches a disabled or hidden button, too).
// - Focus: EN_KILLFOCUS, BN_KILLFOCUS, CBN_KILLFOCUS, NM_KILLFOCUS → focus_lost, while the
//   window is the active one (the focus leaving for another window, a dialog it opens, is no
//   loss within the window; the window gives it back when it is active again).
// - Combo: CBN_SELCHANGE → selection_changed with the entry, set before the notification.
// - Tree: TVN_SELCHANGED → selection_changed (a person's or the program's TVM_SELECTITEM, not
//   while the program's TVM_DELETEITEM runs); TVN_ITEMEXPANDING (expanding) → item_expanding,
//   before the expansion (a person's only: the program's TVM_EXPAND is quiet);
//   both with the pre-order item index. NM_DBLCLK → the item under the mouse is selected first,
//   then double_clicked; the tree then toggles it.
// - List: NM_CLICK on a row → row_picked (a click on its check box only ticks it); NM_DBLCLK on a
//   row → double_clicked; the row is current and selected by then.
// - Toolbar: WM_COMMAND of a button → toolbar_clicked with the button's index.
#pragma once

#include <windows.h>
// commctrl.h builds on the types of windows.h.
#include <commctrl.h>

#include <cstdint>
#include <optional>

#include "platform/ui/toolkit.h"
#include "platform/ui/win32/window_state.h"

namespace ui::win32 {

struct Raised {
  Event event;
  int32_t index = -1;
};

// WM_COMMAND from a control; `code` is HIWORD(wParam), `id` LOWORD(wParam).
std::optional<Raised> from_command(const WindowState& window, LiveControl& control, WORD code,
                                   WORD id);
// WM_NOTIFY from a control.
std::optional<Raised> from_notify(const WindowState& window, LiveControl& control,
                                  const NMHDR& header);

}  // namespace ui::win32
