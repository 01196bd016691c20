// Collecting what deleting a category takes with it: the numbers of its sub-categories (within
// the current classification), the main-table records filed under any of them, and the values
// by which related tables refer to those records. The lists live in the module state.
#pragma once

#include <string>
#include <vector>

namespace category_ui {

// 全局_类别编号列表 := every sub-category of N depth first, then N itself; then the records
// (子程序_收集关联记录). Nothing at all when N's children cannot be read (trace
// "001_043_2001_017").
void 子程序_收集类别(const std::string& 编号);

// The numbers of N's children in the current classification, in the server's order, empty ones
// included; nothing when they cannot be read (trace "001_043_2001_022"). 子程序_收集类别 walks
// them, each once, so that a cycle of 上级编号 links ends.
std::vector<std::string> 子程序_收集下级类别(const std::string& 编号);

// 全局_关联记录列表 := the ids of the main-table rows filed under each collected number, in
// list order (trace "001_043_2001_018").
void 子程序_收集关联记录();

// 全局_关联值列表 := 参数_主表字段2 of each collected record, empty or not (trace
// "001_043_2001_021").
void 子程序_收集关联值();

}  // namespace category_ui
