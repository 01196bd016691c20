// A node's category number by its id, the category numbers below it, collected into
// 全局_下级编号列表, and the condition of the list statement built from them.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "db/sql.h"
#include "pickers/picker_session.h"
#include "pickers/visible_row.h"

namespace pickers {

// The branch below the category of one id, read by 子程序_取选中类别编号 in the statement that
// found the category's number, for 子程序_收集下级编号 to walk without statements of its own. Each
// list is one number's children as the server compares numbers, siblings in `id` order.
struct 预读分支 {
  bool 有 = false;  // the branch was read (else the collection sends its statements)
  // The children in the classification of the numbers met an even number of levels below the
  // category (the category itself included).
  std::unordered_map<std::string, std::vector<std::string>> own;
  // The children in any classification of the numbers met an odd number of levels below it,
  // those of them in the classification (any_own), and which of them have some in another.
  std::unordered_map<std::string, std::vector<std::string>> any, any_own;
  std::unordered_set<std::string> with_others;

  // The children in the classification of a number met, or nullptr.
  const std::vector<std::string>* in_classification(const std::string& number) const;
};

// The 类别编号 of the category with this id in the current classification; "" when none. With
// 分支, the branch below it comes in the same statement where the table's indexes allow it (see
// descendants.cpp); 分支->有 tells whether it did.
std::string 子程序_取选中类别编号(int32_t 类别id, 选择会话& 会话, 预读分支* 分支 = nullptr);

// Appends every category below 类别编号 to the session's 全局_下级编号列表, each number once; the
// number itself is not listed. Levels alternate between the children in the current
// classification (children, great-grandchildren, ...) and the children in any classification
// (grandchildren, ...); a number met before is neither listed nor descended into again, so a cycle
// in 上级编号 ends there. The order is that of a walk reading one category's children at a time,
// each category's grandchildren all listed before the first of them is walked further.
// The branch is read in a few statements whatever its size (see descendants.cpp). Nothing is
// appended when a statement failed, or when one it needed cannot fit in the server's packet.
enum class 收集结果 { 完成, 失败, 过大 };
// With 预读, the branch 子程序_取选中类别编号 read for the same number: nothing more is sent.
收集结果 子程序_收集下级编号(const std::string& 类别编号, 选择会话& 会话,
                             const 预读分支* 预读 = nullptr);

// Appends the condition on the collected numbers to a statement: the mode's column (`类别编号` in
// mode 4 and when departments are picked, `客户类别` in mode 6, `所属部门` otherwise) in the list
// of the numbers, with 本身 last when given. False when no number was collected (nothing is
// appended then).
bool 子程序_生成下级条件(db::Sql& 语句, const std::string* 本身, 选择会话& 会话);

// Whether a list statement fits in one packet of the server, with room for what the host adds
// to it when it pages it (" limit N,M", or "select count(*) from (...) as t" around it).
bool 子程序_语句可发送(const std::string& 语句, 选择会话& 会话);

}  // namespace pickers
