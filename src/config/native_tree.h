// The tree of 窗口_配置项管理 driven by its native handle. Items are addressed by their pre-order
// number, the way the window remembers a selection across a refill of the tree.
#pragma once

#include <cstdint>

namespace config {

// Pre-order number of the selected item; -1 when nothing is selected.
int32_t 子程序_取选中项索引(int32_t tree);
// Value (row id) of the selected item; 0 when nothing is selected.
int32_t 子程序_取选中项数值(int32_t tree);
// Selects the item with that pre-order number; nothing happens when there is none.
void 子程序_选中索引项(int32_t tree, int32_t index);
void 子程序_展开索引项(int32_t tree, int32_t index);

}  // namespace config
