#include "person.h"

#include "key_names.h"
#include "modal_script.h"
#include "platform/ui/win32/control_ids.h"

namespace uitest::person {
namespace {

// Mouse messages carry client coordinates as two 16-bit halves, x low and y high.
LPARAM at(POINT p) { return MAKELPARAM(p.x, p.y); }

POINT centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Mouse messages go through the queue, as a person's do; controls read them from there.
void post_click(HWND control, POINT p, bool twice) {
  PostMessageA(control, WM_MOUSEMOVE, 0, at(p));
  // A double click is posted as its second press only, without the down and up that come before it
  // in real input.
  if (twice) {
    PostMessageA(control, WM_LBUTTONDBLCLK, MK_LBUTTON, at(p));
  } else {
    PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, at(p));
  }
  PostMessageA(control, WM_LBUTTONUP, 0, at(p));
  pump();
}

RECT row_rect(HWND list, int32_t row, int part) {
  RECT r{};
  // LVM_GETITEMRECT reads the wanted part from the left field before it overwrites the rectangle,
  // so this must be set before sending.
  r.left = part;
  SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
  return r;
}

}  // namespace

void click(HWND button) { SendMessageA(button, BM_CLICK, 0, 0); }

void focus(HWND control) { SetFocus(control); }

void mouse_click(HWND control, POINT at) { post_click(control, at, false); }

void type(HWND edit, const std::string& text) {
  SetFocus(edit);
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  // Equal start and end put the caret behind the text with nothing selected.
  SendMessageA(edit, EM_SETSEL, text.size(), static_cast<LPARAM>(text.size()));
}

void close(HWND window) { SendMessageA(window, WM_CLOSE, 0, 0); }

// Computes the outer size that leaves the wanted client area; FALSE means the window has no menu
// bar. With 8-pixel borders and 31 pixels on top, a 200 by 100 client gives the rectangle (-8,
// -31, 208, 108), so the window becomes 216 by 139.
void resize_client(HWND window, int width, int height) {
  RECT outer{0, 0, width, height};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Each step goes to the first child, else to the next sibling, else to the next sibling of the
// nearest ancestor that has one. For a root with A (A1, A2) and B, the indexes are root 0, A 1, A1
// 2, A2 3, B 4: from A2 the inner loop climbs to A and finds B. Past the last item the result is
// null.
HTREEITEM item(HWND tree, int32_t index) {
  HTREEITEM at_item = TreeView_GetRoot(tree);
  for (int32_t i = 0; at_item != nullptr && i < index; ++i) {
    HTREEITEM next = TreeView_GetChild(tree, at_item);
    for (HTREEITEM up = at_item; next == nullptr && up != nullptr;
         up = TreeView_GetParent(tree, up)) {
      next = TreeView_GetNextSibling(tree, up);
    }
    at_item = next;
  }
  // A negative index skips the loop and would leave the root, so it is turned into null here.
  return index < 0 ? nullptr : at_item;
}

void tree_select(HWND tree, int32_t index) {
  HTREEITEM target = item(tree, index);
  // A negative index passes null and so clears the selection; an index past the end leaves the
  // selection alone.
  if (index < 0 || target != nullptr) TreeView_SelectItem(tree, target);
}

void tree_expand(HWND tree, int32_t index) {
  HTREEITEM target = item(tree, index);
  RECT label{};
  // The rectangle request fails for an item hidden in a closed branch. An item already open is
  // left alone, since a click on its button would close it.
  if (target == nullptr || !TreeView_GetItemRect(tree, target, &label, TRUE) ||
      (TreeView_GetItemState(tree, target, TVIS_EXPANDED) & TVIS_EXPANDED) != 0) {
    return;
  }
  // The button sits left of the label (and of the item's picture); an item without children
  // has none.
  const int y = (label.top + label.bottom) / 2;
  // Tries each pixel leftwards from the label until the hit test reports this item's own button,
  // so no indent or picture width is assumed.
  for (int x = label.left - 1; x >= 0; --x) {
    TVHITTESTINFO at{};
    at.pt = {x, y};
    if (TreeView_HitTest(tree, &at) == target && (at.flags & TVHT_ONITEMBUTTON) != 0) {
      post_click(tree, at.pt, false);
      return;
    }
  }
}

void tree_double_click(HWND tree, int32_t index) {
  RECT label{};
  HTREEITEM target = item(tree, index);
  if (target == nullptr || !TreeView_GetItemRect(tree, target, &label, TRUE)) return;
  post_click(tree, centre(label), true);
}

void list_select(HWND list, int32_t row, bool add) {
  // Item -1 addresses all rows at once, so the old selection and focus go before the new row is
  // set.
  if (!add) ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  if (row >= 0) {
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
}

void list_click(HWND list, int32_t row) {
  post_click(list, centre(row_rect(list, row, LVIR_LABEL)), false);
}

void list_click_check_box(HWND list, int32_t row) {
  // LVIR_BOUNDS gives the whole row, so its left edge is where the state image starts.
  const RECT icon = row_rect(list, row, LVIR_BOUNDS);
  // The check box is the state image at the row's left end.
  post_click(list, {icon.left + 8, (icon.top + icon.bottom) / 2}, false);
}

void list_double_click(HWND list, int32_t row) {
  post_click(list, centre(row_rect(list, row, LVIR_LABEL)), true);
}

void list_click_below_rows(HWND list) {
  RECT client{};
  GetClientRect(list, &client);
  // Lands 4 pixels above the bottom edge, which is below the rows only while they leave that strip
  // free.
  post_click(list, {client.right / 2, client.bottom - 4}, false);
}

void combo_select(HWND combo, int32_t index) {
  // Index -1 clears the selection but also returns CB_ERR, so the parent gets no notification for
  // it.
  if (SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0) == CB_ERR) return;
  SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
}

void toolbar_click(HWND toolbar, int32_t button) {
  RECT r{};
  // The message takes the button's zero-based position, not its command id, and fails for a hidden
  // or missing button.
  if (!SendMessageA(toolbar, TB_GETITEMRECT, static_cast<WPARAM>(button),
                    reinterpret_cast<LPARAM>(&r))) {
    return;
  }
  post_click(toolbar, centre(r), false);
}

void drag(HWND control, POINT from, int dx) {
  PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, at(from));
  // MK_LBUTTON marks the button as still held, which makes this move a drag.
  PostMessageA(control, WM_MOUSEMOVE, MK_LBUTTON, at({from.x + dx, from.y}));
  PostMessageA(control, WM_LBUTTONUP, 0, at({from.x + dx, from.y}));
  pump();
}

void key(HWND window, const std::string& name) {
  const scenarios::KeyName k = scenarios::key_named(name);
  if (k.vk == 0) return;
  HWND target = GetFocus();
  if (target == nullptr || (target != window && !IsChild(window, target))) target = window;
  BYTE before[256] = {};
  GetKeyboardState(before);
  BYTE held[256];
  CopyMemory(held, before, sizeof held);
  if (k.shift) held[VK_SHIFT] = held[VK_LSHIFT] = 0x80;
  if (k.control) held[VK_CONTROL] = held[VK_LCONTROL] = 0x80;
  SetKeyboardState(held);
  const UINT scan = MapVirtualKeyA(static_cast<UINT>(k.vk), MAPVK_VK_TO_VSC);
  const auto down = static_cast<LPARAM>(1 | (scan << 16));
  const auto up = static_cast<LPARAM>(down | (1u << 30) | (1u << 31));
  PostMessageA(target, WM_KEYDOWN, static_cast<WPARAM>(k.vk), down);
  PostMessageA(target, WM_KEYUP, static_cast<WPARAM>(k.vk), up);
  wait_for_window_loop(window);
  SetKeyboardState(before);
}

std::string focused(HWND window, const ui::Window& declaration) {
  HWND holder = GetFocus();
  while (holder != nullptr && GetParent(holder) != window) holder = GetParent(holder);
  if (holder == nullptr) return {};
  const int index = GetDlgCtrlID(holder) - ui::win32::kFirstControlId;
  if (index < 0 || index >= static_cast<int>(declaration.controls.size())) return {};
  const char* name = declaration.controls[static_cast<size_t>(index)].name;
  return name != nullptr ? name : "";
}

}  // namespace uitest::person
