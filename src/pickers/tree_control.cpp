#include "pickers/tree_control.h"

#include "platform/platform.h"

namespace pickers::tree {
namespace {

intptr_t as_param(HTREEITEM item) { return reinterpret_cast<intptr_t>(item); }
HTREEITEM as_item(intptr_t result) { return reinterpret_cast<HTREEITEM>(result); }

HTREEITEM next(int32_t H, UINT code, HTREEITEM item) {
  return as_item(platform::send_message(H, TVM_GETNEXTITEM, code, as_param(item)));
}

// The item after `item` in pre-order: its first child, else the next sibling of the nearest
// item on the way up that has one.
HTREEITEM following(int32_t H, HTREEITEM item) {
  if (HTREEITEM child = next(H, TVGN_CHILD, item)) return child;
  for (HTREEITEM at = item; at != nullptr; at = next(H, TVGN_PARENT, at)) {
    if (HTREEITEM sibling = next(H, TVGN_NEXT, at)) return sibling;
  }
  return nullptr;
}

}  // namespace

HTREEITEM add(int32_t H, HTREEITEM parent, const std::string& text, int32_t image,
              int32_t selected_image, int32_t value) {
  std::string buffer = text;  // the item text field is not const in the Win32 declaration
  TVINSERTSTRUCTA insert{};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
  insert.item.pszText = buffer.data();
  insert.item.iImage = image;
  insert.item.iSelectedImage = selected_image;
  insert.item.lParam = value;
  return as_item(
      platform::send_message(H, TVM_INSERTITEMA, 0, reinterpret_cast<intptr_t>(&insert)));
}

void remove(int32_t H, HTREEITEM item) {
  if (item != nullptr) platform::send_message(H, TVM_DELETEITEM, 0, as_param(item));
}

void remove_all(int32_t H) { platform::send_message(H, TVM_DELETEITEM, 0, as_param(TVI_ROOT)); }

int32_t count(int32_t H) {
  return static_cast<int32_t>(platform::send_message(H, TVM_GETCOUNT, 0, 0));
}

HTREEITEM at(int32_t H, int32_t index) {
  if (index < 0) return nullptr;
  HTREEITEM item = next(H, TVGN_ROOT, nullptr);
  for (int32_t i = 0; item != nullptr && i < index; ++i) item = following(H, item);
  return item;
}

HTREEITEM find_value(int32_t H, int32_t wanted) {
  for (HTREEITEM item = next(H, TVGN_ROOT, nullptr); item != nullptr; item = following(H, item)) {
    if (value(H, item) == wanted) return item;
  }
  return nullptr;
}

int32_t value(int32_t H, HTREEITEM item) {
  if (item == nullptr) return 0;
  TVITEMA read{};
  read.mask = TVIF_HANDLE | TVIF_PARAM;
  read.hItem = item;
  if (platform::send_message(H, TVM_GETITEMA, 0, reinterpret_cast<intptr_t>(&read)) == 0) return 0;
  return static_cast<int32_t>(read.lParam);
}

HTREEITEM parent(int32_t H, HTREEITEM item) {
  return item != nullptr ? next(H, TVGN_PARENT, item) : nullptr;
}

HTREEITEM first_child(int32_t H, HTREEITEM item) {
  return item != nullptr ? next(H, TVGN_CHILD, item) : nullptr;
}

HTREEITEM selected(int32_t H) { return next(H, TVGN_CARET, nullptr); }

void select(int32_t H, HTREEITEM item) {
  platform::send_message(H, TVM_SELECTITEM, TVGN_CARET, as_param(item));
}

void expand(int32_t H, HTREEITEM item) {
  if (item != nullptr) platform::send_message(H, TVM_EXPAND, TVE_EXPAND, as_param(item));
}

}  // namespace pickers::tree
