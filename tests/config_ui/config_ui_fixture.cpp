/*
 * Drives the configuration windows and turns the host journal into short lines that tests can
 * compare. The window helpers look a control up by name and then query or click it through winshim
 * messages. For the journal, recorded calls are filtered, rendered one by one and compared as a
 * list. The fixture's constructor fills the database before it clears the journal and the prepared
 * answers, so a test sees only what it caused itself.
 */
#include "config_ui_fixture.h"

#include <host_journal.h>
#include <mysql.h>

#include <algorithm>

namespace cfgui {

// Goes through the buttons by position and clicks the first whose caption matches exactly; if none
// does, the test fails here but goes on.
void toolbar(int32_t window, const char* caption) {
  const int32_t bar = control(window, "工具条_管理");
  const auto count = winshim_send_message(bar, TB_BUTTONCOUNT, 0, 0);
  for (int32_t i = 0; i < count; ++i) {
    char buffer[64] = {};
    winshim_send_message(bar, TB_GETBUTTONTEXTA, static_cast<uintptr_t>(i),
                         reinterpret_cast<intptr_t>(buffer));
    if (std::string(buffer) == caption) {
      winshim_toolbar_click(bar, i);
      return;
    }
  }
  ADD_FAILURE() << "no toolbar button " << dytest::utf8(caption);
}

Rect rect(int32_t window, const char* name) {
  int32_t r[4] = {};
  winshim_get_rect(control(window, name), r);
  return {r[0], r[1], r[2], r[3]};
}

// Gives the position in the flattened list of tree entries, or -1 when no entry is the one
// selected.
int32_t selected_tree_index(int32_t tree) {
  const std::vector<dytest::TreeEntry> entries = dytest::tree_entries(tree);
  const auto selected = reinterpret_cast<HTREEITEM>(
      winshim_send_message(tree, TVM_GETNEXTITEM, TVGN_CARET, reinterpret_cast<intptr_t>(nullptr)));
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const dytest::TreeEntry& e) { return e.item == selected; });
  return found == entries.end() ? -1 : static_cast<int32_t>(found - entries.begin());
}

std::vector<int32_t> list_ids(int32_t list) {
  std::vector<int32_t> ids;
  for (intptr_t value : dytest::list_values(list)) ids.push_back(static_cast<int32_t>(value));
  return ids;
}

std::vector<std::string> list_column(int32_t list, int column) {
  std::vector<std::string> texts;
  const int32_t rows = dytest::row_count(list);
  for (int32_t row = 0; row < rows; ++row) texts.push_back(dytest::cell_text(list, row, column));
  return texts;
}

// Starting from -1 makes the search include the first row. A row counts only if it is both focused
// and selected; without one the result is -1.
int32_t current_row(int32_t list) {
  return static_cast<int32_t>(winshim_send_message(
      list, LVM_GETNEXTITEM, static_cast<uintptr_t>(-1), LVNI_FOCUSED | LVNI_SELECTED));
}

// Arguments are picked by position and a missing one counts as empty. A message with the arguments
// "0", "001_043_00008" and "" becomes "message 001_043_00008"; a non-empty third argument would
// follow in brackets. A kind without a branch gives its bare name.
std::string line(const dytest::Call& call) {
  const auto& a = call.args;
  const auto arg = [&a](size_t i) { return i < a.size() ? a[i] : std::string(); };
  std::string out = call.kind;
  const auto add = [&out](const std::string& part) { out += " " + part; };
  if (call.kind == "trace") {
    add(arg(0));
  } else if (call.kind == "log") {
    add(arg(3));
    add(arg(4));
  } else if (call.kind == "begin" || call.kind == "commit" || call.kind == "rollback" ||
             call.kind == "default_scheme") {
    add(arg(1));
  } else if (call.kind == "message") {
    add(arg(1));
    if (!arg(2).empty()) add("(" + arg(2) + ")");
  } else if (call.kind == "fill") {  // scheme, statement, flag, page
    add(arg(2));
    add(arg(3));
    add(arg(4));
    add(arg(5));
  } else if (call.kind == "count") {  // statement, scheme
    add(arg(1));
  } else if (call.kind == "filter") {  // code, base statement
    add(arg(1));
    add(arg(3));
  }
  return out;
}

namespace {

// Filters traces only; every other kind passes. The location must begin with a kept prefix, so
// "001_043_2003_009" stays and "001_043_2001_014" is dropped.
bool in_scenario(const dytest::Call& call) {
  if (call.kind != "trace") return true;
  const std::string& where = call.args.empty() ? std::string() : call.args[0];
  // The pager's and the category windows' locations; the category service's own routines and
  // the button pictures are the business of their own tests.
  for (const char* kept : {"001_ec_Korlan_", "001_043_2003_", "001_043_2004_", "001_043_2006_"}) {
    if (where.rfind(kept, 0) == 0) return true;
  }
  return false;
}

}  // namespace

// A kind missing from this list never reaches a comparison. A new one has to be added here and, if
// its arguments matter, in line() too.
std::vector<std::string> journal_lines() {
  std::vector<std::string> lines;
  for (const dytest::Call& call :
       dytest::journal({"trace", "log", "begin", "commit", "rollback", "message", "fill", "count",
                        "filter", "default_scheme"})) {
    if (in_scenario(call)) lines.push_back(line(call));
  }
  return lines;
}

void expect_journal(const std::vector<std::string>& expected) {
  dytest::expect_lines(journal_lines(), expected);
}

ConfigUi::ConfigUi() {
  db_.exec(
      "insert into host_schemes (`code`,`employee`,`number`,`columns`,`page_size`) values "
      "('012_008','','8001','配置项,内容,模块号',3)");
  db_.exec(
      "insert into host_permissions (`employee`,`menu`,`rights`) values "
      "('E001','1095','50,51,52')");
  // A child's `修改编号` extends its parent's by two digits: 界面 has 102, and 字体 below it 10201. The
  // parent number 0 marks the top level.
  db_.exec(
      "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,`修改编号`) "
      "values (1,'pz_pzx_1','系统配置','0','pz_pzx','1'), (2,'pz_pzx_2','打印','pz_pzx_1',"
      "'pz_pzx','101'), (3,'pz_pzx_3','界面','pz_pzx_1','pz_pzx','102'),"
      "(4,'pz_pzx_4','字体','pz_pzx_3','pz_pzx','10201')");
  // Comes last, so that nothing recorded during the setup shows up in a test's journal.
  dytest::clear_journal();
  host_journal_clear_answers();
}

// Answers a test prepared but didn't use are dropped, so they can't reach a later test.
ConfigUi::~ConfigUi() { host_journal_clear_answers(); }

int32_t ConfigUi::open_manager(const char* employee) { return manager_(c(), employee); }

// The new id is asked for on the connection that did the insert, because last_insert_id() is kept
// per connection.
int ConfigUi::insert_item(const std::string& name, const std::string& value,
                          const std::string& category, const std::string& module,
                          const std::string& editor) {
  db_.exec(
      "insert into pz (`配置项`,`内容`,`备注`,`最后修改人员`,`最后修改时间`,`类别编号`,"
      "`模块号`) values ('" +
      quoted(name) + "','" + quoted(value) + "','','" + quoted(editor) +
      "','2007-01-29 10:00:00','" + quoted(category) + "','" + quoted(module) + "')");
  return std::stoi(db_.scalar("select last_insert_id()"));
}

// Escaping can double each byte and adds a terminating zero, hence the buffer size; the text is
// then cut to the length returned. O'Brien has 7 bytes, gets 15 and ends up with 8. The call needs
// the open connection because it escapes by that connection's character set.
std::string ConfigUi::quoted(const std::string& value) const {
  std::string out(value.size() * 2 + 1, '\0');
  out.resize(mysql_real_escape_string(db_.mysql(), out.data(), value.data(), value.size()));
  return out;
}

}  // namespace cfgui
