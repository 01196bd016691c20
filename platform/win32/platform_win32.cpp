// Windows side of the platform layer: windows and message boxes through user32. A connection
// handle is the host's MYSQL pointer itself (handles and pointers are both 32-bit here).
#include <windows.h>

#include "platform/platform.h"

namespace platform {

intptr_t send_message(int32_t hwnd, uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  return SendMessageA(reinterpret_cast<HWND>(static_cast<intptr_t>(hwnd)), msg, wparam, lparam);
}

int32_t message_box(const char* text, const char* title, uint32_t style) {
  // Owned by the active window, so the box stays in front of the host's window and is modal to it.
  return MessageBoxA(GetActiveWindow(), text, title, style);
}

void* connection(int32_t handle) { return reinterpret_cast<void*>(static_cast<intptr_t>(handle)); }

std::tm local_time(std::time_t moment) {
  std::tm local{};
  localtime_s(&local, &moment);
  return local;
}

}  // namespace platform
