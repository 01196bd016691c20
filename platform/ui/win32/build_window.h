// Creating the native windows of a declared window: the top-level window (hidden; the declared
// width and height are its outer size) and every control, in the window or in its shape box.
#pragma once

#include <windows.h>

#include "platform/ui/toolkit.h"
#include "platform/ui/win32/window_state.h"

namespace ui::win32 {

// Fills `state` with the window and its controls; `procedure_data` reaches the window procedure
// with WM_NCCREATE. Throws std::runtime_error when Windows refuses the window or a control.
void build_window(const Window& declaration, HWND owner, void* procedure_data, WindowState& state);

}  // namespace ui::win32
