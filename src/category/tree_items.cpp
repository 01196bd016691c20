/*
 * Turns each tree operation into a window message and converts item handles to and from the
 * integers that messages carry. No copy of the tree is kept: searches and pre-order numbers walk
 * the live control from its first item, so a number holds only until items are inserted or removed
 * before it. The routines at the end report a trace location and then pass the call to the plain
 * functions above them.
 */
#include "category/tree_items.h"

#include "host/brisem.h"
#include "platform/platform.h"

namespace category {
namespace {

intptr_t as_param(HTREEITEM item) { return reinterpret_cast<intptr_t>(item); }
HTREEITEM as_item(intptr_t result) { return reinterpret_cast<HTREEITEM>(result); }

// The caller sets the mask and the item handle first; the tree then fills in just the fields the
// mask asks for.
bool get_item(int32_t H, TVITEMA& item) {
  return platform::send_message(H, TVM_GETITEMA, 0, reinterpret_cast<intptr_t>(&item)) != 0;
}

}  // namespace

HTREEITEM insert_item(int32_t H, HTREEITEM parent, const std::string& text, int32_t image,
                      int32_t selected_image, int32_t value, UINT state) {
  std::string buffer = text;  // the item text field is not const in the Win32 declaration
  TVINSERTSTRUCTA insert{};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
  insert.item.pszText = buffer.data();
  insert.item.iImage = image;
  insert.item.iSelectedImage = selected_image;
  insert.item.lParam = value;
  // With the mask equal to the state, only the given bits are set; for 0 the state flag stays out
  // and the tree keeps its defaults.
  if (state != 0) {
    insert.item.mask |= TVIF_STATE;
    insert.item.state = state;
    insert.item.stateMask = state;
  }
  return as_item(
      platform::send_message(H, TVM_INSERTITEMA, 0, reinterpret_cast<intptr_t>(&insert)));
}

HTREEITEM insert_item(int32_t H, HTREEITEM parent, const std::string& text, int32_t image,
                      int32_t value, UINT state) {
  return insert_item(H, parent, text, image, image, value, state);
}

bool delete_item(int32_t H, HTREEITEM item) {
  // A null item would stand for the whole tree in the message.
  if (item == nullptr) return false;
  return platform::send_message(H, TVM_DELETEITEM, 0, as_param(item)) != 0;
}

// TVI_ROOT is a special non-null handle, so it passes the null check in delete_item and the
// message removes every item.
void delete_all_items(int32_t H) { delete_item(H, TVI_ROOT); }

// The message sets a flag and keeps no count, so when two of these objects nest on one tree, the
// end of the inner one already turns redrawing on.
RedrawOff::RedrawOff(int32_t H) : H_(H) { platform::send_message(H_, WM_SETREDRAW, 0, 0); }

RedrawOff::~RedrawOff() { platform::send_message(H_, WM_SETREDRAW, 1, 0); }

HTREEITEM next_item(int32_t H, UINT code, HTREEITEM item) {
  return as_item(platform::send_message(H, TVM_GETNEXTITEM, code, as_param(item)));
}

// If A has the child B and the next sibling C, A leads to B. B has neither child nor sibling, so
// the loop climbs to A and returns C; from C the climb reaches null and the walk ends.
HTREEITEM pre_order_next(int32_t H, HTREEITEM item) {
  if (HTREEITEM child = next_item(H, TVGN_CHILD, item)) return child;
  // Climbing past a top-level item without a next sibling ends the tree.
  for (HTREEITEM up = item; up != nullptr; up = next_item(H, TVGN_PARENT, up)) {
    if (HTREEITEM sibling = next_item(H, TVGN_NEXT, up)) return sibling;
  }
  return nullptr;
}

// Takes one pre-order step per position, so index 2 is reached by two steps from the first item
// and the cost grows with the index.
HTREEITEM item_at(int32_t H, int32_t index) {
  if (index < 0) return nullptr;
  HTREEITEM item = next_item(H, TVGN_ROOT, nullptr);
  for (int32_t n = 0; item != nullptr && n < index; ++n) item = pre_order_next(H, item);
  return item;
}

// An item may itself hold 0, so a result of 0 does not prove that the item is absent.
int32_t item_value(int32_t H, HTREEITEM item) {
  if (item == nullptr) return 0;
  TVITEMA read{};
  read.mask = TVIF_HANDLE | TVIF_PARAM;
  read.hItem = item;
  if (!get_item(H, read)) return 0;
  return static_cast<int32_t>(read.lParam);
}

int32_t item_count(int32_t H) {
  return static_cast<int32_t>(platform::send_message(H, TVM_GETCOUNT, 0, 0));
}

// The inverse of item_at: both start at the first item and step with pre_order_next, so their
// numbers agree while the tree is unchanged.
int32_t index_of(int32_t H, HTREEITEM wanted) {
  if (wanted == nullptr) return -1;
  int32_t n = 0;
  for (HTREEITEM item = next_item(H, TVGN_ROOT, nullptr); item != nullptr;
       item = pre_order_next(H, item), ++n) {
    if (item == wanted) return n;
  }
  return -1;
}

// Reads the value of one item after another, so a search without a match visits the whole tree.
HTREEITEM find_value(int32_t H, int32_t value) {
  for (HTREEITEM item = next_item(H, TVGN_ROOT, nullptr); item != nullptr;
       item = pre_order_next(H, item)) {
    if (item_value(H, item) == value) return item;
  }
  return nullptr;
}

HTREEITEM parent_item(int32_t H, HTREEITEM item) {
  return item != nullptr ? next_item(H, TVGN_PARENT, item) : nullptr;
}

HTREEITEM first_child(int32_t H, HTREEITEM item) {
  return item != nullptr ? next_item(H, TVGN_CHILD, item) : nullptr;
}

bool is_expanded(int32_t H, HTREEITEM item) {
  if (item == nullptr) return false;
  // This message takes the item in wParam and the state mask in lParam, whereas the others here
  // that name an item pass it through lParam.
  const intptr_t state =
      platform::send_message(H, TVM_GETITEMSTATE, reinterpret_cast<uintptr_t>(item), TVIS_EXPANDED);
  return (state & TVIS_EXPANDED) != 0;
}

// Reads the tree's own child flag and does not fetch a child, so code that removes children in a
// loop must also check the handle it gets.
bool has_children(int32_t H, HTREEITEM item) {
  if (item == nullptr) return false;
  TVITEMA read{};
  read.mask = TVIF_HANDLE | TVIF_CHILDREN;
  read.hItem = item;
  return get_item(H, read) && read.cChildren == 1;
}

HTREEITEM selected_item(int32_t H) { return next_item(H, TVGN_CARET, nullptr); }

void select_item(int32_t H, HTREEITEM item) {
  platform::send_message(H, TVM_SELECTITEM, TVGN_CARET, as_param(item));
}

void expand_item(int32_t H, HTREEITEM item) {
  if (item != nullptr) platform::send_message(H, TVM_EXPAND, TVE_EXPAND, as_param(item));
}

HTREEITEM 内部接口_取一索引项句柄(int32_t H, int32_t number) {
  host::trace("001_043_2001_025", "内部接口_取一索引项句柄");
  // A negative number stands for the first item here, unlike item_at.
  return item_at(H, number < 0 ? 0 : number);
}

bool 内部接口_是否已扩展(int32_t H, HTREEITEM item) {
  host::trace("001_043_2001_027", "内部接口_是否已扩展");
  return is_expanded(H, item);
}

int32_t 内部接口_取项目数值(int32_t H, HTREEITEM item) {
  host::trace("001_043_2001_028", "内部接口_取项目数值");
  return item_value(H, item);
}

int32_t 内部接口_是否有子(int32_t H, HTREEITEM item) {
  host::trace("001_043_2001_030", "内部接口_是否有子");
  return has_children(H, item) ? 1 : 0;
}

HTREEITEM 内部接口_取第一子句柄(int32_t H, HTREEITEM item) {
  host::trace("001_043_2001_029", "内部接口_取第一子句柄");
  return first_child(H, item);
}

}  // namespace category
