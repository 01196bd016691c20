/*
 * Converts between the tree's selected item and its pre-order number, and selects or expands an
 * item by that number. A number finds the same item after a refill only if the items before it are
 * unchanged.
 */
#include "config/native_tree.h"

#include "category/tree_items.h"
#include "platform/platform.h"

namespace config {
namespace {

// The category service's own walk, untraced: the manager's routines report no trace locations.
using category::item_at;
using category::next_item;
using category::pre_order_next;

}  // namespace

int32_t 子程序_取选中项索引(int32_t tree) {
  HTREEITEM selected = next_item(tree, TVGN_CARET, nullptr);
  if (selected == nullptr) return -1;
  int32_t n = 0;
  // Counts a parent before its children: a root A with child B, followed by a root C, gives 0, 1
  // and 2.
  for (HTREEITEM item = next_item(tree, TVGN_ROOT, nullptr); item != nullptr;
       item = pre_order_next(tree, item), ++n) {
    if (item == selected) return n;
  }
  return -1;
}

int32_t 子程序_取选中项数值(int32_t tree) {
  return category::item_value(tree, next_item(tree, TVGN_CARET, nullptr));
}

void 子程序_选中索引项(int32_t tree, int32_t index) {
  // A number without an item sends no message, so the present selection stays.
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
