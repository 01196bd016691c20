/*
 * Wraps a tree view for the pickers, partly through the shared category helpers and partly by
 * direct messages. The null checks let calls be chained, such as the parent of an item that was
 * not found, without testing each step.
 */
#include "pickers/tree_control.h"

#include "category/tree_items.h"
#include "platform/platform.h"

namespace pickers::tree {
namespace {

intptr_t as_param(HTREEITEM item) { return reinterpret_cast<intptr_t>(item); }

using category::next_item;

}  // namespace

HTREEITEM add(int32_t H, HTREEITEM parent, const std::string& text, int32_t image,
              int32_t selected_image, int32_t value) {
  // The last argument, which this wrapper does not offer to callers, is fixed at 0.
  return category::insert_item(H, parent, text, image, selected_image, value, 0);
}

void remove(int32_t H, HTREEITEM item) {
  if (item != nullptr) category::delete_item(H, item);
}

void remove_all(int32_t H) { category::delete_all_items(H); }

int32_t count(int32_t H) {
  // Counts items at all depths, collapsed branches and placeholders included.
  return static_cast<int32_t>(platform::send_message(H, TVM_GETCOUNT, 0, 0));
}

HTREEITEM at(int32_t H, int32_t index) { return category::item_at(H, index); }

HTREEITEM find_value(int32_t H, int32_t wanted) {
  // Starts at the first top-level item and stops at the first match, so of two items with the same
  // value the earlier in pre-order wins. Looking for 0 finds the first placeholder, if there is
  // one.
  for (HTREEITEM item = next_item(H, TVGN_ROOT, nullptr); item != nullptr;
       item = category::pre_order_next(H, item)) {
    if (value(H, item) == wanted) return item;
  }
  return nullptr;
}

int32_t value(int32_t H, HTREEITEM item) { return category::item_value(H, item); }

HTREEITEM parent(int32_t H, HTREEITEM item) {
  // A top-level item has no parent, so it gives nullptr as well.
  return item != nullptr ? next_item(H, TVGN_PARENT, item) : nullptr;
}

HTREEITEM first_child(int32_t H, HTREEITEM item) {
  return item != nullptr ? next_item(H, TVGN_CHILD, item) : nullptr;
}

HTREEITEM selected(int32_t H) { return next_item(H, TVGN_CARET, nullptr); }

void select(int32_t H, HTREEITEM item) {
  // A null item is passed on deliberately unguarded here: for a tree view it means that no item is
  // selected.
  platform::send_message(H, TVM_SELECTITEM, TVGN_CARET, as_param(item));
}

void expand(int32_t H, HTREEITEM item) {
  if (item != nullptr) platform::send_message(H, TVM_EXPAND, TVE_EXPAND, as_param(item));
}

}  // namespace pickers::tree
