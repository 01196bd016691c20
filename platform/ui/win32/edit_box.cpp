#include "platform/ui/win32/edit_box.h"

#include <algorithm>
#include <string>

namespace ui::win32::edit {
namespace {

std::string text_of(HWND edit) {
  std::string text(static_cast<size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
  text.resize(
      static_cast<size_t>(GetWindowTextA(edit, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Where the text ends, as the edit's own positions count.
DWORD end_position(HWND edit) {
  SendMessageA(edit, EM_SETSEL, 0, -1);
  DWORD end = 0;
  SendMessageA(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
  return end;
}

void set_selection(HWND edit, int32_t at) {
  SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(at), static_cast<LPARAM>(at));
}

}  // namespace

void set_caret(HWND edit, int32_t position) {
  const std::string text = text_of(edit);
  int32_t at = position;
  if (position > 0 && end_position(edit) != text.size()) {
    // Wine's edit control counts characters where an ANSI edit box of Windows counts bytes.
    const int bytes = std::min(position, static_cast<int32_t>(text.size()));
    at = MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, nullptr, 0);
  }
  set_selection(edit, at);
}

}  // namespace ui::win32::edit
