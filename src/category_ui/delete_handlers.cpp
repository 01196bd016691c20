#include "category_ui/delete_handlers.h"

#include <string>
#include <vector>

#include "category_ui/category_collection.h"
#include "category_ui/category_deletion.h"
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
#include "texts/split.h"

namespace category_ui {
namespace {

// "select * from <main table> where <record condition>"; false when no collected id is an
// integer (the list then stays empty).
bool 列表语句(db::Sql& sql) {
  sql.lit("select * from ").qn(参数().参数_主表名).lit(" where ");
  return 子程序_记录条件(sql, 删除状态().全局_关联记录列表);
}

void 查询列表(pager::类_分页& pager) {
  db::Sql sql(当前连接());
  if (!列表语句(sql)) return;
  pager.方法_查询(当前连接(), 删除状态().全局_方案编号, sql.str(), 1, 当前员工());
}

// Steps before the categories: related rows table by table and value by value (only with
// related tables), then the main-table records, in the window's transaction; it stops at the
// first failed statement.
void 删除记录(db::WriteTransaction& transaction) {
  const auto& p = 参数();
  auto& lists = 删除状态();
  const int32_t connection = 当前连接();
  if (!p.参数_是否单表) {
    lists.全局_关联值列表.clear();
    子程序_收集关联值();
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

const ui::Handlers& 窗口_删除确认_处理() {
  static const ui::Handlers handlers = [] {
    const auto plain = [](void (*routine)(ui::Form&)) {
      return ui::guarded([routine](ui::Form& w, const ui::EventArgs&) { routine(w); });
    };
    ui::Handlers h;
    h.on(ui::Event::created, plain(窗口_删除确认_创建完毕));
    h.on("超级按钮_确定", ui::Event::clicked, plain(删除确认_超级按钮_确定_被单击));
    h.on("超级按钮_取消", ui::Event::clicked, ui::guarded([](ui::Form& w, const ui::EventArgs&) {
           w.close();  // nothing is deleted; the lists stay until 窗口_类别设置 closes
         }));
    h.on("超级按钮_首页", ui::Event::clicked, plain(删除确认_超级按钮_首页_被单击));
    pager::接上分页按钮(h, []() -> pager::窗口分页& { return 删除状态().分页; });
    return h;
  }();
  return handlers;
}

void 窗口_删除确认_创建完毕(ui::Form& 窗口) {
  报告("001_043_2006_001");
  const auto& p = 参数();
  auto& lists = 删除状态();
  窗口.set_caption(p.参数_删除窗口标题);
  窗口.set_text("标签_提示", p.参数_删除标签标题);
  platform::send_message(窗口.handle(kRecordList), LVM_DELETEALLITEMS, 0, 0);
  lists.全局_方案编号 = host::外部接口_取默认方案编号(当前连接(), p.参数_框编号, 当前员工());
  // The object of the previous opening goes whether or not this one makes a new one.
  lists.分页.释放();
  if (!lists.全局_方案编号.empty()) {
    db::Sql condition(当前连接());
    子程序_记录条件(condition, lists.全局_关联记录列表);
    lists.全局_记录条件 = condition.str();
    pager::类_分页& pager = lists.分页.新建();
    pager::绑定分页栏(pager, 窗口, kRecordList);
    查询列表(pager);
  }
  子程序_界面色_删除确认(窗口);
}

void 删除确认_超级按钮_首页_被单击(ui::Form&) {
  if (pager::类_分页* pager = 删除状态().分页.get()) 查询列表(*pager);
}

void 删除确认_超级按钮_确定_被单击(ui::Form& 窗口) {
  报告("001_043_2006_003");
  const auto& p = 参数();
  const std::string tables =
      p.参数_是否单表 ? p.参数_主表名 : p.参数_主表名 + "," + p.参数_关联表名;
  db::WriteTransaction transaction(当前连接(), tables);
  删除记录(transaction);
  // The categories only after every record went; the window's transaction ends as they did.
  const db::Ending categories = transaction.ok() ? 子程序_执行删除类别() : db::Ending::undone;
  db::Ending ending =
      categories == db::Ending::committed ? transaction.finish() : transaction.abandon();
  if (categories == db::Ending::unknown) ending = db::Ending::unknown;
  if (ending == db::Ending::committed) {
    auto& lists = 删除状态();
    lists.全局_关联记录列表.clear();
    lists.全局_类别编号列表.clear();
    lists.全局_关联值列表.clear();
    记录删除结果("00005", p.参数_主表名);
    if (!p.参数_是否单表) 记录删除结果("00005", p.参数_关联表名);
    host::外部接口_信息框(当前连接(), "001_043_00041", "");
    窗口.close();
    return;
  }
  if (ending == db::Ending::unknown) {
    报告删除结果不明();
    return;
  }
  记录删除结果("00006", p.参数_主表名);
  if (!p.参数_是否单表) 记录删除结果("00006", p.参数_关联表名);
  host::外部接口_信息框(当前连接(), "001_043_00042", "");
}

}  // namespace category_ui
