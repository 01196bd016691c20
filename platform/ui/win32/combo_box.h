// The drop-down list as the toolkit reads it.
#pragma once

#include <windows.h>

#include <cstdint>

namespace ui::win32::combo {

inline int32_t current(HWND combo) {
  return static_cast<int32_t>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
}

}  // namespace ui::win32::combo
