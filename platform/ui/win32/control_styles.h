// The native window class and styles of each kind of declared control.
#pragma once

#include <windows.h>

#include "platform/ui/toolkit.h"

namespace ui::win32 {

// The toolkit's own window classes (registered while a window is open).
inline constexpr const char* kWindowClass = "DuoyongWindow";
inline constexpr const char* kSplitterClass = "DuoyongSplitter";
inline constexpr const char* kShapeClass = "DuoyongShapeBox";

// A drop-down list's window also holds its opened list: this much taller than it shows closed.
inline constexpr int kComboDropHeight = 160;

struct NativeStyle {
  const char* class_name;
  DWORD style;  // without WS_VISIBLE and WS_DISABLED, which follow the toolkit's flags
  DWORD ex_style;
};

NativeStyle native_style(const Control& control);

// Extended list-view styles of a declared list.
DWORD list_extended_style(const Control& control);

}  // namespace ui::win32
