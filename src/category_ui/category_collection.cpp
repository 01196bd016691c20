#include "category_ui/category_collection.h"

#include <set>

#include "category/subtree_walk.h"
#include "category_ui/category_state.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_log.h"

namespace category_ui {
namespace {

// The children of N in the current classification only: other trees may use the same numbers.
db::QueryResult 下级类别(const std::string& 编号) {
  const int32_t connection = 当前连接();
  db::Sql sql(connection);
  sql.lit("select * from personmanage_sort where `上级编号`='")
      .q(编号)
      .lit("' and `分类项`='")
      .q(当前分类项())
      .lit("'");
  db::log_statement(connection, 当前员工(), "personmanage_sort", sql.str());
  return db::query(connection, sql.str());
}

// The numbers of the rows, empty ones included, in their order.
std::vector<std::string> 各行编号(db::QueryResult& children) {
  std::vector<std::string> numbers;
  for (uint64_t i = 0; i < children.rows.row_count(); ++i) {
    children.rows.seek(i);
    numbers.push_back(children.rows.text("类别编号"));
  }
  return numbers;
}

// A query of the main table, logged under its name.
db::QueryResult 查主表(const db::Sql& sql) {
  db::log_statement(当前连接(), 当前员工(), 参数().参数_主表名, sql.str());
  return db::query(当前连接(), sql.str());
}

}  // namespace

void 子程序_收集类别(const std::string& 编号) {
  报告("001_043_2001_017");
  db::QueryResult children = 下级类别(编号);
  if (children.outcome == db::Outcome::failed) return;
  std::set<std::string> collected{编号};  // the category itself comes last, and only once
  // Each new child, then its own branch before the next child: the order and the statements
  // of a recursive walk, without its depth of calls.
  category::depth_first(各行编号(children), [&collected](const std::string& number) {
    if (number.empty() || !collected.insert(number).second) return std::vector<std::string>{};
    删除状态().全局_类别编号列表.push_back(number);
    return 子程序_收集下级类别(number);
  });
  删除状态().全局_类别编号列表.push_back(编号);
  子程序_收集关联记录();
}

std::vector<std::string> 子程序_收集下级类别(const std::string& 编号) {
  报告("001_043_2001_022");
  db::QueryResult children = 下级类别(编号);
  if (children.outcome == db::Outcome::failed) return {};
  return 各行编号(children);
}

void 子程序_收集关联记录() {
  报告("001_043_2001_018");
  const auto& p = 参数();
  for (const std::string& number : 删除状态().全局_类别编号列表) {
    db::Sql sql(当前连接());
    sql.lit("select ")
        .qn(p.参数_主表字段1)
        .lit(",`id` from ")
        .qn(p.参数_主表名)
        .lit(" where ")
        .qn(p.参数_主表字段1)
        .lit("='")
        .q(number)
        .lit("'");
    db::QueryResult records = 查主表(sql);
    if (records.outcome != db::Outcome::stored) continue;
    for (uint64_t i = 0; i < records.rows.row_count(); ++i) {
      records.rows.seek(i);
      std::string id = records.rows.text("id");
      if (!id.empty()) 删除状态().全局_关联记录列表.push_back(std::move(id));
    }
  }
}

void 子程序_收集关联值() {
  报告("001_043_2001_021");
  const auto& p = 参数();
  const bool only_id = p.参数_主表字段2 == "id";
  for (const std::string& id : 删除状态().全局_关联记录列表) {
    db::Sql sql(当前连接());
    sql.lit("select ");
    if (!only_id) sql.qn(p.参数_主表字段2).lit(",");
    sql.lit("`id` from ").qn(p.参数_主表名).lit(" where `id`='").q(id).lit("'");
    db::QueryResult record = 查主表(sql);
    if (record.outcome == db::Outcome::failed) continue;
    删除状态().全局_关联值列表.push_back(record.rows.text(p.参数_主表字段2));
  }
}

}  // namespace category_ui
