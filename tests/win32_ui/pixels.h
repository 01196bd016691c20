// What a control shows on the screen: its pixels copied out of its window.
#pragma once

#include <windows.h>

namespace uitest {

// How many of the control's pixels have exactly that colour, after it has repainted.
int pixels_of_colour(HWND control, COLORREF colour);
// The share of them, 0 to 1.
double share_of_colour(HWND control, COLORREF colour);

}  // namespace uitest
