// Deleting a category from 窗口_类别设置: the collection of the branch and of its records, the
// host's question for a branch without records, and 窗口_删除确认 with its pager for one with
// records. The window's declaration is delete_window.cpp; record ids enter the list's condition
// through record_condition.cpp.
#include "category_ui/category_deletion.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "category/subtree_walk.h"
#include "category/tree_items.h"
#include "category_ui/category_state.h"
#include "category_ui/delete_window.h"
#include "category_ui/record_condition.h"
#include "category_ui/window_themes.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_batches.h"
#include "db/statement_log.h"
#include "host/korlan.h"
#include "host/pellow.h"
#include "lists/list_items.h"
#include "pager/pager_bar.h"
#include "pager/pager_objects.h"
#include "platform/platform.h"
#include "platform/ui/guarded.h"
#include "platform/ui/toolkit.h"
#include "texts/split.h"

namespace category_ui {

// 全局_类别编号列表 := every sub-category of N depth first, then N itself; then the records
// (子程序_收集关联记录). Nothing at all when the branch cannot be read (trace "001_043_2001_017";
// each level below N's children reports "001_043_2001_022", the walk that reads it).
void 子程序_收集类别(const std::string& 编号, 类别会话& 会话);

// The ids of the main-table rows filed under each number, in list order, read for many numbers
// at once (trace "001_043_2001_018"): what 全局_关联记录列表 holds.
std::vector<std::string> 子程序_收集关联记录(const 类别设置参数& 参数,
                                             const std::vector<std::string>& 编号列表);

// 参数_主表字段2 of each record that is still there, empty or not (trace "001_043_2001_021"):
// what 全局_关联值列表 holds.
std::vector<std::string> 子程序_收集关联值(const 类别设置参数& 参数,
                                           const std::vector<std::string>& 记录列表);

ui::Handlers 窗口_删除确认_处理(类别会话& 会话);

// Captions, the scheme of the list and the window's own pager loaded with the records.
void 窗口_删除确认_创建完毕(ui::Form& 窗口, 类别会话& 会话);
// Related rows, main-table records and categories go in one transaction; on failure nothing
// goes and the window stays open.
void 删除确认_超级按钮_确定_被单击(ui::Form& 窗口, 类别会话& 会话);
// 首页: the list's query again from page 1.
void 删除确认_超级按钮_首页_被单击(ui::Form& 窗口, 类别会话& 会话);

namespace {

constexpr const char* kTable = "personmanage_sort";

// The part of the session the deletion of categories works on.
类别范围 删除范围(const 类别会话& 会话) {
  return {会话.参数.参数_句柄, 会话.参数.参数_员工编号, 会话.参数.参数_分类项};
}

// What the host adds to the list's statement when it pages and counts it, kept free of the limit.
constexpr size_t kHostSpare = 1024;

// Sends the statements for the values, as many values to a statement as the server's packet
// limit allows (db::send_in_batches), on the connection or through `run`. False when a statement
// failed, or could not be made small enough to send.
bool 分批发送(int32_t connection, const std::vector<std::string>& values, const db::BuildFn& build,
              const db::SendFn& send, const db::Runner& run) {
  return db::send_in_batches(connection, values, db::kValueTableRow, build, send, run) ==
         db::Batched::sent;
}

// " in ('a','b',…)" for values[first, end), or "='a'" for one.
void 值表(db::Sql& sql, const std::vector<std::string>& values, size_t first, size_t end) {
  if (end == first + 1) {
    sql.lit("='").q(values[first]).lit("'");
    return;
  }
  sql.lit(" in (");
  db::value_list(sql, values, first, end);
  sql.lit(")");
}

// A query of the main table, logged under its name.
db::QueryResult 查主表(const std::string& statement, const 类别设置参数& p) {
  return db::logged_query(p.参数_句柄, p.参数_员工编号, p.参数_主表名, statement);
}

// The branch below N in the current classification (other trees may use the same numbers): in
// one statement where the walker has a linear one for this table and server, else a whole level
// to a statement; each statement logged as it is sent. The first is the collection's own, each
// further one reports as 子程序_收集下级类别. nullopt when a read failed.
std::optional<category::ChildLists> 读分支(const std::string& 编号, const 类别范围& 范围) {
  const int32_t connection = 范围.连接;
  bool first = true;
  const category::QueryRunner run = [&](std::string_view statement) {
    if (statement.starts_with("select @@")) return db::query(connection, statement);  // no level
    if (!first) host::trace("001_043_2001_022", 范围.员工编号);
    first = false;
    return db::logged_query(connection, 范围.员工编号, kTable, std::string(statement));
  };
  const std::string& F = 范围.分类项;
  if (std::optional<category::ChildLists> at_once =
          category::read_branch_at_once(connection, kTable, F, {编号}, run)) {
    return at_once;
  }
  return category::read_branch({编号},
                               category::table_level_reader(connection, kTable, F, false, run));
}

}  // namespace

void 子程序_收集类别(const std::string& 编号, 类别会话& 会话) {
  报告("001_043_2001_017", 会话);
  const std::optional<category::ChildLists> children = 读分支(编号, 删除范围(会话));
  if (!children) return;
  // Each child directly followed by its own branch, each number once (a cycle of 上级编号 links
  // ends), the category itself last.
  auto& numbers = 会话.删除类别.全局_类别编号列表;
  numbers = category::pre_order(编号, *children);
  numbers.push_back(编号);
  会话.删除类别.全局_关联记录列表 = 子程序_收集关联记录(会话.参数, numbers);
}

std::vector<std::string> 子程序_收集关联记录(const 类别设置参数& p,
                                             const std::vector<std::string>& numbers) {
  host::trace("001_043_2001_018", p.参数_员工编号);
  std::vector<std::string> ids;
  // Many numbers to a statement, each row with the position of the number it matched (the
  // comparison stays the server's); a failed statement skips its numbers.
  分批发送(
      p.参数_句柄, numbers,
      [&](db::Sql& sql, size_t first, size_t end) {
        if (end == first + 1) {
          sql.lit("select ").qn(p.参数_主表字段1).lit(",`id` from ").qn(p.参数_主表名);
          sql.lit(" where ").qn(p.参数_主表字段1);
          值表(sql, numbers, first, end);
          return;
        }
        sql.lit("select p.`k`,t.`id` from ");
        db::value_table(sql, numbers, first, end);
        sql.lit(" as p join ").qn(p.参数_主表名).lit(" as t on t.").qn(p.参数_主表字段1);
        sql.lit("=p.`n`");
      },
      [&](const std::string& statement, size_t first, size_t end) {
        db::QueryResult records = 查主表(statement, p);
        if (records.outcome != db::Outcome::stored) return true;
        // Grouped by number in list order; within a number, in the order the server sent them.
        std::vector<std::pair<int64_t, std::string>> found;
        for (records.rows.first(); records.rows.at_row(); records.rows.next()) {
          std::string id = records.rows.text("id");
          if (id.empty()) continue;
          found.emplace_back(end == first + 1 ? 0 : records.rows.integer(0), std::move(id));
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [k, id] : found) ids.push_back(std::move(id));
        return true;
      },
      db::runner_of(p.参数_句柄));
  return ids;
}

std::vector<std::string> 子程序_收集关联值(const 类别设置参数& p,
                                           const std::vector<std::string>& ids) {
  host::trace("001_043_2001_021", p.参数_员工编号);
  const bool only_id = p.参数_主表字段2 == "id";
  std::vector<std::string> values;
  分批发送(
      p.参数_句柄, ids,
      [&](db::Sql& sql, size_t first, size_t end) {
        sql.lit("select ");
        if (!only_id) sql.qn(p.参数_主表字段2).lit(",");
        sql.lit("`id` from ").qn(p.参数_主表名).lit(" where `id`");
        值表(sql, ids, first, end);
      },
      [&](const std::string& statement, size_t first, size_t end) {
        db::QueryResult records = 查主表(statement, p);
        if (records.outcome == db::Outcome::failed) return true;
        // Each record's value, empty or not, in the order of the records; a record no longer
        // there has none.
        std::unordered_map<std::string, std::string> value_of;
        for (records.rows.first(); records.rows.at_row(); records.rows.next()) {
          value_of.emplace(records.rows.text("id"), records.rows.text(p.参数_主表字段2));
        }
        for (size_t i = first; i < end; ++i) {
          const auto found = value_of.find(ids[i]);
          if (found != value_of.end()) values.push_back(found->second);
        }
        return true;
      },
      db::runner_of(p.参数_句柄));
  return values;
}

namespace {

// "select * from <main table> where <record condition>"; false when no collected id is an
// integer (the list then stays empty).
bool 列表语句(db::Sql& sql, 类别会话& 会话) {
  sql.lit("select * from ").qn(会话.参数.参数_主表名).lit(" where ");
  return 子程序_记录条件(sql, 会话.删除类别.全局_关联记录列表);
}

void 查询列表(pager::类_分页& pager, 类别会话& 会话) {
  db::Sql sql(会话.参数.参数_句柄);
  if (!列表语句(sql, 会话)) return;
  // The host sends the statement as it is: one the server would refuse (and drop the session
  // for) is not handed over. 确定 still deletes what was collected.
  const size_t size = sql.str().size() + kHostSpare;
  if (size > db::statement_limit(会话.参数.参数_句柄, size, db::runner_of(会话.参数.参数_句柄))) {
    platform::message_box("要删除的记录太多，无法在列表中一一列出；确定仍将删除全部记录。",
                          "警告信息", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  pager.方法_查询(会话.参数.参数_句柄, 会话.删除类别.全局_方案编号, sql.str(), 1,
                  会话.参数.参数_员工编号);
}

// Deletes the rows of the table whose column holds one of the values, many values to a
// statement; false at the first failed statement.
bool 按值删除(db::WriteTransaction& transaction, const std::string& table,
              const std::string& column, const std::vector<std::string>& values, 类别会话& 会话) {
  return 分批发送(
      会话.参数.参数_句柄, values,
      [&](db::Sql& sql, size_t first, size_t end) {
        sql.lit("delete from ").qn(table).lit(" where ").qn(column);
        值表(sql, values, first, end);
      },
      [&](const std::string& statement, size_t, size_t) { return transaction.execute(statement); },
      [&](std::string_view sql) { return transaction.query(sql); });
}

// Steps before the categories: related rows table by table (only with related tables), then the
// main-table records, in the window's transaction; it stops at the first failed statement (false,
// also for a statement too large to send).
bool 删除记录(db::WriteTransaction& transaction, 类别会话& 会话) {
  const auto& p = 会话.参数;
  auto& lists = 会话.删除类别;
  if (!p.参数_是否单表) {
    lists.全局_关联值列表 = 子程序_收集关联值(p, lists.全局_关联记录列表);
    // Each value once: the statement's result is the same.
    std::vector<std::string> values;
    std::unordered_set<std::string> seen;
    for (const std::string& value : lists.全局_关联值列表) {
      if (seen.insert(value).second) values.push_back(value);
    }
    for (const std::string& table : texts::拆分(p.参数_关联表名, ',', texts::空项::略去)) {
      if (!values.empty() && !按值删除(transaction, table, p.参数_关联字段1, values, 会话)) {
        return false;
      }
    }
  }
  return lists.全局_关联记录列表.empty() ||
         按值删除(transaction, p.参数_主表名, "id", lists.全局_关联记录列表, 会话);
}

}  // namespace

ui::Handlers 窗口_删除确认_处理(类别会话& 会话) {
  ui::Handlers h;
  h.on(ui::Event::created, ui::bound(窗口_删除确认_创建完毕, 会话));
  h.on("超级按钮_确定", ui::Event::clicked, ui::bound(删除确认_超级按钮_确定_被单击, 会话));
  h.on("超级按钮_取消", ui::Event::clicked, ui::guarded([](ui::Form& w, const ui::EventArgs&) {
         w.close();  // nothing is deleted; the lists stay until 窗口_类别设置 closes
       }));
  h.on("超级按钮_首页", ui::Event::clicked, ui::bound(删除确认_超级按钮_首页_被单击, 会话));
  pager::接上分页按钮(h, [&会话]() -> pager::窗口分页& { return 会话.删除类别.分页; });
  return h;
}

void 窗口_删除确认_创建完毕(ui::Form& 窗口, 类别会话& 会话) {
  报告("001_043_2006_001", 会话);
  const auto& p = 会话.参数;
  auto& lists = 会话.删除类别;
  窗口.set_caption(p.参数_删除窗口标题);
  窗口.set_text("标签_提示", p.参数_删除标签标题);
  lists::remove_all(窗口.handle(kRecordList));
  lists.全局_方案编号 =
      host::外部接口_取默认方案编号(会话.参数.参数_句柄, p.参数_框编号, 会话.参数.参数_员工编号);
  // The object of the previous opening goes whether or not this one makes a new one.
  lists.分页.释放();
  if (!lists.全局_方案编号.empty()) {
    db::Sql condition(会话.参数.参数_句柄);
    子程序_记录条件(condition, lists.全局_关联记录列表);
    lists.全局_记录条件 = condition.str();
    pager::类_分页& pager = lists.分页.新建();
    pager::绑定分页栏(pager, 窗口, kRecordList);
    查询列表(pager, 会话);
  }
  子程序_界面色_删除确认(窗口, 会话);
}

void 删除确认_超级按钮_首页_被单击(ui::Form&, 类别会话& 会话) {
  if (pager::类_分页* pager = 会话.删除类别.分页.get()) 查询列表(*pager, 会话);
}

void 删除确认_超级按钮_确定_被单击(ui::Form& 窗口, 类别会话& 会话) {
  报告("001_043_2006_003", 会话);
  const auto& p = 会话.参数;
  const std::string tables =
      p.参数_是否单表 ? p.参数_主表名 : p.参数_主表名 + "," + p.参数_关联表名;
  db::WriteTransaction transaction(会话.参数.参数_句柄, tables);
  const bool records = 删除记录(transaction, 会话);
  // The categories only after every record went; the window's transaction ends as they did.
  const db::Ending categories =
      records && transaction.ok()
          ? 子程序_执行删除类别(删除范围(会话), 会话.删除类别.全局_类别编号列表)
          : db::Ending::undone;
  db::Ending ending =
      categories == db::Ending::committed ? transaction.finish() : transaction.abandon();
  if (categories == db::Ending::unknown) ending = db::Ending::unknown;
  if (ending == db::Ending::committed) {
    auto& lists = 会话.删除类别;
    lists.全局_关联记录列表.clear();
    lists.全局_类别编号列表.clear();
    lists.全局_关联值列表.clear();
    记录删除结果("00005", p.参数_主表名, p.参数_句柄, p.参数_员工编号);
    if (!p.参数_是否单表) 记录删除结果("00005", p.参数_关联表名, p.参数_句柄, p.参数_员工编号);
    host::外部接口_信息框(会话.参数.参数_句柄, "001_043_00041", "");
    窗口.close();
    return;
  }
  if (ending == db::Ending::unknown) {
    报告删除结果不明();
    return;
  }
  记录删除结果("00006", p.参数_主表名, p.参数_句柄, p.参数_员工编号);
  if (!p.参数_是否单表) 记录删除结果("00006", p.参数_关联表名, p.参数_句柄, p.参数_员工编号);
  host::外部接口_信息框(会话.参数.参数_句柄, "001_043_00042", "");
}

namespace {

// Deletes the categories numbered numbers[first, end). Several go as a join on a derived table
// of their numbers, which the server looks up by number whatever its statistics say (a long IN
// list on a table with a million rows deleted but not yet purged is read as a full scan).
db::Sql 删除语句(const std::vector<std::string>& numbers, size_t first, size_t end,
                 const 类别范围& 范围) {
  db::Sql sql(范围.连接);
  if (end == first + 1) {
    sql.lit("delete from  personmanage_sort  where `类别编号`='").q(numbers[first]);
    sql.lit("' and `分类项`='").q(范围.分类项).lit("'");
    return sql;
  }
  sql.lit("delete t from personmanage_sort as t join ");
  db::value_table(sql, numbers, first, end);
  sql.lit(" as p on t.`类别编号`=p.`n` where t.`分类项`='").q(范围.分类项).lit("'");
  return sql;
}

// Locks the rows of the categories with these numbers as an add reads its parent: by number
// and classification, for update. The add's shared-lock read of its parent then waits for the
// deletion whatever the table's indexes make the server lock for it (an index entry, or the row),
// and an add that got there first has committed before this returns. False when a statement
// failed (the transaction has failed).
bool 锁定编号(db::WriteTransaction& transaction, const std::vector<std::string>& numbers,
              const 类别范围& 范围) {
  return 分批发送(
      范围.连接, numbers,
      [&](db::Sql& sql, size_t first, size_t end) {
        sql.lit("select `id` from personmanage_sort where `分类项`='").q(范围.分类项);
        sql.lit("' and `类别编号`");
        值表(sql, numbers, first, end);
        sql.lit(" for update");
      },
      [&](const std::string& statement, size_t, size_t) {
        return transaction.query(statement).outcome == db::Outcome::stored;
      },
      [&](std::string_view sql) { return transaction.query(sql); });
}

// The branch as it is now, read again inside the transaction. The collected categories are
// locked first as an add would read them (so no add under them can start, and one that started
// has committed), then the children of all of them are read at once, with locks; a child that was
// not locked yet (added since the collection) is locked in turn and its own children read, until
// every category read was locked before its children were. A category added under the branch
// before the deletion began goes with it. The collected list orders the categories the user was
// asked about; what the read adds comes before the selected category, which stays last. Empty when
// a read failed: the transaction has failed, and nothing is deleted.
std::vector<std::string> 锁定类别(db::WriteTransaction& transaction, const 类别范围& 范围,
                                  std::vector<std::string> numbers) {
  if (numbers.empty()) return numbers;
  const std::string selected = numbers.back();
  const category::LevelReader read_children = category::table_level_reader(
      范围.连接, kTable, 范围.分类项, true,
      [&transaction](std::string_view sql) { return transaction.query(sql); });
  // The walk reads each number's children once: first those of every collected category, then
  // of each category the reads add, each level locked before its children are read.
  const std::optional<category::ChildLists> children =
      category::read_branch(numbers,
                            [&](const std::vector<std::string>& level)
                                -> std::optional<std::vector<std::vector<std::string>>> {
                              if (!锁定编号(transaction, level, 范围)) return std::nullopt;
                              return read_children(level);
                            });
  if (!children) return {};
  std::vector<std::string> found = category::pre_order(selected, *children);
  numbers.pop_back();
  const std::unordered_set<std::string> collected(numbers.begin(), numbers.end());
  for (std::string& number : found) {
    if (collected.count(number) == 0) numbers.push_back(std::move(number));
  }
  numbers.push_back(selected);
  return numbers;
}

// The categories go; on success their item leaves the tree.
void 删除并报告(int32_t 树, const 类别范围& 范围, const std::vector<std::string>& 编号列表) {
  switch (子程序_执行删除类别(范围, 编号列表)) {
    case db::Ending::committed:
      category::delete_item(树, category::selected_item(树));
      host::外部接口_信息框(范围.连接, "001_043_00038", "");
      break;
    case db::Ending::undone:
      host::外部接口_信息框(范围.连接, "001_043_00039", "");
      break;
    case db::Ending::unknown:
      报告删除结果不明();
      break;
  }
}

}  // namespace

void 报告删除结果不明() {
  platform::message_box("删除时与数据库的连接中断，无法确定哪些已被删除，请刷新后核对。", "错误",
                        MB_OK | MB_ICONERROR);
}

void 记录删除结果(const char* 代码, const std::string& 表名, int32_t 连接,
                  const std::string& 员工编号) {
  host::外部接口_日志报告(连接, 员工编号, db::kModuleNumber, 代码, 表名);
}

void 子程序_删除类别(int32_t id, int32_t 树, 类别会话& 会话) {
  报告("001_043_2001_016", 会话);
  const int32_t connection = 会话.参数.参数_句柄;
  db::Sql sql(connection);
  sql.lit("select * from personmanage_sort where `id`='").num(id).lit("'");
  db::QueryResult row = db::logged_query(connection, 会话.参数.参数_员工编号, kTable, sql.str());
  if (row.outcome == db::Outcome::failed) return;
  const std::string number = row.rows.text("类别编号");
  if (number.empty()) {
    host::外部接口_信息框(connection, "001_043_00036", "");
    return;
  }
  auto& lists = 会话.删除类别;
  lists.全局_类别编号列表.clear();
  lists.全局_关联记录列表.clear();
  子程序_收集类别(number, 会话);

  const size_t categories = lists.全局_类别编号列表.size();
  const size_t records = lists.全局_关联记录列表.size();
  if (categories == 0) return;  // its children could not be read: nothing was collected
  if (records == 0 && categories == 1) {
    if (host::外部接口_信息框(connection, "001_043_00037", "") == host::kAnswerYes)
      删除并报告(树, 删除范围(会话), lists.全局_类别编号列表);
  } else if (records == 0) {
    if (platform::message_box("是否删除该项及其子项", "", MB_YESNO | MB_ICONINFORMATION) == IDYES) {
      删除并报告(树, 删除范围(会话), lists.全局_类别编号列表);
    }
  } else if (会话.参数.参数_是否删除) {
    ui::run_modal(窗口_删除确认(), 窗口_删除确认_处理(会话));
  } else {
    host::外部接口_信息框(connection, "001_043_00040", "");
  }
}

db::Ending 子程序_执行删除类别(const 类别范围& 范围, const std::vector<std::string>& 编号列表) {
  host::trace("001_043_2001_019", 范围.员工编号);
  const int32_t connection = 范围.连接;
  db::WriteTransaction transaction(connection, kTable);
  std::vector<std::string> numbers = 锁定类别(transaction, 范围, 编号列表);
  // A statement too large to send leaves the transaction as it was: it must not commit.
  bool refused = numbers.empty() && !编号列表.empty();
  // The sub-categories as many to a statement as the server takes, in their order, then the
  // selected category by itself, last. Within the current classification: other trees may use
  // the same numbers.
  if (!numbers.empty()) {
    const std::string selected = std::move(numbers.back());
    numbers.pop_back();
    const bool all = 分批发送(
        connection, numbers,
        [&](db::Sql& sql, size_t first, size_t end) { sql = 删除语句(numbers, first, end, 范围); },
        [&](const std::string& statement, size_t, size_t) {
          return transaction.execute(statement);
        },
        [&](std::string_view sql) { return transaction.query(sql); });
    if (!all) refused = true;
    transaction.execute(删除语句({selected}, 0, 1, 范围).str());
  }
  const db::Ending ending = refused ? transaction.abandon() : transaction.finish();
  // An outcome the module cannot know is not logged as a rollback.
  if (ending != db::Ending::unknown) {
    记录删除结果(ending == db::Ending::committed ? "00005" : "00006", kTable, connection,
                 范围.员工编号);
  }
  return ending;
}

}  // namespace category_ui
