#include "category_ui/category_deletion.h"

#include "category/tree_items.h"
#include "category_ui/category_collection.h"
#include "category_ui/category_state.h"
#include "category_ui/delete_handlers.h"
#include "category_ui/delete_window.h"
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
      category::delete_item(树, category::selected_item(树));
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
    if (host::外部接口_信息框(connection, "001_043_00037", "") == host::kAnswerYes) 删除并报告(树);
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
  for (const std::string& number : 删除状态().全局_类别编号列表) {
    // Within the current classification: other trees may use the same numbers.
    db::Sql sql(connection);
    sql.lit("delete from  personmanage_sort  where `类别编号`='")
        .q(number)
        .lit("' and `分类项`='")
        .q(当前分类项())
        .lit("'");
    if (!transaction.execute(sql.str())) break;
  }
  const db::Ending ending = transaction.finish();
  // An outcome the module cannot know is not logged as a rollback.
  if (ending != db::Ending::unknown) {
    记录删除结果(ending == db::Ending::committed ? "00005" : "00006", kTable);
  }
  return ending;
}

}  // namespace category_ui
