// The pickers' own tree views, driven by tree-view messages only. Items are HTREEITEM handles;
// nullptr stands for "no item". None of these report a trace location.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win_types.h"

namespace pickers::tree {

// Image index that shows no picture.
inline constexpr int32_t kNoImage = -1;

// Adds an item after the last child of parent (TVI_ROOT: at the top level).
HTREEITEM add(int32_t H, HTREEITEM parent, const std::string& text, int32_t image,
              int32_t selected_image, int32_t value);
void remove(int32_t H, HTREEITEM item);
void remove_all(int32_t H);

int32_t count(int32_t H);
// The item numbered `index` in pre-order from 0 (a child follows its parent directly); nullptr
// when the tree has fewer items.
HTREEITEM at(int32_t H, int32_t index);
// The first item in pre-order whose value equals value; nullptr when none.
HTREEITEM find_value(int32_t H, int32_t value);

int32_t value(int32_t H, HTREEITEM item);
HTREEITEM parent(int32_t H, HTREEITEM item);
HTREEITEM first_child(int32_t H, HTREEITEM item);

HTREEITEM selected(int32_t H);
void select(int32_t H, HTREEITEM item);
void expand(int32_t H, HTREEITEM item);

}  // namespace pickers::tree
