// The shape box: an etched frame on the background of the controls it holds. Those controls are
// its siblings in the window (so that their notifications reach the window), placed inside it.
#pragma once

#include <windows.h>

namespace ui::win32::shape {

LRESULT CALLBACK procedure(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

}  // namespace ui::win32::shape
