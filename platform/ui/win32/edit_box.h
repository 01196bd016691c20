// The edit box as the toolkit drives it.
#pragma once

#include <windows.h>

#include <cstdint>

namespace ui::win32::edit {

// Puts the caret at the position, counted in bytes of the (GBK) text as the module counts it,
// selecting nothing.
void set_caret(HWND edit, int32_t position);

}  // namespace ui::win32::edit
