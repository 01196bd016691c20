/*
 * Finds the next serial and clashing visible numbers by querying personmanage_sort. Nothing is
 * reserved: a generated number can repeat until a row carrying it is stored.
 */
#include "category_ui/category_number.h"

#include "category_ui/category_state.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_log.h"

namespace category_ui {

std::string 子程序_生成类别编号() {
  报告("001_043_2004_003");
  const int32_t connection = 当前连接();
  db::Sql sql(connection);
  // The tail after the last '_' is compared as a number, so A_10 beats A_9.
  sql.lit(
         " select max( cast( SUBSTRING_INDEX(`类别编号`, '_', -1) as signed)) as '最大值' from "
         "`personmanage_sort` where `分类项`='")
      .q(当前分类项())
      .lit("'");
  db::log_statement(connection, 当前员工(), "personmanage_sort", sql.str());
  db::QueryResult result = db::query(connection, sql.str());
  if (!result.has_rows()) return {};
  const int32_t largest = result.rows.integer(0);
  // max() returns one row even for an empty classification, so that case ends here, not above.
  if (largest == 0) return {};
  // Widened before adding, so 2147483647 gives 2147483648 instead of overflowing.
  return 参数().参数_类别编号 + std::to_string(static_cast<int64_t>(largest) + 1);
}

bool 子程序_修改编号是否重复(const std::string& 分类项, const std::string& 修改编号) {
  const int32_t connection = 当前连接();
  db::Sql sql(connection);
  sql.lit("select * from personmanage_sort where `分类项`='")
      .q(分类项)
      .lit("' and  `修改编号`='")
      .q(修改编号)
      .lit("'");
  return db::子程序_有记录(connection, sql.str());
}

// Leaving out the row itself lets an edit keep its own number.
bool 子程序_修改编号是否被占用(int32_t id, const std::string& 修改编号) {
  const int32_t connection = 当前连接();
  db::Sql sql(connection);
  sql.lit("select * from personmanage_sort where `分类项`='")
      .q(当前分类项())
      .lit("' and  `修改编号`='")
      .q(修改编号)
      .lit("' and `id`<>")
      .num(id)
      .lit("  ");
  return db::子程序_有记录(connection, sql.str());
}

}  // namespace category_ui
