// 确定 of 窗口_配置项编辑: one 配置项 per 模块号, stamped with the editor and the server's time.
#include "config/config_session.h"
#include "config/item_dialog.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/write_transaction.h"
#include "host/korlan.h"

namespace config {
namespace {

struct Fields {
  std::string name, value, remark, module;
};

// Takes the texts once, so that the checks, the duplicate test and the statement all work on the
// same values. The category is not among them: its number comes from the session.
Fields fields_of(const ui::Form& window) {
  return {window.text("编辑框_配置项名称"), window.text("编辑框_内容"), window.text("编辑框_备注"),
          window.text("编辑框_模块员")};
}

// The name is taken (or the test failed): the user corrects it where it stands.
void refuse_name(ui::Form& window, int32_t c, const Fields& f) {
  window.set_selection_start("编辑框_配置项名称", static_cast<int32_t>(f.name.size()));
  window.focus("编辑框_配置项名称");
  host::外部接口_信息框(c, "001_043_00020", "");
}

void add(ui::Form& window, const Fields& f, const std::string& now) {
  // Bound as a reference, not a copy: the category number cleared at the end has to be cleared in
  // the shared session.
  配置会话& state = 会话();
  const int32_t c = state.全局_Mysql句柄;
  db::Sql test(c);
  test.lit("select * from pz where `配置项`='")
      .q(f.name)
      .lit("'and `模块号`='")
      .q(f.module)
      .lit("' ");
  // The test comes before the transaction is opened, so a refused name leaves without starting
  // one.
  if (db::子程序_有记录(c, test.str())) {
    refuse_name(window, c, f);
    return;
  }

  db::WriteTransaction transaction(c, "pz", db::ErrorText::read);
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
      .q(state.全局_员工编号)
      .lit("','")
      .q(now)
      .lit("','")
      .q(state.全局_配置类别编号)
      .lit("','")
      .q(f.module)
      .lit("')");
  transaction.execute(insert.str());
  // Any ending but committed keeps the input in the fields and shows the error text, which the
  // transaction was opened to read.
  if (transaction.finish() != db::Ending::committed) {
    host::外部接口_信息框(c, "001_043_00021", transaction.error_text());
    return;
  }
  // Emptied for the next item, which the dialog stays open for.
  for (const char* field : {"编辑框_备注", "编辑框_内容", "编辑框_配置项名称", "编辑框_类别编号"}) {
    window.set_text(field, "");
  }
  // The next item starts without a category. Otherwise it would silently take over the number of
  // the item just stored, since the insert reads the number from here.
  state.全局_配置类别编号.clear();
  window.set_text("编辑框_模块员", "");
  host::外部接口_信息框(c, "001_043_00022", "");
}

void modify(ui::Form& window, const Fields& f, const std::string& now) {
  const 配置会话& state = 会话();
  const int32_t c = state.全局_Mysql句柄;
  db::Sql test(c);
  // Looks for another row with the same name and module. When row 7 is edited, `id`<>7 keeps it
  // from clashing with itself, yet renaming it to the pair held by row 9 is refused.
  test.lit("select * from pz where `配置项`='")
      .q(f.name)
      .lit("' and `id`<>")
      .num(state.全局_配置项id)
      .lit(" and `模块号`='")
      .q(f.module)
      .lit("'");
  if (db::子程序_有记录(c, test.str())) {
    refuse_name(window, c, f);
    return;
  }

  db::WriteTransaction transaction(c, "pz");
  db::Sql update(c);
  update.lit("update pz set `配置项`='")
      .q(f.name)
      .lit("',`内容`='")
      .q(f.value)
      .lit("',`备注`='")
      .q(f.remark)
      .lit("',`最后修改人员`='")
      .q(state.全局_员工编号)
      .lit("',`最后修改时间`='")
      .q(now)
      .lit("',`类别编号`='")
      .q(state.全局_配置类别编号)
      .lit("',`模块号`='")
      .q(f.module)
      .lit("'  where `id`=")
      .num(state.全局_配置项id);
  transaction.execute(update.str());
  // Success and failure differ only in the message code; no error text is passed, and the fields
  // stay filled either way.
  const bool done = transaction.finish() == db::Ending::committed;
  host::外部接口_信息框(c, done ? "001_043_00023" : "001_043_00024", "");
}

}  // namespace

// Name and value are required, and the focus moves to the one that is missing before its message
// appears. The server's time is asked for only once both are present.
void 子程序_保存配置项(ui::Form& 窗口) {
  const int32_t c = 会话().全局_Mysql句柄;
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
  const std::string now = db::子程序_取服务器时间(c);
  if (now.empty()) {
    host::外部接口_信息框(c, "001_043_00019", "");
    return;
  }
  // Add and modify receive the same checked fields and time; a mode other than 1 or 2 ends without
  // writing.
  switch (会话().全局_配置编辑方式) {
    case 1:
      add(窗口, f, now);
      break;
    case 2:
      modify(窗口, f, now);
      break;
    default:
      break;
  }
}

}  // namespace config
