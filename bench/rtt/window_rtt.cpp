// The fewest statements of a deletion: the same window opened and closed, and the same host calls
// (the list's scheme, page and count, the transaction, the message and the tree's refill) around
// the deletion's own fewest: the look-up, the branch in one recursive statement, the records in
// one, one delete per table. The branch is put back before each call on both sides alike, on the
// benchmark database's own connection, so its statements are not counted as round trips.
#include "window_rtt.h"

#include <winshim.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "module.h"
#include "recorders.h"
#include "rtt_cases.h"
#include "window_driver.h"

namespace windowbench {
namespace {

// The seeded branches, their parent 工作日志 and the deletion's raw statements all use this 分类项 value;
// it is pasted into SQL unescaped, so it must hold no quote.
constexpr char kLog[] = "日志类别";
// Each size owns the ids from size * 10 to size * 11 - 1: 1000 to 1099 for 100, 10000 to 10999 for
// 1000. A new size must keep these ranges apart, as both branches are in the tables together.
constexpr int kSizes[] = {100, 1000};

using SettingsFn = const char* (*)(int32_t, const char*, const char*, const char*, const char*,
                                   int32_t, const char*, const char*, const char*, int32_t,
                                   const char*, const char*, const char*, const char*, const char*,
                                   int32_t, const char*, const char*);
using ManagerFn = int32_t (*)(int32_t, const char*);
using TreeFn = int32_t (*)(int32_t, int32_t, const char*, int32_t, const char*, int32_t);

// Null until add_data sets it; put_back and selected send on it, so no deletion can run before
// add_data.
MYSQL* g_direct = nullptr;  // the benchmark database's own connection

// Sends one statement and returns the first column of its rows, with NULL as an empty string; a
// statement that gives no rows or no result set returns an empty vector.
std::vector<std::string> column(MYSQL* mysql, const std::string& sql) {
  if (mysql_real_query(mysql, sql.data(), sql.size()) != 0) {
    // The statement is cut to 200 bytes because the lists of a deletion can hold 1,000 numbers.
    throw std::runtime_error(sql.substr(0, 200) + ": " + mysql_error(mysql));
  }
  std::vector<std::string> values;
  if (MYSQL_RES* r = mysql_store_result(mysql)) {
    while (MYSQL_ROW row = mysql_fetch_row(r)) values.emplace_back(row[0] != nullptr ? row[0] : "");
    mysql_free_result(r);
  }
  return values;
}

// Goes through column so that a result nobody needs is still fetched and freed; the client library
// refuses the next statement on a connection while a result is pending.
void send(MYSQL* mysql, const std::string& sql) { column(mysql, sql); }

// The host's lookup of the list's scheme: the employee's schemes with their layouts, at once.
void host_schemes_read(MYSQL* mysql) {
  // Both subqueries end in this text, closing parenthesis included, so the columns and the page
  // size are chosen by the same order.
  const std::string layout =
      "from host_schemes f where f.`number`=s.`number` order by f.`code`, f.`employee` limit 1)";
  send(mysql, "select s.`code`, s.`employee`, s.`number`, (select f.`columns` " + layout +
                  ", (select f.`page_size` " + layout +
                  " from host_schemes s where s.`employee` in ('E001','')");
}

// Values are not escaped, so they must hold no quotes. An empty vector gives an empty text, which
// would leave an invalid "in ()"; the deletion avoids that because put_back has just restored at
// least the root and its record.
std::string joined(const std::vector<std::string>& values, bool quoted) {
  std::string text;
  for (const std::string& v : values) {
    if (!text.empty()) text += ",";
    text += quoted ? "'" + v + "'" : v;
  }
  return text;
}

// Loaded on the first call and kept until the process exits, so the function pointers held in
// statics below stay valid between calls.
const dytest::Module& module() {
  static const dytest::Module loaded;
  return loaded;
}

rttbench::TreeView& tree() {
  static rttbench::TreeView view;
  return view;
}

// Deletions call this only for its first-use construction, which has to happen before a window can
// ask anything.
dytest::MessageBoxes& boxes() {
  static dytest::MessageBoxes answered(IDYES);
  return answered;
}

// The branch of `size` below 工作日志: its root 删除<size>, nine children, the rest evenly below
// them, numbered "d<size>_<i>", with ids from size * 10.
std::string root_name(int size) { return "删除" + std::to_string(size); }
std::string seed(int size) { return "seed_sort_" + std::to_string(size); }
std::string seed_records(int size) { return "seed_rz_" + std::to_string(size); }

// Deleting by the seed's ids first makes this repeatable: it works whether the last call removed
// the branch, left it in place or stopped halfway, and the insert meets no row with the same id.
void put_back(int size) {
  send(g_direct,
       "delete from personmanage_sort where `id` in (select `id` from " + seed(size) + ")");
  send(g_direct, "insert into personmanage_sort select * from " + seed(size));
  send(g_direct, "delete from rz where `id` in (select `id` from " + seed_records(size) + ")");
  send(g_direct, "insert into rz select * from " + seed_records(size));
}

// The root's id can be read from the seed table because put_back copies ids unchanged: for size
// 100 the row d100_0 has id 1000 in both tables. The [0] relies on add_data having filled the
// seed.
int32_t selected(int size) {
  return std::stoi(column(g_direct, "select `id` from " + seed(size) + " where `类别编号`='d" +
                                        std::to_string(size) + "_0'")[0]);
}

// 外部接口_类别设置 on the log classification, deleting rz records filed under their category.
void settings(int32_t connection) {
  static const auto fn = module().fn<SettingsFn>("外部接口_类别设置");
  fn(connection, kLog, "设置日志类别", "日志的类别", "rzbl_", 0, "删除日志类别",
     "以下日志将一并删除", "012_009", 1, "rz", "类别编号", "", "", "", 1, "043_01", "E001");
}

// The handlers are queued before settings opens the first window, in the order in which the
// windows appear.
void module_deletion(int size, int32_t handle) {
  boxes();
  put_back(size);
  dytest::ModalWindows windows;
  windows.then("窗口_类别设置", [size](int32_t w) {
    const int32_t view = dytest::control(w, "树型框_类别");
    const std::vector<dytest::TreeEntry> items = dytest::tree_entries(view);
    for (size_t i = 0; i < items.size(); ++i) {
      // The whole text is compared because both roots are in the tree at once and 删除100 is the
      // beginning of 删除1000. The position in the entries doubles as the index to select.
      if (items[i].text == root_name(size)) winshim_tree_select(view, static_cast<int32_t>(i));
    }
    dytest::click(w, "超级按钮_删除");
  });
  windows.then("窗口_删除确认", [](int32_t d) { dytest::click(d, "超级按钮_确定"); });
  settings(handle);
}

void fewest_deletion(int size, int32_t handle, MYSQL* m) {
  boxes();
  put_back(size);
  {
    // The empty handler deletes nothing, so this side pays for opening the window and still finds
    // the whole branch below.
    dytest::ModalWindows windows;
    windows.then("窗口_类别设置", [](int32_t) {});
    settings(handle);
  }
  const std::string id = std::to_string(selected(size));
  send(m, "select * from personmanage_sort where `id`='" + id + "'");
  // Starts at the root's id and adds children level by level. For size 100 that is d100_0, then
  // d100_1 to d100_9, then the other 90, giving 100 numbers.
  const std::vector<std::string> numbers = column(
      m, "with recursive b(n) as (select `类别编号` from personmanage_sort where `id`=" + id +
             " union select t.`类别编号` from b join personmanage_sort t on t.`上级编号`=b.n and "
             "t.`分类项`='" +
             kLog + "') select n from b");
  const std::vector<std::string> ids =
      column(m, "select `id` from rz where `类别编号` in (" + joined(numbers, true) + ")");
  const std::string listed = "select * from `rz` where `id` in (" + joined(ids, false) + ")";
  host_schemes_read(m);
  send(m, listed + " limit 0,20");
  // Counts the list without its limit, so size 100 gives 100 and not the page's 20.
  send(m, "select count(*) from (" + listed + ") as host_counted");
  // Numbers and ids were collected beforehand, so the transaction holds just the two deletes,
  // which take effect together.
  send(m, "start transaction");
  send(m, "delete from rz where `id` in (" + joined(ids, true) + ")");
  send(m, "delete from personmanage_sort where `分类项`='" + std::string(kLog) +
              "' and `类别编号` in (" + joined(numbers, true) + ")");
  send(m, "commit");
  send(m, "select `text`, `style` from host_messages where `code`='001_043_00041'");
  static const auto read_tree = module().fn<TreeFn>("外部接口_读类别到树");
  // Comes after the commit so that the refill reads the tree without the branch.
  read_tree(handle, tree().handle, kLog, -1, "", 0);
}

void module_opening(int32_t handle) {
  static const auto fn = module().fn<ManagerFn>("外部接口_配置项管理");
  dytest::ModalWindows windows;
  windows.then("窗口_配置项管理", [](int32_t) {});
  fn(handle, "E001");
}

// The scheme with its layout, the tree, and the list's page (its statement finds the branch
// itself) and count.
void fewest_opening(int32_t handle, MYSQL* m) {
  host_schemes_read(m);
  static const auto read_tree = module().fn<TreeFn>("外部接口_读类别到树");
  read_tree(handle, tree().handle, "pz_pzx", -1, "", 0);
  // Starts from the top-level categories and walks down; among the added data that reaches all 40
  // categories in six levels, and so all 1,000 items.
  const std::string listed =
      "select * from pz where `类别编号` in (with recursive b(n) as (select `类别编号` from "
      "personmanage_sort where `分类项`='pz_pzx' and `上级编号`='0' union select t.`类别编号` "
      "from b join personmanage_sort t on t.`上级编号`=b.n and t.`分类项`='pz_pzx') select n "
      "from b)";
  send(m, listed + " limit 0,20");
  send(m, "select count(*) from (" + listed + ") as host_counted");
}

}  // namespace

// Order matters: the connection is stored before put_back uses it, and rz exists before its seed
// tables copy its definition. A second call on the same database throws at the create table.
void add_data(MYSQL* mysql) {
  g_direct = mysql;
  send(mysql,
       "insert ignore into host_schemes (`code`,`employee`,`number`,`columns`,`page_size`) values "
       "('012_009','','9001','标题,类别编号',20),('012_008','','8001','配置项,内容,模块号',20)");
  send(mysql,
       "insert ignore into host_permissions (`employee`,`menu`,`rights`) values "
       "('E001','043_01','50,51,52')");
  send(mysql,
       "create table rz (`id` int not null auto_increment primary key, `标题` varchar(100) not "
       "null default '', `类别编号` varchar(100) not null default '', key (`类别编号`)) "
       "engine=InnoDB default charset=gbk");
  send(mysql,
       "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`,`修改编号`) "
       "values ('rzbl_1','工作日志','0','" +
           std::string(kLog) + "','1')");
  for (const int size : kSizes) {
    const std::string n = std::to_string(size);
    // "like" gives the seed the same columns in the same order, which the "select *" in put_back
    // depends on.
    send(mysql, "create table " + seed(size) + " like personmanage_sort");
    // For size 100, seq 0 goes below rzbl_1, seq 1 to 9 below d100_0, and later ones below
    // d100_(seq mod 9 + 1): seq 10 below d100_2, seq 18 below d100_1.
    send(mysql, "insert into " + seed(size) +
                    " (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,`修改编号`) select " + n +
                    "*10+seq, concat('d" + n + "_',seq), if(seq=0,'" + root_name(size) +
                    "',concat('删',seq)), case when seq=0 then 'rzbl_1' when seq<=9 then 'd" + n +
                    "_0' else concat('d" + n + "_',seq mod 9+1) end, '" + kLog + "', concat('d" +
                    n + "_',seq) from seq_0_to_" + std::to_string(size - 1));
    send(mysql, "create table " + seed_records(size) + " like rz");
    // One record per category, with the same seq in both: record 1010 is filed under d100_10.
    send(mysql, "insert into " + seed_records(size) + " (`id`,`标题`,`类别编号`) select " + n +
                    "*10+seq, concat('记',seq), concat('d" + n + "_',seq) from seq_0_to_" +
                    std::to_string(size - 1));
    put_back(size);
  }
  // 40 configuration categories and 1,000 items among them.
  send(mysql,
       "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`,`修改编号`) "
       "select concat('pz_pzx_',seq), concat('配置',seq), if(seq=1,'0',concat('pz_pzx_',seq div "
       "2)), 'pz_pzx', concat('p',seq) from seq_1_to_40");
  // Spreads the items evenly, 25 to a category: item 1 goes to pz_pzx_2, item 40 to pz_pzx_1.
  send(mysql,
       "insert into pz (`配置项`,`内容`,`模块号`,`类别编号`) select concat('项',seq), 'v', '043', "
       "concat('pz_pzx_', seq mod 40 + 1) from seq_1_to_1000");
}

// Only builds the list; nothing is sent until a side is called. The lambdas hold size by value
// because they outlive the loop.
std::vector<WindowOperation> operations() {
  std::vector<WindowOperation> all;
  for (const int size : kSizes) {
    all.push_back({"deletion/" + std::to_string(size),
                   [size](int32_t handle, MYSQL*) { module_deletion(size, handle); },
                   [size](int32_t handle, MYSQL* m) { fewest_deletion(size, handle, m); }});
  }
  all.push_back({"config_opening/1000", [](int32_t handle, MYSQL*) { module_opening(handle); },
                 [](int32_t handle, MYSQL* m) { fewest_opening(handle, m); }});
  return all;
}

}  // namespace windowbench
