#include "config/native_tree.h"

#include "platform/platform.h"

namespace config {
namespace {

HTREEITEM next_item(int32_t tree, UINT code, HTREEITEM item) {
  return reinterpret_cast<HTREEITEM>(
      platform::send_message(tree, TVM_GETNEXTITEM, code, reinterpret_cast<intptr_t>(item)));
}

// The item after `item` in pre-order: its first child, else the next sibling of the nearest item
// on the way up that has one.
HTREEITEM pre_order_next(int32_t tree, HTREEITEM item) {
  if (HTREEITEM child = next_item(tree, TVGN_CHILD, item)) return child;
  for (HTREEITEM up = item; up != nullptr; up = next_item(tree, TVGN_PARENT, up)) {
    if (HTREEITEM sibling = next_item(tree, TVGN_NEXT, up)) return sibling;
  }
  return nullptr;
}

// The walk is the category service's own numbering; it is repeated here because the manager's
// routines report no trace locations.
HTREEITEM item_at(int32_t tree, int32_t index) {
  if (index < 0) return nullptr;
  HTREEITEM item = next_item(tree, TVGN_ROOT, nullptr);
  for (int32_t n = 0; item != nullptr && n < index; ++n) item = pre_order_next(tree, item);
  return item;
}

}  // namespace

int32_t 子程序_取选中项索引(int32_t tree) {
  HTREEITEM selected = next_item(tree, TVGN_CARET, nullptr);
  if (selected == nullptr) return -1;
  int32_t n = 0;
  for (HTREEITEM item = next_item(tree, TVGN_ROOT, nullptr); item != nullptr;
       item = pre_order_next(tree, item), ++n) {
    if (item == selected) return n;
  }
  return -1;
}

int32_t 子程序_取选中项数值(int32_t tree) {
  HTREEITEM selected = next_item(tree, TVGN_CARET, nullptr);
  if (selected == nullptr) return 0;
  TVITEMA read{};
  read.mask = TVIF_HANDLE | TVIF_PARAM;
  read.hItem = selected;
  if (platform::send_message(tree, TVM_GETITEMA, 0, reinterpret_cast<intptr_t>(&read)) == 0) {
    return 0;
  }
  return static_cast<int32_t>(read.lParam);
}

void 子程序_选中索引项(int32_t tree, int32_t index) {
  if (HTREEITEM item = item_at(tree, index)) {
    platform::send_message(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<intptr_t>(item));
  }
}

void 子程序_展开索引项(int32_t tree, int32_t index) {
  if (HTREEITEM item = item_at(tree, index)) {
    platform::send_message(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<intptr_t>(item));
  }
}

}  // namespace config
