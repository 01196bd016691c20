// Everything one live window has besides its logic: the native window, its controls, their GDI
// resources and the flags of its life.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/win32/live_controls.h"
#include "platform/ui/win32/resources.h"

namespace ui::win32 {

struct WindowState {
  std::string name;  // the declaration's
  HWND window = nullptr;
  LiveControls controls;
  std::vector<int> tab_order;  // declaration indices (platform/ui/keyboard.h)
  Resources resources;
  std::optional<COLORREF> background;

  bool ready = false;           // every control exists: events may be raised
  bool open = true;             // false from the start of its destruction on
  bool closing = false;         // the close request has been raised
  bool silent = false;          // being torn down without the logic's knowledge
  int in_notification = 0;      // > 0 while a control's notification is being handled
  HWND focus_memory = nullptr;  // the control to give the focus when the window is activated
  bool sized = false;           // the first client size has been raised (after shown)
  SIZE client{};                // the last client size the logic has seen
};

}  // namespace ui::win32
