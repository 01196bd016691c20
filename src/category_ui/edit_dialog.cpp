// 窗口_类别编辑, the dialog 新建 and 修改 of 窗口_类别设置 open: its creation from the selected
// row (or its parent), the icon chooser, the category's two numbers and 确定 (the checks, then
// the insert or the update in one write transaction on personmanage_sort; the dialog stays
// open either way). The window's declaration is edit_window.cpp.
#include "category_ui/edit_dialog.h"

#include <cstdint>
#include <string>

#include "category/category_exists.h"
#include "category_ui/category_state.h"
#include "category_ui/edit_window.h"
#include "category_ui/window_themes.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_log.h"
#include "db/write_transaction.h"
#include "host/image_group.h"
#include "host/korlan.h"
#include "host/tinsa.h"
#include "lists/list_items.h"
#include "platform/platform.h"
#include "platform/ui/guarded.h"

namespace category_ui {

// Prefix + (largest numeric tail of any 类别编号 of the current classification + 1); empty
// when the statement fails or the largest tail is 0 or none (trace "001_043_2004_003").
std::string 子程序_生成类别编号(类别会话& 会话);

// True when any row of the classification shows this visible number, and when the test fails.
bool 子程序_修改编号是否重复(const std::string& 分类项, const std::string& 修改编号,
                             类别会话& 会话);

// The same test against rows other than id, for the text of 编辑框_修改编号.
bool 子程序_修改编号是否被占用(int32_t id, const std::string& 修改编号, 类别会话& 会话);

namespace {

// The icon chooser's rows: one per picture of the group, captioned by its index.
void 图标列表_加入(int32_t list, int32_t 图片数) {
  // A report list shows its rows only in columns: one column for the captions.
  if (!lists::has_column(list)) lists::add_column(list, 200);
  for (int32_t k = 0; k < 图片数; ++k) lists::add_row(list, k, std::to_string(k), k);
}

// Add mode: the parent row into 全局_类别记录; false when it cannot be read.
bool 读父类别(ui::Form& 窗口, 类别会话& 会话) {
  const int32_t connection = 会话.参数.参数_句柄;
  db::Sql sql(connection);
  sql.lit("select `类别名称`,`修改编号`,`类别编号` from personmanage_sort where `id`='")
      .num(会话.全局_父类别id)
      .lit("'");
  db::QueryResult parent = db::query(connection, sql.str());
  if (!parent.has_rows()) return false;
  auto& record = 会话.全局_类别记录;
  record = {};
  record.类别名称 = parent.rows.text("类别名称");
  record.修改编号 = parent.rows.text("修改编号");
  record.类别编号 = parent.rows.text("类别编号");
  窗口.set_text("编辑框_说明",
                "父类别编号为：“" + record.修改编号 + "” 父项名为：“" + record.类别名称 + "”");
  窗口.set_caption("添加类别");
  窗口.set_text("超级按钮_确定", "添加类别");
  窗口.focus("编辑框_修改编号");
  return true;
}

// Modify mode: the row into 全局_类别记录 and the fields; false when it cannot be read.
bool 读类别(ui::Form& 窗口, 类别会话& 会话) {
  const int32_t connection = 会话.参数.参数_句柄;
  db::Sql sql(connection);
  sql.lit("select * from personmanage_sort where `id`='").num(会话.全局_类别id).lit("'");
  db::QueryResult row = db::query(connection, sql.str());
  if (!row.has_rows()) return false;
  auto& record = 会话.全局_类别记录;
  record = {};
  record.类别名称 = row.rows.text("类别名称");
  record.类别备注 = row.rows.text("类别备注");
  record.修改编号 = row.rows.text("修改编号");
  record.图标索引 = row.rows.integer("图标索引");
  窗口.set_caption("修改类别");
  窗口.set_text("超级按钮_确定", "修改类别");
  窗口.focus("编辑框_修改编号");
  窗口.set_text("编辑框_修改编号", record.修改编号);
  窗口.set_text("编辑框_名称", record.类别名称);
  窗口.set_text("编辑框_备注", record.类别备注);
  窗口.set_text("编辑框_图标", std::to_string(record.图标索引));
  窗口.set_picture("图片框1", host::外部接口_界面色_取树型框小图片图片组(), record.图标索引);
  窗口.set_text("编辑框_说明",
                "类别编号为：“" + record.修改编号 + "” 项名为：“" + record.类别名称 + "”");
  return true;
}

}  // namespace

ui::Handlers 窗口_类别编辑_处理(类别会话& 会话) {
  ui::Handlers h;
  h.on(ui::Event::created, ui::bound(窗口_类别编辑_创建完毕, 会话));
  h.on("超级按钮_选择", ui::Event::clicked, ui::bound(超级按钮_选择_被单击, 会话));
  h.on(kIconList, ui::Event::row_picked, ui::bound(超级列表框1_被选择, 会话));
  h.on(kIconList, ui::Event::focus_lost, ui::bound(超级列表框1_失去焦点, 会话));
  h.on("超级按钮_取消", ui::Event::clicked, ui::bound(超级按钮_取消_被单击, 会话));
  h.on("超级按钮_确定", ui::Event::clicked, ui::bound(超级按钮_确定_被单击, 会话));
  return h;
}

void 窗口_类别编辑_创建完毕(ui::Form& 窗口, 类别会话& 会话) {
  报告("001_043_2004_001", 会话);
  const int32_t mode = 会话.全局_编辑方式;
  const bool loaded = mode == 1 ? 读父类别(窗口, 会话) : mode == 2 && 读类别(窗口, 会话);
  if (!loaded) {
    host::外部接口_信息框(会话.参数.参数_句柄, "001_043_00026", "");
    窗口.close();
    return;
  }
  子程序_界面色_类别编辑(窗口, 会话);
  窗口.set_selection_start("编辑框_修改编号",
                           static_cast<int32_t>(窗口.text("编辑框_修改编号").size()));
  const std::string group = host::外部接口_界面色_取树型框小图片图片组();
  窗口.set_image_list(kIconList, group);
  图标列表_加入(窗口.handle(kIconList), host::载入图片组(group).图片数);
}

void 超级按钮_选择_被单击(ui::Form& 窗口, 类别会话& 会话) {
  报告("001_043_2004_007", 会话);
  窗口.set_visible(kIconList, true);
  窗口.focus(kIconList);
  lists::mark_current(窗口.handle(kIconList), 0);
}

void 超级列表框1_被选择(ui::Form& 窗口, int32_t 行, 类别会话& 会话) {
  报告("001_043_2004_008", 会话);
  const int32_t list = 窗口.handle(kIconList);
  const int32_t row = 行 >= 0 ? 行 : lists::focused_row(list);
  if (row < 0) return;
  窗口.set_text("编辑框_图标", lists::text(list, row));
  窗口.set_visible(kIconList, false);
  窗口.set_picture("图片框1", host::外部接口_界面色_取树型框小图片图片组(), row);
  窗口.focus("编辑框_备注");
}

void 超级列表框1_失去焦点(ui::Form& 窗口, 类别会话&) {
  if (窗口.visible(kIconList)) 窗口.set_visible(kIconList, false);
}

void 超级按钮_取消_被单击(ui::Form& 窗口, 类别会话& 会话) {
  报告("001_043_2004_005", 会话);
  窗口.close();
}

std::string 子程序_生成类别编号(类别会话& 会话) {
  报告("001_043_2004_003", 会话);
  const int32_t connection = 会话.参数.参数_句柄;
  db::Sql sql(connection);
  sql.lit(
         " select max( cast( SUBSTRING_INDEX(`类别编号`, '_', -1) as signed)) as '最大值' from "
         "`personmanage_sort` where `分类项`='")
      .q(会话.参数.参数_分类项)
      .lit("'");
  db::QueryResult result =
      db::logged_query(connection, 会话.参数.参数_员工编号, "personmanage_sort", sql.str());
  if (!result.has_rows()) return {};
  const int32_t largest = result.rows.integer(0);
  if (largest == 0) return {};
  return 会话.参数.参数_类别编号 + std::to_string(static_cast<int64_t>(largest) + 1);
}

bool 子程序_修改编号是否重复(const std::string& 分类项, const std::string& 修改编号,
                             类别会话& 会话) {
  const int32_t connection = 会话.参数.参数_句柄;
  db::Sql sql(connection);
  sql.lit("select * from personmanage_sort where `分类项`='")
      .q(分类项)
      .lit("' and  `修改编号`='")
      .q(修改编号)
      .lit("'");
  return db::子程序_有记录(connection, sql.str());
}

bool 子程序_修改编号是否被占用(int32_t id, const std::string& 修改编号, 类别会话& 会话) {
  const int32_t connection = 会话.参数.参数_句柄;
  db::Sql sql(connection);
  sql.lit("select * from personmanage_sort where `分类项`='")
      .q(会话.参数.参数_分类项)
      .lit("' and  `修改编号`='")
      .q(修改编号)
      .lit("' and `id`<>")
      .num(id)
      .lit("  ");
  return db::子程序_有记录(connection, sql.str());
}

namespace {

constexpr const char* kTable = "personmanage_sort";

struct 输入 {
  std::string 修改编号, 名称, 备注, 图标;
};

// Back to the visible number, caret after its last character, for the user to change it.
void 回到修改编号(ui::Form& 窗口, 类别会话&) {
  窗口.set_selection_start("编辑框_修改编号",
                           static_cast<int32_t>(窗口.text("编辑框_修改编号").size()));
  窗口.focus("编辑框_修改编号");
}

// The parent row, read with a shared lock held until the commit: a deletion of its branch that
// runs now either waits for this add (and then deletes the new category with the branch) or makes
// this add wait and then find no parent. No category is added under a deleted one. A failed read
// fails the transaction.
bool 上级仍在(db::WriteTransaction& transaction, const 类别会话& 会话) {
  db::Sql sql(会话.参数.参数_句柄);
  sql.lit("select `id` from personmanage_sort where `类别编号`='")
      .q(会话.全局_类别记录.类别编号)
      .lit("' and `分类项`='")
      .q(会话.参数.参数_分类项)
      .lit("' lock in share mode");
  return transaction.query(sql.str()).has_rows();
}

void 添加(ui::Form& 窗口, const 输入& in, 类别会话& 会话) {
  const int32_t connection = 会话.参数.参数_句柄;
  if (子程序_修改编号是否重复(会话.参数.参数_分类项, in.修改编号, 会话)) {
    回到修改编号(窗口, 会话);
    host::外部接口_信息框(connection, "001_043_00029", "");
    return;
  }
  const std::string number = 子程序_生成类别编号(会话);
  if (number.empty()) {
    host::外部接口_信息框(connection, "001_043_00026", "");
    return;
  }
  db::WriteTransaction transaction(connection, kTable, db::ErrorText::read);
  if (!上级仍在(transaction, 会话)) {
    transaction.abandon();
    host::外部接口_信息框(connection, "001_043_00030", "上级类别已不存在。");
    return;
  }
  db::Sql sql(connection);
  sql.lit(
         "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`类别备注`,`分类项`,"
         "`图标索引`,`修改编号`) values ('")
      .q(number)
      .lit("','")
      .q(in.名称)
      .lit("','")
      .q(会话.全局_类别记录.类别编号)
      .lit("','")
      .q(in.备注)
      .lit("','")
      .q(会话.参数.参数_分类项)
      .lit("','")
      .q(in.图标)
      .lit("','")
      .q(in.修改编号)
      .lit("')");
  transaction.execute(sql.str());
  if (transaction.finish() != db::Ending::committed) {
    host::外部接口_信息框(connection, "001_043_00030", transaction.error_text());
    return;
  }
  host::外部接口_信息框(connection, "001_043_00031", "");
  for (const char* field : {"编辑框_图标", "编辑框_名称", "编辑框_备注", "编辑框_修改编号"}) {
    窗口.set_text(field, "");
  }
  窗口.focus("编辑框_修改编号");
}

// The checks run inside the update's transaction: the row is locked by the existence test, so
// one deleted meanwhile is told as gone rather than updated in vain (an update of no row, or of
// the same values, changes nothing either way).
void 修改(ui::Form& 窗口, const 输入& in, 类别会话& 会话) {
  const int32_t connection = 会话.参数.参数_句柄;
  const int32_t id = 会话.全局_类别id;
  db::WriteTransaction transaction(connection, kTable);
  if (!category::子程序_类别是否存在(transaction, connection, 会话.参数.参数_员工编号, id)) {
    const bool read = transaction.ok();
    transaction.abandon();
    host::外部接口_信息框(connection, read ? "001_043_00034" : "001_043_00032", "");
    return;
  }
  if (子程序_修改编号是否被占用(id, in.修改编号, 会话)) {
    transaction.abandon();
    回到修改编号(窗口, 会话);
    host::外部接口_信息框(connection, "001_043_00029", "");
    return;
  }
  db::Sql sql(connection);
  sql.lit("update personmanage_sort set `类别名称`='")
      .q(in.名称)
      .lit("',`类别备注`='")
      .q(in.备注)
      .lit("',`图标索引`='")
      .q(in.图标)
      .lit("',`修改编号`='")
      .q(in.修改编号)
      .lit("' where `id`='")
      .num(id)
      .lit("'");
  transaction.execute(sql.str());
  const bool done = transaction.finish() == db::Ending::committed;
  host::外部接口_信息框(connection, done ? "001_043_00033" : "001_043_00032", "");
}

}  // namespace

void 超级按钮_确定_被单击(ui::Form& 窗口, 类别会话& 会话) {
  报告("001_043_2004_004", 会话);
  输入 in{窗口.text("编辑框_修改编号"), 窗口.text("编辑框_名称"), 窗口.text("编辑框_备注"),
          窗口.text("编辑框_图标")};
  if (in.修改编号.empty()) {
    host::外部接口_信息框(会话.参数.参数_句柄, "001_043_00027", "");
    return;
  }
  if (in.名称.empty()) {
    host::外部接口_信息框(会话.参数.参数_句柄, "001_043_00028", "");
    return;
  }
  if (in.图标.empty())
    in.图标.push_back('0');  // (an assignment trips a false -Wrestrict of GCC 12)
  if (会话.全局_编辑方式 == 1) {
    添加(窗口, in, 会话);
  } else {
    修改(窗口, in, 会话);
  }
}

}  // namespace category_ui
