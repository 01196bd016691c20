// The splitter: a bar the person drags sideways with the mouse; it moves itself and raises
// nothing (the logic reads its new place when it needs it).
#pragma once

#include <windows.h>

namespace ui::win32::splitter {

// Extra window bytes of the class: where in the bar the mouse took hold of it.
inline constexpr int kExtraBytes = sizeof(LONG);

LRESULT CALLBACK procedure(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

}  // namespace ui::win32::splitter
