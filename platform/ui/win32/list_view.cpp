/*
 * Wraps list-view messages as plain functions. Each call is sent synchronously, so its effect or
 * answer is there on return, and no state is kept here.
 */
#include "platform/ui/win32/list_view.h"

namespace ui::win32::list {

void set_extended_style(HWND list, DWORD style) {
  // The first argument is the mask: the given bits are switched on and others stay as they were,
  // so this cannot clear a style.
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, style, static_cast<LPARAM>(style));
}

void set_image_list(HWND list, HIMAGELIST images) {
  SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
}

HIMAGELIST image_list(HWND list) {
  return reinterpret_cast<HIMAGELIST>(SendMessageA(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
}

void set_background(HWND list, COLORREF colour) {
  SendMessageA(list, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(colour));
}

void set_text_background(HWND list, COLORREF colour) {
  SendMessageA(list, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(colour));
}

UINT hit_flags(HWND list, POINT at) {
  LVHITTESTINFO info{};
  info.pt = at;
  SendMessageA(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
  return info.flags;
}

bool is_current(HWND list, int row) {
  return (SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_FOCUSED) &
          LVIS_FOCUSED) != 0;
}

void deselect_all(HWND list) {
  // The state is zero under a selection-only mask, so selection is cleared while the focused row
  // stays focused. Row -1 addresses all rows.
  LVITEMA state{};
  state.stateMask = LVIS_SELECTED;
  SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
}

void set_current(HWND list, int row) {
  LVITEMA state{};
  // In a list that allows several selected rows, the others stay selected unless deselect_all is
  // called first.
  state.stateMask = state.state = LVIS_FOCUSED | LVIS_SELECTED;
  SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
}

}  // namespace ui::win32::list
