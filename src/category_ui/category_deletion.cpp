// Deleting a category from 窗口_类别设置: the collection of the branch and of its records, the
// host's question for a branch without records, and 窗口_删除确认 with its pager for one with
// records. The window's declaration is delete_window.cpp; record ids enter the list's condition
// through record_condition.cpp.
#include "category_ui/category_deletion.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "category/subtree_walk.h"
#include "category/tree_items.h"
#include "category_ui/category_state.h"
#include "category_ui/delete_window.h"
#include "category_ui/record_condition.h"
#include "category_ui/window_themes.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_log.h"
#include "host/korlan.h"
#include "host/pellow.h"
#include "pager/pager_bar.h"
#include "pager/pager_objects.h"
#include "platform/platform.h"
#include "platform/ui/guarded.h"
#include "platform/ui/toolkit.h"
#include "texts/split.h"

namespace category_ui {

// 全局_类别编号列表 := every sub-category of N depth first, then N itself; then the records
// (子程序_收集关联记录). Nothing at all when N's children cannot be read (trace
// "001_043_2001_017").
void 子程序_收集类别(const std::string& 编号, 类别会话& 会话);

// The numbers of N's children in the current classification, in the server's order, empty ones
// included; nothing when they cannot be read (trace "001_043_2001_022"). 子程序_收集类别 walks
// them, each once, so that a cycle of 上级编号 links ends.
std::vector<std::string> 子程序_收集下级类别(const std::string& 编号, 类别会话& 会话);

// 全局_关联记录列表 := the ids of the main-table rows filed under each collected number, in
// list order (trace "001_043_2001_018").
void 子程序_收集关联记录(类别会话& 会话);

// 全局_关联值列表 := 参数_主表字段2 of each collected record, empty or not (trace
// "001_043_2001_021").
void 子程序_收集关联值(类别会话& 会话);

ui::Handlers 窗口_删除确认_处理(类别会话& 会话);

// Captions, the scheme of the list and the window's own pager loaded with the records.
void 窗口_删除确认_创建完毕(ui::Form& 窗口, 类别会话& 会话);
// Related rows, main-table records and categories go in one transaction; on failure nothing
// goes and the window stays open.
void 删除确认_超级按钮_确定_被单击(ui::Form& 窗口, 类别会话& 会话);
// 首页: the list's query again from page 1.
void 删除确认_超级按钮_首页_被单击(ui::Form& 窗口, 类别会话& 会话);

namespace {

// The children of N in the current classification only: other trees may use the same numbers.
db::QueryResult 下级类别(const std::string& 编号, 类别会话& 会话) {
  const int32_t connection = 会话.参数.参数_句柄;
  db::Sql sql(connection);
  sql.lit("select * from personmanage_sort where `上级编号`='")
      .q(编号)
      .lit("' and `分类项`='")
      .q(会话.参数.参数_分类项)
      .lit("'");
  db::log_statement(connection, 会话.参数.参数_员工编号, "personmanage_sort", sql.str());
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
db::QueryResult 查主表(const db::Sql& sql, 类别会话& 会话) {
  db::log_statement(会话.参数.参数_句柄, 会话.参数.参数_员工编号, 会话.参数.参数_主表名, sql.str());
  return db::query(会话.参数.参数_句柄, sql.str());
}

}  // namespace

void 子程序_收集类别(const std::string& 编号, 类别会话& 会话) {
  报告("001_043_2001_017", 会话);
  db::QueryResult children = 下级类别(编号, 会话);
  if (children.outcome == db::Outcome::failed) return;
  std::set<std::string> collected{编号};  // the category itself comes last, and only once
  // Each new child, then its own branch before the next child: the order and the statements
  // of a recursive walk, without its depth of calls.
  category::depth_first(各行编号(children), [&collected, &会话](const std::string& number) {
    if (number.empty() || !collected.insert(number).second) return std::vector<std::string>{};
    会话.删除类别.全局_类别编号列表.push_back(number);
    return 子程序_收集下级类别(number, 会话);
  });
  会话.删除类别.全局_类别编号列表.push_back(编号);
  子程序_收集关联记录(会话);
}

std::vector<std::string> 子程序_收集下级类别(const std::string& 编号, 类别会话& 会话) {
  报告("001_043_2001_022", 会话);
  db::QueryResult children = 下级类别(编号, 会话);
  if (children.outcome == db::Outcome::failed) return {};
  return 各行编号(children);
}

void 子程序_收集关联记录(类别会话& 会话) {
  报告("001_043_2001_018", 会话);
  const auto& p = 会话.参数;
  for (const std::string& number : 会话.删除类别.全局_类别编号列表) {
    db::Sql sql(会话.参数.参数_句柄);
    sql.lit("select ")
        .qn(p.参数_主表字段1)
        .lit(",`id` from ")
        .qn(p.参数_主表名)
        .lit(" where ")
        .qn(p.参数_主表字段1)
        .lit("='")
        .q(number)
        .lit("'");
    db::QueryResult records = 查主表(sql, 会话);
    if (records.outcome != db::Outcome::stored) continue;
    for (uint64_t i = 0; i < records.rows.row_count(); ++i) {
      records.rows.seek(i);
      std::string id = records.rows.text("id");
      if (!id.empty()) 会话.删除类别.全局_关联记录列表.push_back(std::move(id));
    }
  }
}

void 子程序_收集关联值(类别会话& 会话) {
  报告("001_043_2001_021", 会话);
  const auto& p = 会话.参数;
  const bool only_id = p.参数_主表字段2 == "id";
  for (const std::string& id : 会话.删除类别.全局_关联记录列表) {
    db::Sql sql(会话.参数.参数_句柄);
    sql.lit("select ");
    if (!only_id) sql.qn(p.参数_主表字段2).lit(",");
    sql.lit("`id` from ").qn(p.参数_主表名).lit(" where `id`='").q(id).lit("'");
    db::QueryResult record = 查主表(sql, 会话);
    if (record.outcome == db::Outcome::failed) continue;
    会话.删除类别.全局_关联值列表.push_back(record.rows.text(p.参数_主表字段2));
  }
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
  pager.方法_查询(会话.参数.参数_句柄, 会话.删除类别.全局_方案编号, sql.str(), 1,
                  会话.参数.参数_员工编号);
}

// Steps before the categories: related rows table by table and value by value (only with
// related tables), then the main-table records, in the window's transaction; it stops at the
// first failed statement.
void 删除记录(db::WriteTransaction& transaction, 类别会话& 会话) {
  const auto& p = 会话.参数;
  auto& lists = 会话.删除类别;
  const int32_t connection = 会话.参数.参数_句柄;
  if (!p.参数_是否单表) {
    lists.全局_关联值列表.clear();
    子程序_收集关联值(会话);
    for (const std::string& table : texts::拆分(p.参数_关联表名, ',', texts::空项::略去)) {
      for (const std::string& value : lists.全局_关联值列表) {
        db::Sql sql(connection);
        sql.lit("delete from ").qn(table).lit(" where ").qn(p.参数_关联字段1).lit("='").q(value);
        sql.lit("'");
        if (!transaction.execute(sql.str())) return;
      }
    }
  }
  for (const std::string& id : lists.全局_关联记录列表) {
    db::Sql sql(connection);
    sql.lit("delete from ").qn(p.参数_主表名).lit(" where `id`='").q(id).lit("'");
    if (!transaction.execute(sql.str())) return;
  }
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
  platform::send_message(窗口.handle(kRecordList), LVM_DELETEALLITEMS, 0, 0);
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
  删除记录(transaction, 会话);
  // The categories only after every record went; the window's transaction ends as they did.
  const db::Ending categories = transaction.ok() ? 子程序_执行删除类别(会话) : db::Ending::undone;
  db::Ending ending =
      categories == db::Ending::committed ? transaction.finish() : transaction.abandon();
  if (categories == db::Ending::unknown) ending = db::Ending::unknown;
  if (ending == db::Ending::committed) {
    auto& lists = 会话.删除类别;
    lists.全局_关联记录列表.clear();
    lists.全局_类别编号列表.clear();
    lists.全局_关联值列表.clear();
    记录删除结果("00005", p.参数_主表名, 会话);
    if (!p.参数_是否单表) 记录删除结果("00005", p.参数_关联表名, 会话);
    host::外部接口_信息框(会话.参数.参数_句柄, "001_043_00041", "");
    窗口.close();
    return;
  }
  if (ending == db::Ending::unknown) {
    报告删除结果不明(会话);
    return;
  }
  记录删除结果("00006", p.参数_主表名, 会话);
  if (!p.参数_是否单表) 记录删除结果("00006", p.参数_关联表名, 会话);
  host::外部接口_信息框(会话.参数.参数_句柄, "001_043_00042", "");
}

namespace {

constexpr const char* kTable = "personmanage_sort";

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
db::Sql 删除语句(const std::vector<std::string>& numbers, size_t first, size_t end,
                 类别会话& 会话) {
  db::Sql sql(会话.参数.参数_句柄);
  if (end == first + 1) {
    sql.lit("delete from  personmanage_sort  where `类别编号`='").q(numbers[first]);
    sql.lit("' and `分类项`='").q(会话.参数.参数_分类项).lit("'");
    return sql;
  }
  sql.lit("delete t from personmanage_sort as t join (select '").q(numbers[first]);
  sql.lit("' as `n`");
  for (size_t i = first + 1; i < end; ++i) sql.lit(" union all select '").q(numbers[i]).lit("'");
  sql.lit(") as p on t.`类别编号`=p.`n` where t.`分类项`='").q(会话.参数.参数_分类项).lit("'");
  return sql;
}

// The branch as it is now, read again inside the transaction with locks on every row read: a
// category someone added under it since it was collected goes with it, and one still being added
// makes the read wait for it (or fail, and the deletion with it). The collected list orders the
// categories the user was asked about; what the read adds comes before the selected category,
// which stays last.
std::vector<std::string> 锁定类别(db::WriteTransaction& transaction, 类别会话& 会话) {
  std::vector<std::string> numbers = 会话.删除类别.全局_类别编号列表;
  if (numbers.empty()) return numbers;
  const std::string selected = numbers.back();
  const int32_t connection = 会话.参数.参数_句柄;
  const std::optional<category::ChildLists> children = category::read_branch(
      {selected}, category::table_level_reader(
                      connection, kTable, 会话.参数.参数_分类项, true,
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

// The categories go; on success their item leaves the tree.
void 删除并报告(int32_t 树, 类别会话& 会话) {
  switch (子程序_执行删除类别(会话)) {
    case db::Ending::committed:
      category::delete_item(树, category::selected_item(树));
      host::外部接口_信息框(会话.参数.参数_句柄, "001_043_00038", "");
      break;
    case db::Ending::undone:
      host::外部接口_信息框(会话.参数.参数_句柄, "001_043_00039", "");
      break;
    case db::Ending::unknown:
      报告删除结果不明(会话);
      break;
  }
}

}  // namespace

void 报告删除结果不明(类别会话&) {
  platform::message_box("删除时与数据库的连接中断，无法确定哪些已被删除，请刷新后核对。", "错误",
                        MB_OK | MB_ICONERROR);
}

void 记录删除结果(const char* 代码, const std::string& 表名, 类别会话& 会话) {
  host::外部接口_日志报告(会话.参数.参数_句柄, 会话.参数.参数_员工编号, db::kModuleNumber, 代码,
                          表名);
}

void 子程序_删除类别(int32_t id, int32_t 树, 类别会话& 会话) {
  报告("001_043_2001_016", 会话);
  const int32_t connection = 会话.参数.参数_句柄;
  db::Sql sql(connection);
  sql.lit("select * from personmanage_sort where `id`='").num(id).lit("'");
  db::log_statement(connection, 会话.参数.参数_员工编号, kTable, sql.str());
  db::QueryResult row = db::query(connection, sql.str());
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
      删除并报告(树, 会话);
  } else if (records == 0) {
    if (platform::message_box("是否删除该项及其子项", "", MB_YESNO | MB_ICONINFORMATION) == IDYES) {
      删除并报告(树, 会话);
    }
  } else if (会话.参数.参数_是否删除) {
    ui::run_modal(窗口_删除确认(), 窗口_删除确认_处理(会话));
  } else {
    host::外部接口_信息框(connection, "001_043_00040", "");
  }
}

db::Ending 子程序_执行删除类别(类别会话& 会话) {
  报告("001_043_2001_019", 会话);
  const int32_t connection = 会话.参数.参数_句柄;
  db::WriteTransaction transaction(connection, kTable);
  const std::vector<std::string> numbers = 锁定类别(transaction, 会话);
  // The sub-categories a few thousand to a statement, in their order, then the selected category
  // by itself, last. Within the current classification: other trees may use the same numbers.
  for (size_t first = 0; first < numbers.size() && transaction.ok();) {
    const size_t end =
        first + 1 == numbers.size() ? numbers.size() : 一批之末(numbers, first, numbers.size() - 1);
    transaction.execute(删除语句(numbers, first, end, 会话).str());
    first = end;
  }
  const db::Ending ending = transaction.finish();
  // An outcome the module cannot know is not logged as a rollback.
  if (ending != db::Ending::unknown) {
    记录删除结果(ending == db::Ending::committed ? "00005" : "00006", kTable, 会话);
  }
  return ending;
}

}  // namespace category_ui
