// The report list view as the toolkit drives it: one message per call.
#pragma once

#include <windows.h>
// commctrl.h builds on the types of windows.h.
#include <commctrl.h>

namespace ui::win32::list {

void set_extended_style(HWND list, DWORD style);
void set_image_list(HWND list, HIMAGELIST images);  // the small images of the rows
HIMAGELIST image_list(HWND list);
void set_background(HWND list, COLORREF colour);
void set_text_background(HWND list, COLORREF colour);
// Where the point lies (LVHT_ flags).
UINT hit_flags(HWND list, POINT at);
bool is_current(HWND list, int row);
void deselect_all(HWND list);
void set_current(HWND list, int row);  // current (focused) and selected

}  // namespace ui::win32::list
