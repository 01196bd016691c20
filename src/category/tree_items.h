// The module's one tree-view wrapper: a native tree view driven by window messages only, so that
// the same code fills a host's real tree view and the module's own windows. Items are HTREEITEM
// handles; nullptr stands for "no item". Nothing here reports a trace location: the traced
// 内部接口_ routines at the end are thin names over it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win_types.h"

namespace category {

// Image index that shows no picture.
inline constexpr int32_t kNoImage = -1;

// Inserts an item after the last child of parent (TVI_ROOT: at the top level). A state other
// than 0 is set with a state mask equal to it. nullptr when the tree refuses the item.
HTREEITEM insert_item(int32_t tree, HTREEITEM parent, const std::string& text, int32_t image,
                      int32_t selected_image, int32_t value, UINT state);
// The same item showing one picture whether selected or not.
HTREEITEM insert_item(int32_t tree, HTREEITEM parent, const std::string& text, int32_t image,
                      int32_t value, UINT state);

// Removes an item with everything below it; false for no item or one the tree does not know.
bool delete_item(int32_t tree, HTREEITEM item);
void delete_all_items(int32_t tree);

// Redrawing is off for the lifetime of the object and on again on every way out.
class RedrawOff {
 public:
  explicit RedrawOff(int32_t tree);
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;
  ~RedrawOff();

 private:
  int32_t H_;
};

// TVM_GETNEXTITEM: the item related to `item` by code (TVGN_*); nullptr when there is none.
HTREEITEM next_item(int32_t tree, UINT code, HTREEITEM item);
// The item after `item` in pre-order: its first child, else the next sibling of the nearest
// item on the way up that has one; nullptr at the end of the tree.
HTREEITEM pre_order_next(int32_t tree, HTREEITEM item);
// The item numbered `index` in pre-order from 0; nullptr for a negative index or when the tree
// has fewer items.
HTREEITEM item_at(int32_t tree, int32_t index);
// The item value (lParam); 0 for no item or one the tree does not know.
int32_t item_value(int32_t tree, HTREEITEM item);
// The number of items in the tree.
int32_t item_count(int32_t tree);
// The pre-order number of the item from 0; -1 for no item or one not in the tree.
int32_t index_of(int32_t tree, HTREEITEM item);
// The first item in pre-order whose value equals value; nullptr when none.
HTREEITEM find_value(int32_t tree, int32_t value);

// The item's parent and first child; nullptr for no item, a top-level item or a leaf.
HTREEITEM parent_item(int32_t tree, HTREEITEM item);
HTREEITEM first_child(int32_t tree, HTREEITEM item);
bool is_expanded(int32_t tree, HTREEITEM item);
// True while the tree shows the item as having children (a loaded or a placeholder child).
bool has_children(int32_t tree, HTREEITEM item);

// The selected item; nullptr when none is selected.
HTREEITEM selected_item(int32_t tree);
// Selects the item (nullptr: no selection), as a click does: the tree reports the change.
void select_item(int32_t tree, HTREEITEM item);
// Expands the item; nothing for no item.
void expand_item(int32_t tree, HTREEITEM item);

// The traced routines.

// The item numbered `number` counting in pre-order from 0 over the whole tree, expanded or not;
// nullptr when the tree has fewer items.
HTREEITEM 内部接口_取一索引项句柄(int32_t tree, int32_t number);
bool 内部接口_是否已扩展(int32_t tree, HTREEITEM item);
// The item value (lParam); 0 for no item.
int32_t 内部接口_取项目数值(int32_t tree, HTREEITEM item);
// 1 while the item has children, else 0.
int32_t 内部接口_是否有子(int32_t tree, HTREEITEM item);
HTREEITEM 内部接口_取第一子句柄(int32_t tree, HTREEITEM item);

}  // namespace category
