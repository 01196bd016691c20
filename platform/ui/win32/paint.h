// Painting helpers of the toolkit's own drawing: the background a control takes from its window
// (the control's theme colour, else the window's, else the button face).
#pragma once

#include <windows.h>

namespace ui::win32 {

// The brush the control's window gives it (WM_CTLCOLORSTATIC), the button face without one.
HBRUSH background_brush(HWND control, HDC dc);
void fill_background(HWND control, HDC dc);

}  // namespace ui::win32
