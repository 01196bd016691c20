// 确定 of 窗口_类别编辑: the checks, then the insert (add) or the update (modify) inside a host
// transaction on personmanage_sort. The dialog stays open either way.
#include <string>

#include "category/category_exists.h"
#include "category_ui/category_number.h"
#include "category_ui/category_state.h"
#include "category_ui/edit_handlers.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/write_transaction.h"
#include "host/korlan.h"

namespace category_ui {
namespace {

constexpr const char* kTable = "personmanage_sort";

// The four field texts as they stand when 确定 is clicked; the icon index stays text, because it
// goes into the statement as a quoted value like the others.
struct 输入 {
  std::string 修改编号, 名称, 备注, 图标;
};

// Back to the visible number, caret after its last character, for the user to change it.
void 回到修改编号(ui::Form& 窗口) {
  窗口.set_selection_start("编辑框_修改编号",
                           static_cast<int32_t>(窗口.text("编辑框_修改编号").size()));
  窗口.focus("编辑框_修改编号");
}

// Uses the parent's 类别编号 from 全局_类别记录 as 上级编号, so the record must hold the parent row before this
// runs. The visible number is tested before a 类别编号 is generated, and both happen before the
// transaction opens.
void 添加(ui::Form& 窗口, const 输入& in) {
  const int32_t connection = 当前连接();
  if (子程序_修改编号是否重复(当前分类项(), in.修改编号)) {
    回到修改编号(窗口);
    host::外部接口_信息框(connection, "001_043_00029", "");
    return;
  }
  const std::string number = 子程序_生成类别编号();
  // An empty number means none could be generated; stopping here keeps a row without a 类别编号 out of
  // the table.
  if (number.empty()) {
    host::外部接口_信息框(connection, "001_043_00026", "");
    return;
  }
  // ErrorText::read is asked for here because the failure box below shows error_text(); 修改 shows
  // only a fixed message and does without it.
  db::WriteTransaction transaction(connection, kTable, db::ErrorText::read);
  db::Sql sql(connection);
  sql.lit(
         "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`类别备注`,`分类项`,"
         "`图标索引`,`修改编号`) values ('")
      .q(number)
      .lit("','")
      .q(in.名称)
      .lit("','")
      .q(设置状态().全局_类别记录.类别编号)
      .lit("','")
      .q(in.备注)
      .lit("','")
      .q(当前分类项())
      .lit("','")
      .q(in.图标)
      .lit("','")
      .q(in.修改编号)
      .lit("')");
  transaction.execute(sql.str());
  // execute's own result is not looked at: the ending decides. On any ending but committed the
  // typed fields stay filled, so the user can try again.
  if (transaction.finish() != db::Ending::committed) {
    host::外部接口_信息框(connection, "001_043_00030", transaction.error_text());
    return;
  }
  host::外部接口_信息框(connection, "001_043_00031", "");
  // Cleared only after the commit. Mode and parent record stay as they are, so the next 确定 adds a
  // sibling under the same parent.
  for (const char* field : {"编辑框_图标", "编辑框_名称", "编辑框_备注", "编辑框_修改编号"}) {
    窗口.set_text(field, "");
  }
  窗口.focus("编辑框_修改编号");
}

void 修改(ui::Form& 窗口, const 输入& in) {
  const int32_t connection = 当前连接();
  const int32_t id = 设置状态().全局_类别id;
  // An update that matches no row is no SQL error and would still commit, so a category deleted
  // meanwhile has to be caught before the statement.
  if (!category::子程序_类别是否存在(当前连接(), 当前员工(), id)) {
    host::外部接口_信息框(connection, "001_043_00034", "");
    return;
  }
  // The row's own id is passed along so that saving with an unchanged visible number is not taken
  // for a duplicate.
  if (子程序_修改编号是否被占用(id, in.修改编号)) {
    回到修改编号(窗口);
    host::外部接口_信息框(connection, "001_043_00029", "");
    return;
  }
  db::WriteTransaction transaction(connection, kTable);
  db::Sql sql(connection);
  // 类别编号, 上级编号 and 分类项 are not in the set list, so an edit never moves the category within the
  // tree.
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

void 超级按钮_确定_被单击(ui::Form& 窗口) {
  报告("001_043_2004_004");
  输入 in{窗口.text("编辑框_修改编号"), 窗口.text("编辑框_名称"), 窗口.text("编辑框_备注"),
          窗口.text("编辑框_图标")};
  if (in.修改编号.empty()) {
    host::外部接口_信息框(当前连接(), "001_043_00027", "");
    return;
  }
  if (in.名称.empty()) {
    host::外部接口_信息框(当前连接(), "001_043_00028", "");
    return;
  }
  // An empty icon is stored as index 0, for example on a second add, after the first one cleared
  // the field.
  if (in.图标.empty())
    in.图标.push_back('0');  // (an assignment trips a false -Wrestrict of GCC 12)
  // Each mode other than 1 takes the update path; 编辑选中项 sets 1 or 2 before the dialog opens.
  if (设置状态().全局_编辑方式 == 1) {
    添加(窗口, in);
  } else {
    修改(窗口, in);
  }
}

}  // namespace category_ui
