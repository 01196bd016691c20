/*
 * Looks the category up by id on the current connection and reduces the result to whether any row
 * came back.
 */
#include "category_ui/category_exists.h"

#include "category_ui/category_state.h"
#include "db/query.h"
#include "db/sql.h"

namespace category_ui {

bool 子程序_类别是否存在(int32_t id) {
  报告("001_043_2001_014");
  const int32_t connection = 当前连接();
  db::Sql sql(connection);
  sql.lit("select * from personmanage_sort where `id`='").num(id).lit("'");
  return db::query(connection, sql.str()).has_rows();
}

}  // namespace category_ui
