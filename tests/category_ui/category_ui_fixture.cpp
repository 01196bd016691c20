/*
 * Seeds a database for each test, calls the module's category entry point on it, and turns the
 * resulting windows, tables and journal into plain strings for comparison. A test queues its
 * window scripts and message answers first and then calls open(), because the windows run inside
 * that call. The journal and the answers live outside the fixture, so the constructor resets both
 * before seeding anything. Expected journals are put together from small Lines pieces in the order
 * the module reports them, and compared with the recorded calls rendered the same way.
 */
#include "category_ui_fixture.h"

#include <host_journal.h>

#include <algorithm>

#include "journal_line.h"

namespace catui {
namespace {

using SettingsFn = const char* (*)(int32_t, const char*, const char*, const char*, const char*,
                                   int32_t, const char*, const char*, const char*, int32_t,
                                   const char*, const char*, const char*, const char*, const char*,
                                   int32_t, const char*, const char*);

}  // namespace

bool enabled(int32_t window, const char* name) {
  return winshim_is_enabled(control(window, name)) != 0;
}

bool visible(int32_t window, const char* name) {
  return winshim_is_visible(control(window, name)) != 0;
}

int32_t tree_index(int32_t tree, const std::string& item_text) {
  const std::vector<dytest::TreeEntry> entries = dytest::tree_entries(tree);
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const dytest::TreeEntry& e) { return e.text == item_text; });
  // EXPECT rather than ASSERT, since ASSERT needs a function returning void; the test is marked
  // failed and goes on with -1.
  EXPECT_NE(found, entries.end()) << "no tree item " << dytest::utf8(item_text);
  return found == entries.end() ? -1 : static_cast<int32_t>(found - entries.begin());
}

void select_item(int32_t window, const std::string& item_text) {
  const int32_t tree = control(window, "树型框_类别");
  winshim_tree_select(tree, tree_index(tree, item_text));
}

std::vector<std::string> list_rows(int32_t list) { return dytest::list_lines(list); }

// CB_GETLBTEXTLEN leaves out the terminating NUL that CB_GETLBTEXT writes, hence the extra byte: a
// three-byte entry gets a buffer of four. Going through c_str() then drops that NUL from the
// stored string.
std::vector<std::string> combo_entries(int32_t combo) {
  std::vector<std::string> entries;
  const auto count = winshim_send_message(combo, CB_GETCOUNT, 0, 0);
  for (int32_t i = 0; i < count; ++i) {
    std::string buffer(static_cast<size_t>(winshim_send_message(combo, CB_GETLBTEXTLEN,
                                                                static_cast<uintptr_t>(i), 0)) +
                           1,
                       '\0');
    winshim_send_message(combo, CB_GETLBTEXT, static_cast<uintptr_t>(i),
                         reinterpret_cast<intptr_t>(buffer.data()));
    entries.emplace_back(buffer.c_str());
  }
  return entries;
}

std::string line(const dytest::Call& call) { return scenarios::journal_line(call); }

std::vector<std::string> journal_lines() {
  std::vector<std::string> lines;
  for (const dytest::Call& call : dytest::journal()) lines.push_back(line(call));
  return lines;
}

void expect_journal(const std::vector<std::string>& expected) {
  dytest::expect_lines(journal_lines(), expected);
}

// Takes the left side by value, so a chain of pieces grows one vector and the named operands stay
// unchanged. Order matters: b's lines follow a's.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Lines refill() { return {"trace 001_043_2001_024 外部接口_读类别到树 2.0.00.07.0123"}; }

Lines opening() {
  // Seven lines in all: two before the tree is filled, one for the refill, four after it.
  return Lines{"permissions 043_01", "trace 001_043_2003_001"} + refill() +
         Lines{"trace 001_043_2003_002", "trace 001_043_2001_001", "trace 001_043_2001_001",
               "trace 001_043_2001_001"};
}

Lines closing() { return {"trace 001_043_2003_010"}; }

// The trailing 1 is the granted result, so code "50" gives "has_permission 50 1"; a refused
// command needs its own expected line.
Lines command(const char* location, const char* code) {
  return {std::string("trace ") + location, std::string("has_permission ") + code + " 1"};
}

Lines edit_theme() {
  return {"trace 001_043_2004_002", "trace 001_043_2001_001", "trace 001_043_2001_001",
          "trace 001_043_2001_001"};
}

Lines delete_theme() { return {"trace 001_043_2006_002", "trace 001_043_2001_001"}; }

CategoryUi::CategoryUi() {
  dytest::clear_journal();
  host_journal_clear_answers();
  // The ids are explicit, so numbers(), which sorts by id, lists these rows in this order. Each
  // 修改编号 is the parent's plus two digits for the place among siblings: 1, then 101 and 102 below
  // it, then 10101 below 101.
  db_.exec(
      "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,`图标索引`,"
      "`修改编号`) values "
      "(1,'rzbl_1','工作日志','0','日志类别',1,'1'),"
      "(2,'rzbl_2','会议记录','rzbl_1','日志类别',2,'101'),"
      "(3,'rzbl_3','周会','rzbl_2','日志类别',3,'10101'),"
      "(4,'rzbl_4','出差','rzbl_1','日志类别',2,'102')");
  db_.exec(
      "create table rz (`id` int not null auto_increment primary key, `标题` varchar(100) not null "
      "default '', `类别编号` varchar(100) not null default '', `编号` varchar(100) not null "
      "default '') engine=InnoDB default charset=gbk");
  for (const char* related : {"rz_fj", "rz_pl"}) {
    db_.exec(std::string("create table ") + related +
             " (`id` int not null auto_increment primary key, `日志编号` varchar(100) not null "
             "default '') engine=InnoDB default charset=gbk");
  }
  db_.exec(
      "insert into host_schemes (`code`,`employee`,`number`,`columns`,`page_size`) values "
      "('012_009','','9001','标题,类别编号',20)");
  grant("50,51,52");
}

// Answers left behind would still be set for the next test in the same process.
CategoryUi::~CategoryUi() { host_journal_clear_answers(); }

std::string CategoryUi::open(const Arguments& a) {
  auto fn = module_.fn<SettingsFn>("外部接口_类别设置");
  // The arguments are positional and must match SettingsFn one for one, as the looked-up function
  // is called through that type unchecked. The strings belong to a, which outlives the call.
  const char* result =
      fn(a.句柄 == -1 ? c() : a.句柄, a.分类项.c_str(), a.窗口标题.c_str(), a.标签标题.c_str(),
         a.类别编号.c_str(), a.是否选择 ? 1 : 0, a.删除窗口标题.c_str(), a.删除标签标题.c_str(),
         a.框编号.c_str(), a.是否单表 ? 1 : 0, a.主表名.c_str(), a.主表字段1.c_str(),
         a.主表字段2.c_str(), a.关联表名.c_str(), a.关联字段1.c_str(), a.是否删除 ? 1 : 0,
         a.菜单编号.c_str(), a.员工编号.c_str());
  // Copies the text at once, and keeps a null result distinguishable from an empty one.
  return result != nullptr ? result : "(null)";
}

// Writes the rights list whole instead of adding to it. The row is for E001 and menu 043_01, the
// defaults in Arguments; a test that opens with others needs its own row.
void CategoryUi::grant(const std::string& rights) {
  db_.exec("replace into host_permissions (`employee`,`menu`,`rights`) values ('E001','043_01','" +
           rights + "')");
}

void CategoryUi::answer(const char* code, int32_t button) { host_journal_set_answer(code, button); }

int32_t CategoryUi::category(const std::string& number, const std::string& name,
                             const std::string& parent, const std::string& visible,
                             const std::string& classification) {
  // The parameter visible fills 修改编号, and the value order differs from the parameter order.
  db_.exec(
      "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`,`修改编号`) "
      "values ('" +
      number + "','" + name + "','" + parent + "','" + classification + "','" + visible + "')");
  // last_insert_id() is kept per connection, so it has to be read through the same db_ that made
  // the insert.
  return static_cast<int32_t>(std::stoi(db_.scalar("select last_insert_id()")));
}

int32_t CategoryUi::id_of(const std::string& number, const std::string& classification) {
  const std::string id = db_.scalar("select `id` from personmanage_sort where `类别编号`='" +
                                    number + "' and `分类项`='" + classification + "'");
  // An empty result becomes 0, as stoi would throw on it.
  return id.empty() ? 0 : std::stoi(id);
}

std::vector<std::string> CategoryUi::numbers(const std::string& classification) {
  std::vector<std::string> out;
  for (const auto& row : db_.rows("select `类别编号` from personmanage_sort where `分类项`='" +
                                  classification + "' order by `id`")) {
    out.push_back(row[0]);
  }
  return out;
}

// link goes into 编号, the value that rows of rz_fj and rz_pl repeat in 日志编号 to belong to this
// record.
int32_t CategoryUi::record(const std::string& title, const std::string& number,
                           const std::string& link) {
  db_.exec("insert into rz (`标题`,`类别编号`,`编号`) values ('" + title + "','" + number + "','" +
           link + "')");
  return static_cast<int32_t>(std::stoi(db_.scalar("select last_insert_id()")));
}

// The number stays text, so tests compare it with "1" and not 1.
std::string CategoryUi::count(const std::string& table) {
  return db_.scalar("select count(*) from " + table);
}

}  // namespace catui
