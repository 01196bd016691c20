#include "category_ui/category_deletion.h"

#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "category/subtree_walk.h"
#include "category/tree_items.h"
#include "category_ui/category_collection.h"
#include "category_ui/category_state.h"
#include "category_ui/delete_handlers.h"
#include "category_ui/delete_window.h"
#include "category_ui/tree_selection.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_log.h"
#include "host/korlan.h"
#include "platform/platform.h"

namespace category_ui {
namespace {

constexpr const char* kTable = "personmanage_sort";

// The categories go; on success their item leaves the tree.
void 删除并报告(int32_t 树) {
  switch (子程序_执行删除类别()) {
    case db::Ending::committed:
      category::delete_item(树, 选中项(树));
      host::外部接口_信息框(当前连接(), "001_043_00038", "");
      break;
    case db::Ending::undone:
      host::外部接口_信息框(当前连接(), "001_043_00039", "");
      break;
    case db::Ending::unknown:
      报告删除结果不明();
      break;
  }
}

// Where a statement of deletions that starts at `first` ends (before `last` at the latest): the
// numbers of at most 60 KB, which every server takes in one statement.
size_t 一批之末(const std::vector<std::string>& numbers, size_t first, size_t last) {
  size_t size = 0, end = first;
  while (end < last && (end == first || size + 2 * numbers[end].size() + 32 < 60 * 1024)) {
    size += 2 * numbers[end].size() + 32;  // at worst a hex literal, with its separator
    ++end;
  }
  return end;
}

// Deletes the categories numbered numbers[first, end). Several go as a join on a derived table
// of their numbers, which the server looks up by number whatever its statistics say (a long IN
// list on a table with a million rows deleted but not yet purged is read as a full scan).
db::Sql 删除语句(const std::vector<std::string>& numbers, size_t first, size_t end) {
  db::Sql sql(当前连接());
  if (end == first + 1) {
    sql.lit("delete from  personmanage_sort  where `类别编号`='").q(numbers[first]);
    sql.lit("' and `分类项`='").q(当前分类项()).lit("'");
    return sql;
  }
  sql.lit("delete t from personmanage_sort as t join (select '").q(numbers[first]);
  sql.lit("' as `n`");
  for (size_t i = first + 1; i < end; ++i) sql.lit(" union all select '").q(numbers[i]).lit("'");
  sql.lit(") as p on t.`类别编号`=p.`n` where t.`分类项`='").q(当前分类项()).lit("'");
  return sql;
}

// The branch as it is now, read again inside the transaction with locks on every row read: a
// category someone added under it since it was collected goes with it, and one still being added
// makes the read wait for it (or fail, and the deletion with it). The collected list orders the
// categories the user was asked about; what the read adds comes before the selected category,
// which stays last.
std::vector<std::string> 锁定类别(db::WriteTransaction& transaction) {
  std::vector<std::string> numbers = 删除状态().全局_类别编号列表;
  if (numbers.empty()) return numbers;
  const std::string selected = numbers.back();
  const int32_t connection = 当前连接();
  const std::optional<category::ChildLists> children = category::read_branch(
      {selected}, category::table_level_reader(
                      connection, kTable, 当前分类项(), true,
                      [&transaction](std::string_view sql) { return transaction.query(sql); }));
  if (!children) return {};  // the transaction has failed: nothing is deleted
  numbers.pop_back();
  const std::unordered_set<std::string> collected(numbers.begin(), numbers.end());
  for (std::string& number : category::pre_order(selected, *children)) {
    if (collected.count(number) == 0) numbers.push_back(std::move(number));
  }
  numbers.push_back(selected);
  return numbers;
}

}  // namespace

void 报告删除结果不明() {
  platform::message_box("删除时与数据库的连接中断，无法确定哪些已被删除，请刷新后核对。", "错误",
                        MB_OK | MB_ICONERROR);
}

void 记录删除结果(const char* 代码, const std::string& 表名) {
  host::外部接口_日志报告(当前连接(), 当前员工(), db::kModuleNumber, 代码, 表名);
}

void 子程序_删除类别(int32_t id, int32_t 树) {
  报告("001_043_2001_016");
  const int32_t connection = 当前连接();
  db::Sql sql(connection);
  sql.lit("select * from personmanage_sort where `id`='").num(id).lit("'");
  db::log_statement(connection, 当前员工(), kTable, sql.str());
  db::QueryResult row = db::query(connection, sql.str());
  if (row.outcome == db::Outcome::failed) return;
  const std::string number = row.rows.text("类别编号");
  if (number.empty()) {
    host::外部接口_信息框(connection, "001_043_00036", "");
    return;
  }
  auto& lists = 删除状态();
  lists.全局_类别编号列表.clear();
  lists.全局_关联记录列表.clear();
  子程序_收集类别(number);

  const size_t categories = lists.全局_类别编号列表.size();
  const size_t records = lists.全局_关联记录列表.size();
  if (categories == 0) return;  // its children could not be read: nothing was collected
  if (records == 0 && categories == 1) {
    if (host::外部接口_信息框(connection, "001_043_00037", "") == 5) 删除并报告(树);
  } else if (records == 0) {
    if (platform::message_box("是否删除该项及其子项", "", MB_YESNO | MB_ICONINFORMATION) == IDYES) {
      删除并报告(树);
    }
  } else if (参数().参数_是否删除) {
    ui::run_modal(窗口_删除确认(), 窗口_删除确认_处理());
  } else {
    host::外部接口_信息框(connection, "001_043_00040", "");
  }
}

db::Ending 子程序_执行删除类别() {
  报告("001_043_2001_019");
  const int32_t connection = 当前连接();
  db::WriteTransaction transaction(connection, kTable);
  const std::vector<std::string> numbers = 锁定类别(transaction);
  // The sub-categories a few thousand to a statement, in their order, then the selected category
  // by itself, last. Within the current classification: other trees may use the same numbers.
  for (size_t first = 0; first < numbers.size() && transaction.ok();) {
    const size_t end =
        first + 1 == numbers.size() ? numbers.size() : 一批之末(numbers, first, numbers.size() - 1);
    transaction.execute(删除语句(numbers, first, end).str());
    first = end;
  }
  const db::Ending ending = transaction.finish();
  // An outcome the module cannot know is not logged as a rollback.
  if (ending != db::Ending::unknown) {
    记录删除结果(ending == db::Ending::committed ? "00005" : "00006", kTable);
  }
  return ending;
}

}  // namespace category_ui
