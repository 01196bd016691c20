#include "platform/ui/win32/tree_view.h"

namespace ui::win32::tree {
namespace {

HTREEITEM next(HWND tree, HTREEITEM item, UINT relation) {
  return reinterpret_cast<HTREEITEM>(
      SendMessageA(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

// The item after `item` in pre-order: its first child, else the next sibling of it or of the
// nearest ancestor that has one.
HTREEITEM pre_order_next(HWND tree, HTREEITEM item) {
  if (HTREEITEM child = next(tree, item, TVGN_CHILD)) return child;
  for (; item != nullptr; item = next(tree, item, TVGN_PARENT)) {
    if (HTREEITEM sibling = next(tree, item, TVGN_NEXT)) return sibling;
  }
  return nullptr;
}

LRESULT native(LiveControl& c, UINT msg, WPARAM wparam, LPARAM lparam) {
  return CallWindowProcA(c.native, c.hwnd, msg, wparam, lparam);
}

// Runs the message without events; a selection the tree makes of its own accord meanwhile is
// undone (the person chose nothing).
LRESULT quietly(LiveControl& c, UINT msg, WPARAM wparam, LPARAM lparam) {
  ++c.quiet;
  const HTREEITEM before = selected(c.hwnd);
  const LRESULT result = native(c, msg, wparam, lparam);
  const HTREEITEM after = selected(c.hwnd);
  if (after != nullptr && after != before) select(c.hwnd, nullptr);
  --c.quiet;
  return result;
}

}  // namespace

HTREEITEM selected(HWND tree) { return next(tree, nullptr, TVGN_CARET); }

void select(HWND tree, HTREEITEM item) {
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

HTREEITEM hit(HWND tree, POINT at) {
  TVHITTESTINFO info{};
  info.pt = at;
  return reinterpret_cast<HTREEITEM>(
      SendMessageA(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
}

void set_image_list(HWND tree, HIMAGELIST images) {
  SendMessageA(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
}

void set_background(HWND tree, COLORREF colour) {
  SendMessageA(tree, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(colour));
}

int32_t index_of(HWND tree, HTREEITEM item) {
  if (item == nullptr) return -1;
  int32_t index = 0;
  for (HTREEITEM at = next(tree, nullptr, TVGN_ROOT); at != nullptr;
       at = pre_order_next(tree, at), ++index) {
    if (at == item) return index;
  }
  return -1;
}

LRESULT procedure(LiveControl& c, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
      c.last_click = {static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
      break;
    case TVM_DELETEITEM:
      // The tree moves the selection off a deleted item onto a neighbour of it.
      return quietly(c, msg, wparam, lparam);
    case WM_SETFOCUS:
      // A tree that gets the focus with nothing selected selects its first item.
      return quietly(c, msg, wparam, lparam);
    case TVM_EXPAND:
      // The tree would report the first TVM_EXPAND of each item as if the person had opened
      // it; the program's expansions are its own, and the headless backend reports none.
      return quietly(c, msg, wparam, lparam);
    default:
      break;
  }
  return native(c, msg, wparam, lparam);
}

}  // namespace ui::win32::tree
