// The lazy tree of 窗口_添加人员: the top level of a classification (or the provinces) at
// creation, one level more at each expansion. Placeholders ("正在读取...." under top-level items,
// "asdf" deeper) have the value 0 and stand for children not loaded yet.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win_types.h"

namespace pickers {

// Fills tree H with the top-level categories of classification F of personmanage_sort, each with
// a placeholder when rows name it as their parent.
void 子程序_读顶级分类(int32_t C, int32_t H, const std::string& F);

// Adds one top-level item per distinct 省名 of dq_type, valued with the smallest id of the name.
void 子程序_读省份(int32_t C, int32_t H);

// Adds under item I the categories of the current classification whose parent number is N.
void 子程序_读下级分类(const std::string& N, HTREEITEM I, int32_t H);

// Adds an "asdf" placeholder under item J when category N of the current classification has
// children.
void 子程序_加占位项(const std::string& N, HTREEITEM J, int32_t H);

// The tree's item about to expand (index I): its children are read again from the database, so
// they never appear twice.
void 展开项目(int32_t H, int32_t I);

}  // namespace pickers
