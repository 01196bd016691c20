// The tree view as the toolkit drives it: one message per call, plus the pre-order item index
// the toolkit's events carry, and the toolkit's part of the tree's procedure.
#pragma once

#include <windows.h>
// commctrl.h builds on the types of windows.h.
#include <commctrl.h>

#include <cstdint>

#include "platform/ui/win32/live_controls.h"

namespace ui::win32::tree {

HTREEITEM selected(HWND tree);
void select(HWND tree, HTREEITEM item);
HTREEITEM hit(HWND tree, POINT at);
void set_image_list(HWND tree, HIMAGELIST images);
void set_background(HWND tree, COLORREF colour);

// The item's index counting every item in pre-order (expanded or not); -1 for none.
int32_t index_of(HWND tree, HTREEITEM item);

// Runs before the tree's own procedure. The program's TVM_DELETEITEM is quiet: deleting the
// selected item leaves nothing selected, where the tree would select a neighbour and notify;
// likewise the tree selects nothing by itself when it gets the focus. The program's TVM_EXPAND
// is quiet too: only the person's expansions are reported. Mouse clicks are remembered for hit
// tests.
LRESULT procedure(LiveControl& tree, UINT msg, WPARAM wparam, LPARAM lparam);

}  // namespace ui::win32::tree
