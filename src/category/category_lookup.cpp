#include "category/category_lookup.h"

#include "db/named_lock.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/write_transaction.h"
#include "host/korlan.h"
#include "state/module_state.h"

namespace category {
namespace {

// Refuses a call with the host's message for code. The message goes to the module's current
// connection, not to the one passed, which may be the very argument that is missing.
int32_t refused(const char* code, int32_t result) {
  host::外部接口_信息框(module_state::当前连接(), code, "");
  return result;
}

constexpr unsigned int kDeadlock = 1213;
// Longer than any add takes; past it the add goes on as if no other host were adding.
constexpr int kTurnSeconds = 10;

enum class TopAdd { added, exists, failed, deadlock };

// The test and the insert in one transaction. The locking read of the classification's rows
// makes a second host's add of the same new classification wait for this one and then find its
// row; under REPEATABLE READ it also locks the empty range where the rows would go, so two adds
// that both found nothing deadlock and the server fails one of them instead of taking both.
TopAdd add_top(int32_t C, const std::string& N, const std::string& name, const std::string& remark,
               const std::string& F) {
  db::WriteTransaction transaction(C, "personmanage_sort");
  db::Sql test(C);
  test.lit("select `id` from personmanage_sort where `分类项`='").q(F).lit("' limit 1 for update");
  if (transaction.query(test.str()).has_rows()) {
    transaction.abandon();
    return TopAdd::exists;
  }
  db::Sql sql(C);
  sql.lit(
         "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`类别备注`,`分类项`,"
         "`修改编号`) values ('")
      .q(N)
      .lit("','")
      .q(name)
      .lit("','0','")
      .q(remark)
      .lit("','")
      .q(F)
      .lit("','")
      .q(N)
      .lit("') ");
  transaction.execute(sql.str());
  const bool deadlock = db::client_error_number(C) == kDeadlock;
  if (transaction.finish() == db::Ending::committed) return TopAdd::added;
  return deadlock || db::client_error_number(C) == kDeadlock ? TopAdd::deadlock : TopAdd::failed;
}

}  // namespace

int32_t 外部接口_是否有分类项(int32_t 参数_句柄, const std::string& 参数_分类项) {
  if (参数_句柄 == 0) return refused("001_043_00001", 3);
  if (参数_分类项.empty()) return refused("001_043_00004", 3);
  // One row answers the question; the rest of the classification need not travel.
  db::Sql sql(参数_句柄);
  sql.lit("select `分类项` from `personmanage_sort` where `分类项`='").q(参数_分类项);
  sql.lit("' limit 1");
  const db::QueryResult found = db::query(参数_句柄, sql.str());
  if (found.outcome == db::Outcome::failed) return 3;
  return found.has_rows() ? 2 : 1;
}

int32_t 外部接口_添加父分类(int32_t 参数_句柄, const std::string& 参数_类别编号,
                            const std::string& 参数_类别名称, const std::string& 参数_类别备注,
                            const std::string& 参数_分类项, int32_t /*参数_图标索引*/) {
  // The new row takes the column's default icon; the category edit dialog sets icons.
  if (参数_句柄 == 0) return refused("001_043_00001", 2);
  if (参数_类别编号.empty()) return refused("001_043_00002", 2);
  if (参数_类别名称.empty()) return refused("001_043_00003", 2);
  if (参数_分类项.empty()) return refused("001_043_00004", 2);

  const int32_t exists = 外部接口_是否有分类项(参数_句柄, 参数_分类项);
  if (exists == 2) return 3;
  if (exists == 3) return 2;

  // Two hosts adding a classification's first row take turns: under READ COMMITTED the locking
  // read below finds no row to lock and both would insert.
  const db::NamedLock turn(参数_句柄, "first category of " + 参数_分类项, kTurnSeconds);
  // The server undid the loser of two adds at once: once more, now finding the winner's row.
  for (int attempt = 0; attempt < 2; ++attempt) {
    switch (add_top(参数_句柄, 参数_类别编号, 参数_类别名称, 参数_类别备注, 参数_分类项)) {
      case TopAdd::added:
        return 1;
      case TopAdd::exists:
        return 3;
      case TopAdd::failed:
        return 2;
      case TopAdd::deadlock:
        break;
    }
  }
  return 2;
}

}  // namespace category
