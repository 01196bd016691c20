/*
 * Tests by id whether a personmanage_sort row is still there, with a plain read or a locking one
 * inside the caller's transaction.
 */
#include "category/category_exists.h"

#include "db/query.h"
#include "db/sql.h"
#include "db/write_transaction.h"
#include "host/brisem.h"

namespace category {

bool 子程序_类别是否存在(int32_t 连接, const std::string& 员工编号, int32_t id) {
  host::trace("001_043_2001_014", 员工编号);
  db::Sql sql(连接);
  sql.lit("select * from personmanage_sort where `id`='").num(id).lit("'");
  return db::query(连接, sql.str()).has_rows();
}

bool 子程序_类别是否存在(db::WriteTransaction& 事务, int32_t 连接, const std::string& 员工编号,
                         int32_t id) {
  host::trace("001_043_2001_014", 员工编号);
  db::Sql sql(连接);
  sql.lit("select `id` from personmanage_sort where `id`='").num(id).lit("' for update");
  // False means no row or a failed read; only the transaction's own outcome tells the two apart.
  return 事务.query(sql.str()).has_rows();
}

}  // namespace category
