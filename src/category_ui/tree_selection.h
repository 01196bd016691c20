// The selected item of a category tree and its neighbours, read through tree-view messages
// (no trace reports: these are the windows' own reads, not the tree-loading routines).
#pragma once

#include <cstdint>

#include "platform/win_types.h"

namespace category_ui {

// The selected item; nullptr when none is selected.
HTREEITEM 选中项(int32_t tree);
// The item's parent; nullptr for a top-level item or no item.
HTREEITEM 父项(int32_t tree, HTREEITEM item);
// The item's value (a row id for categories); 0 for no item.
int32_t 项目值(int32_t tree, HTREEITEM item);

}  // namespace category_ui
