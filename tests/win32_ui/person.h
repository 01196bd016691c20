// What a person does to a window, as Win32 messages: the control messages themselves, the
// notification a control would send where its message sends none (a combo's CBN_SELCHANGE), and
// mouse input posted to the control where a click is what counts (list rows, toolbar buttons,
// tree items, the splitter).
#pragma once

#include <windows.h>
// commctrl.h builds on the types of windows.h.
#include <commctrl.h>

#include <cstdint>
#include <string>

#include "platform/ui/toolkit.h"

namespace uitest::person {

void click(HWND button);                        // BM_CLICK
void focus(HWND control);                       // as a click into it (SetFocus)
void mouse_click(HWND control, POINT at);       // button down and up there
void type(HWND edit, const std::string& text);  // clicks into the edit, types over its text
void close(HWND window);                        // WM_CLOSE: the close box
void resize_client(HWND window, int width, int height);  // drags the frame

// Tree items by pre-order index (counting collapsed branches too); -1: none.
HTREEITEM item(HWND tree, int32_t index);
void tree_select(HWND tree, int32_t index);        // TVM_SELECTITEM, no item: nothing
void tree_expand(HWND tree, int32_t index);        // a click on a shown, closed item's button
void tree_double_click(HWND tree, int32_t index);  // a double click on a shown item's label

void list_select(HWND list, int32_t row, bool add);  // LVM_SETITEMSTATE; -1 without add: none
void list_click(HWND list, int32_t row);             // a click on the row's label
void list_click_check_box(HWND list, int32_t row);
void list_double_click(HWND list, int32_t row);  // the second click of a double click
void list_click_below_rows(HWND list);

void combo_select(HWND combo, int32_t index);  // CB_SETCURSEL, then CBN_SELCHANGE to the window

// A key as the keyboard gives it (named as tests/scenarios/key_names.h names it): WM_KEYDOWN and
// WM_KEYUP posted to the control with the focus (the window when none of its controls has it),
// with Shift and Ctrl held meanwhile; the window's own loop handles them while the step waits.
void key(HWND window, const std::string& name);
// The declared name of the control of the window holding the focus; "" when none does.
std::string focused(HWND window, const ui::Window& declaration);
void toolbar_click(HWND toolbar, int32_t button);
void drag(HWND control, POINT from, int dx);  // button down at `from`, moved dx sideways, up

}  // namespace uitest::person
