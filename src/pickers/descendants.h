// The category numbers below a node, collected into 全局_下级编号列表 level by level, and the
// condition built from them.
#pragma once

#include <string>
#include <unordered_set>

#include "db/sql.h"
#include "pickers/picker_session.h"
#include "pickers/visible_row.h"

namespace pickers {

using 已收集集合 = std::unordered_set<std::string>;

// Appends every category below 类别编号 to the session's 全局_下级编号列表, each number once; the
// number itself is not listed.
// Levels alternate between the children of the current classification and children of any
// classification. A number met before is neither listed nor descended into again, so a cycle in
// 上级编号 ends there.
void 子程序_收集下级编号(const std::string& 类别编号, 选择会话& 会话);
// One step of it: the number's children in the classification, then their children in any
// classification; gives those grandchildren, whose own collection comes next.
编号列表 子程序_收集下级编号(const std::string& 类别编号, 已收集集合& 已收集, 选择会话& 会话);
// The children in any classification of the listed numbers; gives them.
编号列表 子程序_逐项收集下级编号(const 编号列表& 编号, 已收集集合& 已收集, 选择会话& 会话);

// Appends the condition on the collected numbers to a statement: prefix + number + "'or" for each
// number, without the final "or" when 末尾or is false. False when the list is empty (nothing is
// appended then).
bool 子程序_生成下级条件(db::Sql& 语句, bool 末尾or, 选择会话& 会话);

}  // namespace pickers
