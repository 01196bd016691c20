// The lazy tree of 窗口_添加人员: the top level of a classification (or the provinces) at
// creation, one level more at each expansion. Placeholders ("正在读取...." under top-level items,
// "asdf" deeper) have the value 0 and stand for children not loaded yet.
#pragma once

#include <cstdint>
#include <string>

#include "pickers/picker_session.h"
#include "platform/win_types.h"

namespace pickers {

// Fills the tree with the top-level categories of the classification in personmanage_sort, each
// with a placeholder when rows name it as their parent.
void 子程序_读顶级分类(int32_t 连接, int32_t 树, const std::string& 分类项, 选择会话& 会话);

// Adds one top-level item per distinct 省名 of dq_type, valued with the smallest id of the name.
void 子程序_读省份(int32_t 连接, int32_t 树);

// Adds under the item the categories of the current classification whose parent number is
// 上级编号.
void 子程序_读下级分类(const std::string& 上级编号, HTREEITEM 项目, int32_t 树, 选择会话& 会话);

// Adds an "asdf" placeholder under the item when the category 类别编号 of the current
// classification has children.
void 子程序_加占位项(const std::string& 类别编号, HTREEITEM 项目, int32_t 树, 选择会话& 会话);

// The tree's item about to expand (by pre-order number): its children are read again from the
// database, so they never appear twice.
void 展开项目(int32_t 树, int32_t 项目索引, 选择会话& 会话);

}  // namespace pickers
