// 窗口_配置项编辑, the item dialog of the configuration manager: its handlers, the row it
// modifies, 选择类别 (the category settings window as a picker) and 确定, one 配置项 per 模块号
// stamped with the editor and the server's time. The window's declaration is
// item_dialog_window.cpp.
#include "config/item_dialog.h"

#include <string>
#include <vector>

#include "config/category_window_call.h"
#include "config/config_session.h"
#include "config/item_dialog_window.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/write_transaction.h"
#include "host/korlan.h"
#include "host/theme.h"
#include "platform/ui/guarded.h"
#include "texts/split.h"

namespace config {

namespace {

// The theme's steps without trace reports: this dialog's theming has none of its own.
void apply_theme(ui::Form& window) {
  host::设窗口背景色(window, 窗口_配置项编辑());
  host::设按钮图片(window, "超级按钮_取消", 9, 10, 11);
  host::设按钮图片(window, "超级按钮_确定", 18, 19, 20);
  host::设按钮图片(window, "超级按钮_选择类别", 33, 34, 35);
}

// Modify mode reads the row before the theme is applied; if that read fails, the window closes at
// once and the theming is skipped. A mode other than 1 or 2 only gets the theme.
void create(ui::Form& window, 配置会话& 会话) {
  if (会话.全局_配置编辑方式 == 1) {
    window.set_caption("添加配置内容");
    // The session outlives the dialog, so a number left by an earlier edit would otherwise be
    // stored with the new item without having been picked.
    会话.全局_配置类别编号.clear();
  } else if (会话.全局_配置编辑方式 == 2) {
    window.set_caption("修改配置内容");
    if (!子程序_读配置项(window, 会话)) {
      window.close();
      return;
    }
  }
  apply_theme(window);
}

}  // namespace

void 子程序_显示配置项编辑(配置会话& 会话) {
  ui::Handlers h;
  h.on(ui::Event::created, ui::bound(create, 会话));
  h.on("超级按钮_选择类别", ui::Event::clicked, ui::bound(子程序_选择类别, 会话));
  h.on("超级按钮_确定", ui::Event::clicked, ui::bound(子程序_保存配置项, 会话));
  h.on("超级按钮_取消", ui::Event::clicked,
       ui::guarded([](ui::Form& w, const ui::EventArgs&) { w.close(); }));
  ui::run_modal(窗口_配置项编辑(), h);
}

bool 子程序_读配置项(ui::Form& 窗口, 配置会话& 会话) {
  const int32_t c = 会话.全局_Mysql句柄;
  db::Sql sql(c);
  sql.lit("select * from pz where `id`=").num(会话.全局_配置项id);
  db::QueryResult r = db::query(c, sql.str());
  if (r.outcome == db::Outcome::failed) {
    host::外部接口_信息框(c, "001_043_00007", host::外部接口_取mysql错误(c));
    return false;
  }
  const db::ResultSet& row = r.rows;
  const std::string name = row.text("配置项");
  窗口.set_text("编辑框_模块员", row.text("模块号"));
  窗口.set_text("编辑框_配置项名称", name);
  窗口.set_text("编辑框_内容", row.text("内容"));
  窗口.set_text("编辑框_备注", row.text("备注"));
  // The start is the length of the name in bytes: "abc" gives 3, behind its last letter.
  窗口.set_selection_start("编辑框_配置项名称", static_cast<int32_t>(name.size()));
  // The number stays in the session and the field shows only the category's name. Saving writes
  // the session's number and never reads the field, so whoever changes one must change the other.
  会话.全局_配置类别编号 = row.text("类别编号");
  窗口.set_text("编辑框_类别编号", 子程序_取配置类别名称(会话.全局_配置类别编号, 会话));
  return true;
}

std::string 子程序_取配置类别名称(const std::string& 类别编号, 配置会话& 会话) {
  const int32_t c = 会话.全局_Mysql句柄;
  db::Sql sql(c);
  sql.lit("select * from personmanage_sort where `类别编号`='")
      .q(类别编号)
      .lit("' and `分类项`='pz_pzx' ");
  db::QueryResult r = db::query(c, sql.str());
  return r.has_rows() ? r.rows.text("类别名称") : std::string();
}

void 子程序_选择类别(ui::Form& 窗口, 配置会话& 会话) {
  // A result such as "pz_pzx_7,Mail" splits into two parts: "Mail" goes to the field and
  // "pz_pzx_7" to the session. "pz_pzx_7,Mail,old" gives three parts and leaves the earlier choice
  // as it was.
  const std::vector<std::string> picked = texts::拆分(
      category_ui::外部接口_类别设置(子程序_配置类别参数(true, 会话)), ',', texts::空项::保留);
  // Number and name; anything else is no pick (the window closed without one) or a name
  // holding "," that cannot be told from its number.
  if (picked.size() != 2) return;
  窗口.set_text("编辑框_类别编号", picked[1]);
  会话.全局_配置类别编号 = picked[0];
}

namespace {

struct Fields {
  std::string name, value, remark, module;
};

Fields fields_of(const ui::Form& window) {
  return {window.text("编辑框_配置项名称"), window.text("编辑框_内容"), window.text("编辑框_备注"),
          window.text("编辑框_模块员")};
}

// The name is taken (or the test failed): the user corrects it where it stands.
void refuse_name(ui::Form& window, int32_t c, const Fields& f) {
  // Caret and focus are placed before the message is shown, so that the user is back at the end of
  // the name once it is dismissed.
  window.set_selection_start("编辑框_配置项名称", static_cast<int32_t>(f.name.size()));
  window.focus("编辑框_配置项名称");
  host::外部接口_信息框(c, "001_043_00020", "");
}

// The duplicate test as a locking read inside the write's transaction: an item of the same name
// and module another host adds meanwhile is either seen (its commit came first) or makes this
// read wait for it, so two hosts cannot both add it. Under REPEATABLE READ the lock covers the
// gap where the name would go; a deadlock of two such adds fails one of them. True when the
// name is free; a failed read fails the transaction.
bool name_free(db::WriteTransaction& transaction, int32_t c, const Fields& f, int32_t other_than) {
  db::Sql test(c);
  test.lit("select `id` from pz where `配置项`='").q(f.name).lit("' and `模块号`='").q(f.module);
  test.lit("'");
  if (other_than != 0) test.lit(" and `id`<>").num(other_than);
  test.lit(" for update");
  const db::QueryResult taken = transaction.query(test.str());
  return transaction.ok() && !taken.has_rows();
}

void add(ui::Form& window, const Fields& f, const std::string& now, 配置会话& 会话) {
  const int32_t c = 会话.全局_Mysql句柄;
  db::WriteTransaction transaction(c, "pz", db::ErrorText::read);
  if (!name_free(transaction, c, f, 0)) {
    if (!transaction.ok()) {
      transaction.abandon();
      host::外部接口_信息框(c, "001_043_00021", transaction.error_text());
      return;
    }
    transaction.abandon();
    refuse_name(window, c, f);
    return;
  }
  db::Sql insert(c);
  insert
      .lit(
          "insert into pz(`配置项`,`内容`,`备注`,`最后修改人员`,`最后修改时间`,`类别编号`,`模块号`)"
          " values ('")
      .q(f.name)
      .lit("','")
      .q(f.value)
      .lit("','")
      .q(f.remark)
      .lit("','")
      .q(会话.全局_员工编号)
      .lit("','")
      .q(now)
      .lit("','")
      .q(会话.全局_配置类别编号)
      .lit("','")
      .q(f.module)
      .lit("')");
  transaction.execute(insert.str());
  if (transaction.finish() != db::Ending::committed) {
    host::外部接口_信息框(c, "001_043_00021", transaction.error_text());
    return;
  }
  // Emptied for the next item, which the dialog stays open for.
  for (const char* field : {"编辑框_备注", "编辑框_内容", "编辑框_配置项名称", "编辑框_类别编号"}) {
    window.set_text(field, "");
  }
  会话.全局_配置类别编号.clear();
  window.set_text("编辑框_模块员", "");
  host::外部接口_信息框(c, "001_043_00022", "");
}

// The item is read with a lock first: one deleted meanwhile fails the modify (the update of no
// row would report success), one being changed elsewhere makes it wait.
void modify(ui::Form& window, const Fields& f, const std::string& now, 配置会话& 会话) {
  const int32_t c = 会话.全局_Mysql句柄;
  db::WriteTransaction transaction(c, "pz");
  db::Sql row(c);
  row.lit("select `id` from pz where `id`=").num(会话.全局_配置项id).lit(" for update");
  if (!transaction.query(row.str()).has_rows()) {
    transaction.abandon();
    host::外部接口_信息框(c, "001_043_00024", "");
    return;
  }
  if (!name_free(transaction, c, f, 会话.全局_配置项id)) {
    const bool read = transaction.ok();
    transaction.abandon();
    if (!read) {
      host::外部接口_信息框(c, "001_043_00024", "");
      return;
    }
    refuse_name(window, c, f);
    return;
  }
  db::Sql update(c);
  update.lit("update pz set `配置项`='")
      .q(f.name)
      .lit("',`内容`='")
      .q(f.value)
      .lit("',`备注`='")
      .q(f.remark)
      .lit("',`最后修改人员`='")
      .q(会话.全局_员工编号)
      .lit("',`最后修改时间`='")
      .q(now)
      .lit("',`类别编号`='")
      .q(会话.全局_配置类别编号)
      .lit("',`模块号`='")
      .q(f.module)
      .lit("'  where `id`=")
      .num(会话.全局_配置项id);
  transaction.execute(update.str());
  const bool done = transaction.finish() == db::Ending::committed;
  host::外部接口_信息框(c, done ? "001_043_00023" : "001_043_00024", "");
}

}  // namespace

// Checks run in the order name, value, server time, and the first that fails ends the save with
// its own message before anything is written. Remark, module and category may be empty.
void 子程序_保存配置项(ui::Form& 窗口, 配置会话& 会话) {
  const int32_t c = 会话.全局_Mysql句柄;
  const Fields f = fields_of(窗口);
  if (f.name.empty()) {
    窗口.focus("编辑框_配置项名称");
    host::外部接口_信息框(c, "001_043_00017", "");
    return;
  }
  if (f.value.empty()) {
    窗口.focus("编辑框_内容");
    host::外部接口_信息框(c, "001_043_00018", "");
    return;
  }
  // An empty text means that no time could be had. The save stops then, so no row is written
  // without its time stamp.
  const std::string now = db::子程序_取服务器时间(c);
  if (now.empty()) {
    host::外部接口_信息框(c, "001_043_00019", "");
    return;
  }
  // The mode tells whether the same input becomes a new row or replaces one; any other value
  // writes nothing and shows no message.
  switch (会话.全局_配置编辑方式) {
    case 1:
      add(窗口, f, now, 会话);
      break;
    case 2:
      modify(窗口, f, now, 会话);
      break;
    default:
      break;
  }
}

}  // namespace config
