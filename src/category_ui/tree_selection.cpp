/*
 * Reads a tree view's selection, parents and item values through window messages, keeping no
 * state.
 */
#include "category_ui/tree_selection.h"

#include "platform/platform.h"

namespace category_ui {
namespace {

HTREEITEM next(int32_t tree, UINT code, HTREEITEM item) {
  return reinterpret_cast<HTREEITEM>(
      platform::send_message(tree, TVM_GETNEXTITEM, code, reinterpret_cast<intptr_t>(item)));
}

}  // namespace

HTREEITEM 选中项(int32_t tree) { return next(tree, TVGN_CARET, nullptr); }

// The null check keeps a missing selection from being sent as an item, so calls can be chained on
// 选中项.
HTREEITEM 父项(int32_t tree, HTREEITEM item) {
  return item != nullptr ? next(tree, TVGN_PARENT, item) : nullptr;
}

int32_t 项目值(int32_t tree, HTREEITEM item) {
  if (item == nullptr) return 0;
  TVITEMA read{};
  read.mask = TVIF_HANDLE | TVIF_PARAM;
  read.hItem = item;
  // A failed read gives 0, the same as no item.
  if (platform::send_message(tree, TVM_GETITEMA, 0, reinterpret_cast<intptr_t>(&read)) == 0) {
    return 0;
  }
  return static_cast<int32_t>(read.lParam);
}

}  // namespace category_ui
