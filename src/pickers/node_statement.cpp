#include "pickers/node_statement.h"

#include "category/tree_items.h"
#include "db/query.h"
#include "db/sql.h"
#include "host/brisem.h"
#include "pickers/descendants.h"
#include "pickers/picker_modes.h"
#include "pickers/picker_session.h"
#include "platform/platform.h"

namespace pickers {
namespace {

节点语句 statement(const db::Sql& sql) { return {语句种类::有语句, sql.str()}; }

// The start of a statement that lists what lies below a category: customers in mode 6, the
// categories themselves otherwise.
void begin_below(db::Sql& sql, int32_t mode) {
  if (mode == 模式::客户) {
    sql.lit("select * from kh_xx  where ");
  } else {
    sql.lit("select * from personmanage_sort  where ");
  }
}

// A category listed by itself: the statement of a department without sub-departments when
// departments are picked.
节点语句 category_itself(int32_t C, const std::string& number) {
  db::Sql sql(C);
  sql.lit("select * from personmanage_sort  where `类别编号`='").q(number).lit("' ");
  return statement(sql);
}

节点语句 customers_of(int32_t C, const std::string& number) {
  db::Sql sql(C);
  sql.lit("select * from kh_xx where `客户类别`='").q(number).lit("'");
  return statement(sql);
}

// Told when a list cannot be built within the server's packet: a statement the server refuses
// would drop the host's connection.
void too_large() {
  platform::message_box("所选类别的下级类别太多，无法列出。", "警告信息",
                        MB_OK | MB_ICONEXCLAMATION);
}

节点语句 checked(const db::Sql& sql, 选择会话& 会话) {
  if (子程序_语句可发送(sql.str(), 会话)) return statement(sql);
  too_large();
  return {};
}

// A branch that could not be read is told as a failed expansion is, by the server's error text;
// the list then stays empty.
节点语句 unread(int32_t C, 收集结果 result) {
  if (result == 收集结果::过大) {
    too_large();
  } else {
    platform::message_box(db::client_error(C).c_str(), "", MB_OK);
  }
  return {};
}

// Modes 4 and 6 list what lies below a top-level category; one without sub-categories lists
// itself (mode 4) or its own customers (mode 6), since an empty condition breaks the statement.
节点语句 below_top_level(int32_t C, int32_t mode, int32_t V, 选择会话& 会话) {
  预读分支 branch;
  const std::string number = 子程序_取选中类别编号(V, 会话, &branch);
  const 收集结果 collected = 子程序_收集下级编号(number, 会话, &branch);
  if (collected != 收集结果::完成) return unread(C, collected);
  db::Sql sql(C);
  begin_below(sql, mode);
  if (子程序_生成下级条件(sql, nullptr, 会话)) return checked(sql, 会话);
  return mode == 模式::客户 ? customers_of(C, number) : category_itself(C, number);
}

节点语句 top_level(int32_t C, int32_t H, int32_t V, 选择会话& 会话) {
  const auto& state = 会话;
  const int32_t mode = state.全局_标记;
  db::Sql sql(C);
  if (mode == 模式::地区) {
    sql.lit("select * from dq_type  where `省名`='").q(子程序_取选中省名(H, 会话)).lit("'");
    return statement(sql);
  }
  if (mode == 模式::类别 || mode == 模式::客户) return below_top_level(C, mode, V, 会话);
  // The remaining modes do not narrow by the root: it lists all of personnel_file, or the whole
  // classification when departments are picked.
  if (!state.全局_选部门) {
    sql.lit("select * from personnel_file");
  } else {
    sql.lit("select * from personmanage_sort where `分类项`='").q(state.全局_分类项).lit("'");
  }
  return statement(sql);
}

节点语句 with_children(int32_t C, const std::string& number, const 预读分支& branch,
                       选择会话& 会话) {
  const auto& state = 会话;
  const int32_t mode = state.全局_标记;
  if (mode == 模式::地区) return {};
  const 收集结果 collected = 子程序_收集下级编号(number, 会话, &branch);
  if (collected != 收集结果::完成) return unread(C, collected);
  db::Sql sql(C);
  if (模式::列出人员(mode) && !state.全局_选部门) {
    // The department's own people with those of the departments below it.
    sql.lit("select * from personnel_file  where ");
    if (!子程序_生成下级条件(sql, &number, 会话)) return {语句种类::停止, {}};
    return checked(sql, 会话);
  }
  begin_below(sql, mode);
  if (!子程序_生成下级条件(sql, nullptr, 会话)) return {语句种类::停止, {}};
  return checked(sql, 会话);
}

节点语句 leaf(int32_t C, const std::string& number, 选择会话& 会话) {
  const auto& state = 会话;
  const int32_t mode = state.全局_标记;
  if (mode == 模式::地区) return {};
  if (mode == 模式::客户) return customers_of(C, number);
  if (模式::列出人员(mode) && !state.全局_选部门) {
    db::Sql sql(C);
    sql.lit("select * from personnel_file where `所属部门`='").q(number).lit("'");
    return statement(sql);
  }
  return category_itself(C, number);
}

}  // namespace

std::string 子程序_取选中省名(int32_t H, 选择会话& 会话) {
  const int32_t V = category::item_value(H, category::selected_item(H));
  if (V == 0) return {};
  db::Sql sql(会话.全局_Mysql句柄);
  sql.lit("select * from dq_type where `id`='").num(V).lit("'");
  const db::QueryResult found = db::query(会话.全局_Mysql句柄, sql.str());
  return found.has_rows() ? found.rows.text("省名") : std::string();
}

节点语句 子程序_生成节点语句(int32_t H, HTREEITEM S, 选择会话& 会话) {
  if (S == nullptr) return {};
  const int32_t C = 会话.全局_Mysql句柄;
  const int32_t V = category::item_value(H, S);
  if (category::parent_item(H, S) == nullptr) return top_level(C, H, V, 会话);
  // An item with children lists what lies below it: its number comes with its branch.
  const bool below = category::first_child(H, S) != nullptr && 会话.全局_标记 != 模式::地区;
  预读分支 branch;
  const std::string number = 子程序_取选中类别编号(V, 会话, below ? &branch : nullptr);
  if (number.empty()) return {};
  if (category::first_child(H, S) != nullptr) return with_children(C, number, branch, 会话);
  return leaf(C, number, 会话);
}

}  // namespace pickers
