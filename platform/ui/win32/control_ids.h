// The dialog-item ids of a declared window's controls on Windows, so that a program driving the
// window (a test host) finds a control with GetDlgItem(window, id):
//
//   id = 1000 + the control's index in Window::controls (0-based, in declaration order).
//
// Every control is a direct child of the top-level window, also those in a shape box, so
// GetDlgItem finds them all. Toolbar buttons send WM_COMMAND with their button index as the
// command id (lParam: the toolbar), which keeps them apart from the ids above.
#pragma once

#include <string_view>

#include "platform/ui/toolkit.h"

namespace ui::win32 {

inline constexpr int kFirstControlId = 1000;

constexpr int control_id(int declaration_index) { return kFirstControlId + declaration_index; }

// The id of the first control of that name in the declaration; 0 when there is none.
inline int control_id(const Window& window, std::string_view name) {
  for (size_t i = 0; i < window.controls.size(); ++i) {
    const char* n = window.controls[i].name;
    if (n != nullptr && name == n) return control_id(static_cast<int>(i));
  }
  return 0;
}

}  // namespace ui::win32
