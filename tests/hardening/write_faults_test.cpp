// The write paths' transactions with one statement made to fail: by a trigger refusing one chosen
// row, or by a row lock another connection holds past the lock wait timeout; then every write
// path with each row write in turn failing by an error, a lock wait timeout or the connection
// killed from outside. Every table must be exactly as before and the user must be told the
// failure, never the success; after a kill the next call on a new connection works. Faults
// already shown elsewhere (order/category tests, config dialog tests) are not repeated here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <host_journal.h>
#include <unistd.h>
#include <winshim.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "killer.h"
#include "module.h"
#include "recorders.h"
#include "test_database.h"
#include "window_driver.h"

namespace {

using dytest::click;
using dytest::control;
using dytest::type;

using DeleteOrderFn = int32_t (*)(int32_t, const char*, const char*, const char*, const char*,
                                  const char*, const char*);
using SettingsFn = const char* (*)(int32_t, const char*, const char*, const char*, const char*,
                                   int32_t, const char*, const char*, const char*, int32_t,
                                   const char*, const char*, const char*, const char*, const char*,
                                   int32_t, const char*, const char*);
using ManagerFn = int32_t (*)(int32_t, const char*);
using AddMasterFn = int32_t (*)(int32_t, const char*, const char*, const char*);
using AddTopFn = int32_t (*)(int32_t, const char*, const char*, const char*, const char*, int32_t);

using Rows = std::vector<std::vector<std::string>>;

// Every table a write path of these cases touches.
const char* const kTables[] = {
    "personmanage_sort", "rz",        "rz_fj", "rz_pl",    "pz",    "jxc_dd_js",
    "jxc_dd_tp",         "jxc_dd_wd", "xs_mx", "`xs``zb`", "jxc_zb"};

class WriteFaultsBase;

// The rows of a query on a connection, NULL as "NULL".
Rows rows_of(MYSQL* mysql, const std::string& sql) {
  Rows out;
  if (mysql_real_query(mysql, sql.data(), sql.size()) != 0) {
    ADD_FAILURE() << "query failed: " << sql << ": " << mysql_error(mysql);
    return out;
  }
  MYSQL_RES* result = mysql_store_result(mysql);
  if (result == nullptr) return out;
  const unsigned n = mysql_num_fields(result);
  while (MYSQL_ROW row = mysql_fetch_row(result)) {
    const unsigned long* length = mysql_fetch_lengths(result);
    std::vector<std::string> columns;
    for (unsigned i = 0; i < n; ++i) {
      columns.push_back(row[i] != nullptr ? std::string(row[i], length[i]) : "NULL");
    }
    out.push_back(std::move(columns));
  }
  mysql_free_result(result);
  return out;
}

struct Case {
  const char* name;
  // A trigger "before EVENT on TABLE" refusing the rows matching the condition; no table: none.
  const char* table;
  const char* event;
  const char* condition;
  // A row lock held by another connection: the statement locking it; none when empty.
  const char* lock;
  std::function<std::vector<std::string>(WriteFaultsBase&)> act;  // what the call returned, if any
  std::vector<std::string> outcome;  // the call's result, then the message codes shown
};

// Cases print as their names, not as bytes.
void PrintTo(const Case& k, std::ostream* os) { *os << k.name; }

// The rows every case starts from, and the write paths as a person or host takes them.
class WriteFaultsBase : public testing::Test {
 protected:
  WriteFaultsBase() {
    dytest::clear_journal();
    host_journal_clear_answers();
    seed_orders();
    seed_categories();
    seed_configuration();
  }
  ~WriteFaultsBase() override {
    host_journal_clear_answers();
    if (live_ != db_.mysql()) {
      winshim_unregister_connection(handle_);
      mysql_close(live_);
    }
  }

  // The message codes the host was asked to show, then the boxes beside the host's messages
  // (which it shows titled "提示"), from box number `boxes` on: a window reading again.
  std::vector<std::string> told(size_t boxes) const {
    std::vector<std::string> out;
    for (const dytest::Call& call : dytest::journal({"message"})) {
      out.push_back(call.args.size() > 1 ? call.args[1] : "?");
    }
    for (size_t i = boxes; i < boxes_.shown().size(); ++i) {
      if (boxes_.shown()[i].title != "提示") out.push_back("box " + boxes_.shown()[i].title);
    }
    return out;
  }

  // The module's connection is lost: a new one takes its place.
  void replace_connection() {
    if (live_ != db_.mysql()) {
      winshim_unregister_connection(handle_);
      mysql_close(live_);
    }
    live_ = dytest::connect("gbk", db_.name());
    handle_ = winshim_register_connection(live_);
  }

  // The order XS'1 of module 043 in all six tables, beside rows it must not touch.
  void seed_orders() {
    db_.exec(
        "create table `xs``zb` (`id` int not null auto_increment primary key, `单号` varchar(100)) "
        "engine=InnoDB");
    db_.exec(
        "create table xs_mx (`id` int not null auto_increment primary key, `主单号` varchar(100)) "
        "engine=InnoDB");
    for (const char* table : {"jxc_dd_js", "jxc_dd_tp", "jxc_dd_wd"}) {
      db_.exec(std::string("insert into ") + table +
               " (`模块号`,`单号`) values ('043','XS''1'),('043','XS''1'),('012','XS''1'),"
               "('043','XS2')");
    }
    db_.exec(
        "insert into jxc_zb (`模块号`,`订单号`) values ('043','XS''1'),('012','XS''1'),"
        "('043','XS2')");
    db_.exec("insert into `xs``zb` (`单号`) values ('XS''1'),('XS2')");
    db_.exec("insert into xs_mx (`主单号`) values ('XS''1'),('XS''1'),('XS2')");
  }

  // The log classification 工作日志 > 会议记录 > 周会, 工作日志 > 出差; two records under 出差
  // and one under 周会, each with related rows linked by 编号.
  void seed_categories() {
    db_.exec(
        "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,`图标索引`,"
        "`修改编号`) values (1,'rzbl_1','工作日志','0','日志类别',1,'1'),"
        "(2,'rzbl_2','会议记录','rzbl_1','日志类别',2,'101'),"
        "(3,'rzbl_3','周会','rzbl_2','日志类别',3,'10101'),"
        "(4,'rzbl_4','出差','rzbl_1','日志类别',2,'102'),"
        "(5,'rzbl_5','总结','rzbl_1','日志类别',2,'103')");
    db_.exec(
        "create table rz (`id` int not null auto_increment primary key, `标题` varchar(100) not "
        "null default '', `类别编号` varchar(100) not null default '', `编号` varchar(100) not "
        "null default '') engine=InnoDB default charset=gbk");
    for (const char* related : {"rz_fj", "rz_pl"}) {
      db_.exec(std::string("create table ") + related +
               " (`id` int not null auto_increment primary key, `日志编号` varchar(100) not null "
               "default '') engine=InnoDB default charset=gbk");
    }
    db_.exec(
        "insert into rz (`标题`,`类别编号`,`编号`) values ('出差一','rzbl_4','L1'),"
        "('出差二','rzbl_4','L2'),('周会纪要','rzbl_3','L3')");
    db_.exec("insert into rz_fj (`日志编号`) values ('L1'),('L2'),('L3')");
    db_.exec("insert into rz_pl (`日志编号`) values ('L1'),('L2')");
    db_.exec(
        "insert into host_schemes (`code`,`employee`,`number`,`columns`,`page_size`) values "
        "('012_009','','9001','标题,类别编号',20)");
    db_.exec(
        "insert into host_permissions (`employee`,`menu`,`rights`) values "
        "('E001','043_01','50,51,52')");
  }

  // The configuration tree 系统配置 > 打印, 界面 and four items under 打印.
  void seed_configuration() {
    db_.exec(
        "insert into host_schemes (`code`,`employee`,`number`,`columns`,`page_size`) values "
        "('012_008','','8001','配置项,内容,模块号',20)");
    db_.exec(
        "insert into host_permissions (`employee`,`menu`,`rights`) values "
        "('E001','1095','50,51,52')");
    db_.exec(
        "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,"
        "`修改编号`) values (11,'pz_pzx_1','系统配置','0','pz_pzx','1'),"
        "(12,'pz_pzx_2','打印','pz_pzx_1','pz_pzx','101'),"
        "(13,'pz_pzx_3','界面','pz_pzx_1','pz_pzx','102')");
    for (const char* name : {"打印机", "份数", "纸张", "边距"}) {
      db_.exec(
          "insert into pz (`配置项`,`内容`,`备注`,`最后修改人员`,`最后修改时间`,`类别编号`,"
          "`模块号`) values ('" +
          std::string(name) + "','v','','E001','2007-01-29 10:00:00','pz_pzx_2','043')");
    }
  }

  // Each table's rows, sorted, so that any change of any row shows; read on the module's
  // connection, which sees its own uncommitted rows, unless another is given.
  std::map<std::string, Rows> snapshot(MYSQL* on = nullptr) const {
    std::map<std::string, Rows> all;
    for (const char* table : kTables) {
      Rows rows = rows_of(on != nullptr ? on : live_, std::string("select * from ") + table);
      std::sort(rows.begin(), rows.end());
      all[table] = std::move(rows);
    }
    return all;
  }

 public:
  std::vector<std::string> delete_order() {
    auto fn = module_.fn<DeleteOrderFn>("外部接口_删除数据");
    dytest::clear_journal();
    return {"result " +
            std::to_string(fn(handle_, "043", "xs`zb", "单号", "xs_mx", "主单号", "XS'1"))};
  }

  // 窗口_类别设置 on the log classification with rz and its related tables; `settings` drives it.
  void category_settings(dytest::ModalWindows::Script settings) {
    windows_.then("窗口_类别设置", std::move(settings));
    module_.fn<SettingsFn>("外部接口_类别设置")(handle_, "日志类别", "设置日志类别", "日志的类别",
                                                "rzbl_", 0, "删除日志类别", "以下日志将一并删除",
                                                "012_009", 0, "rz", "类别编号", "编号",
                                                "rz_fj,rz_pl", "日志编号", 1, "043_01", "E001");
  }

  std::vector<std::string> modify_category() {
    windows_.then("窗口_类别编辑", [](int32_t d) {
      type(d, "编辑框_修改编号", "1-01");
      type(d, "编辑框_名称", "例会");
      dytest::clear_journal();
      click(d, "超级按钮_确定");
    });
    category_settings([](int32_t w) {
      const int32_t tree = control(w, "树型框_类别");
      winshim_tree_select(tree, 1);  // 会议记录
      click(w, "超级按钮_修改");
    });
    return {};
  }

  // 删除 on the category of that name in 窗口_类别设置.
  void delete_in_settings(const std::string& name) {
    category_settings([name](int32_t w) {
      const std::vector<dytest::TreeEntry> items = dytest::tree_entries(control(w, "树型框_类别"));
      const auto found = std::find_if(items.begin(), items.end(),
                                      [&](const dytest::TreeEntry& e) { return e.text == name; });
      ASSERT_NE(found, items.end());
      winshim_tree_select(control(w, "树型框_类别"), static_cast<int32_t>(found - items.begin()));
      dytest::clear_journal();
      click(w, "超级按钮_删除");
    });
  }

  // 出差 with its two records and their related rows, confirmed in 窗口_删除确认.
  std::vector<std::string> delete_category() {
    windows_.then("窗口_删除确认", [](int32_t d) {
      dytest::clear_journal();
      click(d, "超级按钮_确定");
    });
    delete_in_settings("出差");
    return {};
  }

  // 总结, which no record uses, on the host's question.
  std::vector<std::string> delete_leaf_category() {
    host_journal_set_answer("001_043_00037", 5);
    delete_in_settings("总结");
    return {};
  }

  // 窗口_配置项管理 on 打印 (tree item 1); `body` runs there.
  void on_print(dytest::ModalWindows::Script body) {
    windows_.then("窗口_配置项管理", [body](int32_t w) {
      winshim_tree_select(control(w, "树型框_配置项"), 1);
      body(w);
    });
    module_.fn<ManagerFn>("外部接口_配置项管理")(handle_, "E001");
  }

  std::vector<std::string> delete_configuration() {
    host_journal_set_answer("001_043_00014", 5);
    on_print([](int32_t w) {
      const int32_t list = control(w, "超级列表框_显示");
      for (int32_t row : {0, 1, 2}) winshim_list_select(list, row, 1);
      dytest::clear_journal();
      winshim_toolbar_click(control(w, "工具条_管理"), toolbar_index(w, "删除配置项"));
    });
    return {};
  }

  std::vector<std::string> modify_configuration() {
    windows_.then("窗口_配置项编辑", [](int32_t d) {
      type(d, "编辑框_内容", "new");
      dytest::clear_journal();
      click(d, "超级按钮_确定");
    });
    on_print([](int32_t w) {
      winshim_list_select(control(w, "超级列表框_显示"), 0, 0);  // 打印机
      winshim_toolbar_click(control(w, "工具条_管理"), toolbar_index(w, "修改配置项"));
    });
    return {};
  }

  // 月会 under 会议记录, through 新建 and the edit dialog.
  std::vector<std::string> add_category() {
    windows_.then("窗口_类别编辑", [](int32_t d) {
      type(d, "编辑框_修改编号", "10102");
      type(d, "编辑框_名称", "月会");
      dytest::clear_journal();
      click(d, "超级按钮_确定");
    });
    category_settings([](int32_t w) {
      winshim_tree_select(control(w, "树型框_类别"), 1);  // 会议记录
      click(w, "超级按钮_新建");
    });
    return {};
  }

  std::vector<std::string> add_configuration() {
    windows_.then("窗口_配置项编辑", [](int32_t d) {
      type(d, "编辑框_配置项名称", "页眉");
      type(d, "编辑框_内容", "v");
      type(d, "编辑框_模块员", "043");
      dytest::clear_journal();
      click(d, "超级按钮_确定");
    });
    on_print([](int32_t w) {
      winshim_toolbar_click(control(w, "工具条_管理"), toolbar_index(w, "添加配置项"));
    });
    return {};
  }

  std::vector<std::string> add_master() {
    dytest::clear_journal();
    return {"result " + std::to_string(module_.fn<AddMasterFn>("外部接口_添加主表")(handle_, "销售",
                                                                                    "XS9", "043"))};
  }

  std::vector<std::string> add_first_category() {
    dytest::clear_journal();
    return {"result " + std::to_string(module_.fn<AddTopFn>("外部接口_添加父分类")(
                            handle_, "khlb_1", "客户", "", "客户类别", 1))};
  }

 private:
  static int32_t toolbar_index(int32_t window, const std::string& caption) {
    const int32_t bar = control(window, "工具条_管理");
    const auto count = winshim_send_message(bar, TB_BUTTONCOUNT, 0, 0);
    for (int32_t i = 0; i < count; ++i) {
      char buffer[64] = {};
      winshim_send_message(bar, TB_GETBUTTONTEXTA, static_cast<uintptr_t>(i),
                           reinterpret_cast<intptr_t>(buffer));
      if (caption == buffer) return i;
    }
    ADD_FAILURE() << "no toolbar button " << dytest::utf8(caption);
    return -1;
  }

 protected:
  dytest::TestDatabase db_;
  dytest::Module module_;
  dytest::MessageBoxes boxes_{IDYES};
  dytest::ModalWindows windows_;
  // The connection the module is given; another one after a kill.
  MYSQL* live_ = db_.mysql();
  int32_t handle_ = db_.handle();
};

class WriteFaults : public WriteFaultsBase, public testing::WithParamInterface<Case> {};

TEST_P(WriteFaults, LeaveEveryTableAsItWasAndTellTheFailure) {
  const Case& k = GetParam();
  if (k.table != nullptr) {
    db_.exec(std::string("create trigger fault before ") + k.event + " on " + k.table +
             " for each row begin if " + k.condition +
             " then signal sqlstate '45000' set message_text='fault'; end if; end");
  }
  MYSQL* holder = nullptr;
  if (*k.lock != '\0') {
    db_.exec("set session innodb_lock_wait_timeout=1");
    holder = dytest::connect("gbk", db_.name());
    ASSERT_EQ(mysql_query(holder, "begin"), 0) << mysql_error(holder);
    ASSERT_EQ(mysql_query(holder, k.lock), 0) << mysql_error(holder);
    mysql_free_result(mysql_store_result(holder));
  }
  const auto before = snapshot();

  std::vector<std::string> outcome = k.act(*this);
  for (const dytest::Call& call : dytest::journal({"message"})) {
    outcome.push_back(call.args.size() > 1 ? call.args[1] : "?");
  }

  if (holder != nullptr) {
    mysql_query(holder, "rollback");
    mysql_close(holder);
  }
  EXPECT_EQ(outcome, k.outcome);
  const auto after = snapshot();
  for (const char* table : kTables) {
    EXPECT_EQ(after.at(table), before.at(table)) << "table " << dytest::utf8(table);
  }
}

std::vector<std::string> order(WriteFaultsBase& f) { return f.delete_order(); }
std::vector<std::string> category_modify(WriteFaultsBase& f) { return f.modify_category(); }
std::vector<std::string> category_delete(WriteFaultsBase& f) { return f.delete_category(); }
std::vector<std::string> leaf_delete(WriteFaultsBase& f) { return f.delete_leaf_category(); }
std::vector<std::string> config_delete(WriteFaultsBase& f) { return f.delete_configuration(); }
std::vector<std::string> config_modify(WriteFaultsBase& f) { return f.modify_configuration(); }

const char* const kOrderRow = "old.`模块号`='043' and old.`单号`='XS''1'";
const std::vector<std::string> kOrderFails = {"result 0"};
const std::vector<std::string> kCategoryDeleteFails = {"001_043_00042"};
const std::vector<std::string> kConfigDeleteFails = {"001_043_00014", "001_043_00015"};

INSTANTIATE_TEST_SUITE_P(
    Paths, WriteFaults,
    testing::Values(
        // The order's detail tables, deleted first: the later statements must not run on.
        Case{"order_jxc_dd_js", "jxc_dd_js", "delete", kOrderRow, "", order, kOrderFails},
        Case{"order_jxc_dd_tp", "jxc_dd_tp", "delete", kOrderRow, "", order, kOrderFails},
        Case{"order_jxc_dd_wd", "jxc_dd_wd", "delete", kOrderRow, "", order, kOrderFails},
        // The last table locked elsewhere: a lock wait timeout takes back only its own
        // statement, so the five deletions before it stay unless the module rolls back.
        Case{"order_jxc_zb_locked", nullptr, "", "",
             "select * from jxc_zb where `模块号`='043' "
             "and `订单号`='XS''1' for update",
             order, kOrderFails},
        Case{"category_modify_update",
             "personmanage_sort",
             "update",
             "old.`id`=2",
             "",
             category_modify,
             {"001_043_00032"}},
        Case{"category_modify_locked",
             nullptr,
             "",
             "",
             "select * from personmanage_sort where `id`=2 for update",
             category_modify,
             {"001_043_00032"}},
        // The second record's rows fail, after the first record's went.
        Case{"category_delete_related_first", "rz_fj", "delete", "old.`日志编号`='L2'", "",
             category_delete, kCategoryDeleteFails},
        Case{"category_delete_related_second", "rz_pl", "delete", "old.`日志编号`='L2'", "",
             category_delete, kCategoryDeleteFails},
        Case{"category_delete_main", "rz", "delete", "old.`编号`='L2'", "", category_delete,
             kCategoryDeleteFails},
        Case{"category_delete_main_locked", nullptr, "", "",
             "select * from rz where `编号`='L2' for update", category_delete,
             kCategoryDeleteFails},
        // Three selected rows, the first and the last refused (the middle one: manager tests).
        Case{"config_delete_first_row", "pz", "delete", "old.`配置项`='打印机'", "", config_delete,
             kConfigDeleteFails},
        Case{"config_delete_third_row", "pz", "delete", "old.`配置项`='纸张'", "", config_delete,
             kConfigDeleteFails},
        Case{"config_delete_locked", nullptr, "", "",
             "select * from pz where `配置项`='纸张' for update", config_delete,
             kConfigDeleteFails},
        Case{"config_modify_locked",
             nullptr,
             "",
             "",
             "select * from pz where `配置项`='打印机' for update",
             config_modify,
             {"001_043_00024"}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Each write path with each row write in turn failing ------------------------------------------

enum class Fault { error, lock_timeout, kill };

// One write path: what it returns and tells when it works, and when a write fails.
struct Transaction {
  const char* name;
  std::function<std::vector<std::string>(WriteFaultsBase&)> act;
  std::vector<std::string> success, failure;
  // After a kill, when it tells more than the failure (windows reading again on the lost
  // connection); empty: the failure.
  std::vector<std::string> killed = {};
};

void PrintTo(const Transaction& t, std::ostream* os) { *os << t.name; }
void PrintTo(Fault f, std::ostream* os) {
  *os << (f == Fault::error ? "error" : f == Fault::lock_timeout ? "lock timeout" : "kill");
}

class EveryWrite : public WriteFaultsBase,
                   public testing::WithParamInterface<std::tuple<Transaction, Fault>> {
 protected:
  // Every row write on the tables counts; the one numbered @dy_fail_at meets the fault named by
  // @dy_fault. The counters are the module connection's own session variables.
  EveryWrite() {
    db_.exec("create table dy_lock (`id` int primary key) engine=InnoDB");
    db_.exec("insert into dy_lock values (1)");
    int n = 0;
    for (const char* table : kTables) {
      for (const char* event : {"insert", "update", "delete"}) {
        db_.exec("create trigger dy_fault_" + std::to_string(n++) + " before " + event + " on " +
                 table +
                 " for each row begin set @dy_row = ifnull(@dy_row, 0) + 1; "
                 "if @dy_row = @dy_fail_at then "
                 "if @dy_fault = 'error' then signal sqlstate '45000' set message_text='fault'; "
                 "elseif @dy_fault = 'lock' then "
                 "select `id` into @dy_x from dy_lock where `id` = 1 for update; "
                 "else set @dy_x = sleep(30); end if; end if; end");
      }
    }
  }
  ~EveryWrite() override {
    if (holder_ != nullptr) mysql_close(holder_);
  }

  void exec(const std::string& sql) const {
    EXPECT_EQ(mysql_query(live_, sql.c_str()), 0) << sql << ": " << mysql_error(live_);
  }

  // Holds the row every lock fault waits for.
  void hold_lock() {
    holder_ = dytest::connect("gbk", db_.name());
    ASSERT_EQ(mysql_query(holder_, "begin"), 0);
    ASSERT_EQ(mysql_query(holder_, "select * from dy_lock where `id` = 1 for update"), 0);
    mysql_free_result(mysql_store_result(holder_));
  }

  // Arms the fault at row write k on the module's connection.
  void arm(Fault fault, int k) const {
    const char* name = fault == Fault::error          ? "error"
                       : fault == Fault::lock_timeout ? "lock"
                                                      : "kill";
    exec(std::string("set @dy_row = 0, @dy_fail_at = ") + std::to_string(k) + ", @dy_fault = '" +
         name + "', session innodb_lock_wait_timeout = 0");
  }

  bool fired(int k) const {
    const Rows row = rows_of(live_, "select @dy_row");
    return !row.empty() && row[0][0] != "NULL" && std::stoi(row[0][0]) >= k;
  }

  MYSQL* holder_ = nullptr;
  size_t boxes_shown_ = 0;
};

TEST_P(EveryWrite, AtEachRowWriteLeavesTheTablesAndTellsTheFailure) {
  const auto& [t, fault] = GetParam();
  if (fault == Fault::lock_timeout) hold_lock();
  for (int k = 1;; ++k) {
    SCOPED_TRACE("row write " + std::to_string(k));
    ASSERT_LE(k, 30) << "the fault never stopped firing";
    arm(fault, k);
    const auto before = snapshot();
    boxes_shown_ = boxes_.shown().size();
    host_journal_clear_answers();
    std::vector<std::string> outcome;
    bool hit = false;
    {
      std::optional<dytest::Killer> killer;
      if (fault == Fault::kill) killer.emplace(db_.name(), mysql_thread_id(live_));
      outcome = t.act(*this);
      if (killer) hit = killer->stop();
    }
    for (std::string& told_now : told(boxes_shown_)) outcome.push_back(std::move(told_now));
    if (fault != Fault::kill) hit = fired(k);
    if (!hit) {
      // Past the last write: the same call works, on the connection of the moment.
      EXPECT_GT(k, 1) << "no row write at all";
      EXPECT_EQ(outcome, t.success);
      break;
    }
    if (fault == Fault::kill) {
      replace_connection();
      EXPECT_EQ(outcome, t.killed.empty() ? t.failure : t.killed);
    } else {
      EXPECT_EQ(outcome, t.failure);
    }
    const auto after = snapshot();
    for (const char* table : kTables) {
      EXPECT_EQ(after.at(table), before.at(table)) << "table " << dytest::utf8(table);
    }
  }
  if (holder_ != nullptr) mysql_query(holder_, "rollback");
}

std::vector<std::string> add_master(WriteFaultsBase& f) { return f.add_master(); }
std::vector<std::string> add_first_category(WriteFaultsBase& f) { return f.add_first_category(); }
std::vector<std::string> add_category(WriteFaultsBase& f) { return f.add_category(); }
std::vector<std::string> config_add(WriteFaultsBase& f) { return f.add_configuration(); }

const std::vector<std::string> kConfigModifyFails = {"001_043_00024"};
// On the lost connection the window then fails to read again: the tree loader's own box, and
// the manager's message that the chosen category cannot be read ("读取所选类别失败。").
const char* const kTreeLost = "box 错误";
const char* const kListLost = "001_043_00010";

// The write paths, as each tells its success and its failure.
const std::vector<Transaction>& transactions() {
  static const std::vector<Transaction> all = {
      Transaction{"order_deletion", order, {"result 1"}, kOrderFails},
      Transaction{"master_row", add_master, {"result 1"}, {"result 0"}},
      Transaction{"first_category", add_first_category, {"result 1"}, {"result 2"}},
      Transaction{"category_add",
                  add_category,
                  {"001_043_00031"},
                  {"001_043_00030"},
                  {"001_043_00030", kTreeLost}},
      Transaction{"category_modify",
                  category_modify,
                  {"001_043_00033"},
                  {"001_043_00032"},
                  {"001_043_00032", kTreeLost}},
      Transaction{"category_deletion",
                  category_delete,
                  {"001_043_00041"},
                  kCategoryDeleteFails,
                  {"001_043_00042", kTreeLost}},
      Transaction{"leaf_category_deletion",
                  leaf_delete,
                  {"001_043_00037", "001_043_00038"},
                  {"001_043_00037", "001_043_00039"},
                  {"001_043_00037", "001_043_00039", kTreeLost}},
      Transaction{"configuration_add",
                  config_add,
                  {"001_043_00022"},
                  {"001_043_00021"},
                  {"001_043_00021", kListLost, kTreeLost}},
      Transaction{"configuration_modify",
                  config_modify,
                  {"001_043_00023"},
                  kConfigModifyFails,
                  {"001_043_00024", kListLost, kTreeLost}},
      Transaction{"configuration_deletion",
                  config_delete,
                  {"001_043_00014", "001_043_00016"},
                  kConfigDeleteFails,
                  {"001_043_00014", "001_043_00015", kListLost, kTreeLost}}};
  return all;
}

INSTANTIATE_TEST_SUITE_P(Paths, EveryWrite,
                         testing::Combine(testing::ValuesIn(transactions()),
                                          testing::Values(Fault::error, Fault::lock_timeout,
                                                          Fault::kill)),
                         [](const testing::TestParamInfo<std::tuple<Transaction, Fault>>& info) {
                           const Fault fault = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) +
                                  (fault == Fault::error          ? "_error"
                                   : fault == Fault::lock_timeout ? "_lock"
                                                                  : "_kill");
                         });

// Each transaction meeting a failure at the host's commit -----------------------------------

// A path whose writes end in a host commit, and what it tells when its connection is lost just
// before the commit: as after a kill during a write unless given. (A deletion says that its
// outcome is unknown, in the module's own box.)
struct Committing {
  const char* transaction;
  std::vector<std::string> lost = {};
};

void PrintTo(const Committing& c, std::ostream* os) { *os << c.transaction; }

const Committing kCommitting[] = {
    {"order_deletion"},
    {"category_add"},
    {"category_modify"},
    {"category_deletion", {"box 错误", kTreeLost}},
    {"leaf_category_deletion", {"001_043_00037", "box 错误", kTreeLost}},
    {"configuration_add"},
    {"configuration_modify"},
    {"configuration_deletion"}};

const Transaction& transaction(const std::string& name) {
  for (const Transaction& t : transactions()) {
    if (name == t.name) return t;
  }
  throw std::invalid_argument(name);
}

// Once armed, at_commit runs at the outermost commit of the module's transaction, before the
// host sends it.
class AtCommit : public WriteFaultsBase {
 protected:
  ~AtCommit() override { disarm(); }
  void arm() { host_journal_set_hook(&AtCommit::on_entry, this); }
  static void disarm() { host_journal_set_hook(nullptr, nullptr); }
  virtual void at_commit() = 0;

  bool committed_ = false;

 private:
  static void on_entry(const char* kind, int32_t argc, const char* const* argv, void* context) {
    auto* self = static_cast<AtCommit*>(context);
    if (self->committed_ || std::string(kind) != "commit" || argc < 3 ||
        std::string(argv[2]) != "1") {
      return;
    }
    self->committed_ = true;
    self->at_commit();
  }
};

// The connection is killed just before the commit: the commit fails on the client side.
class CommitLost : public AtCommit, public testing::WithParamInterface<Committing> {
 protected:
  void at_commit() override { dytest::kill_session(db_.name(), mysql_thread_id(live_)); }
};

TEST_P(CommitLost, TellsTheFailureLeavesTheTablesAndTheNextCallWorks) {
  const Transaction& t = transaction(GetParam().transaction);
  const auto before = snapshot();
  const size_t boxes = boxes_.shown().size();
  arm();
  std::vector<std::string> outcome = t.act(*this);
  for (std::string& told_now : told(boxes)) outcome.push_back(std::move(told_now));
  ASSERT_TRUE(committed_) << "no commit";
  disarm();
  replace_connection();
  const std::vector<std::string>& killed = t.killed.empty() ? t.failure : t.killed;
  EXPECT_EQ(outcome, GetParam().lost.empty() ? killed : GetParam().lost);
  const auto after = snapshot();
  for (const char* table : kTables) {
    EXPECT_EQ(after.at(table), before.at(table)) << "table " << dytest::utf8(table);
  }

  outcome = t.act(*this);
  for (std::string& told_now : told(boxes_.shown().size())) outcome.push_back(told_now);
  EXPECT_EQ(outcome, t.success);
}

INSTANTIATE_TEST_SUITE_P(Paths, CommitLost, testing::ValuesIn(kCommitting),
                         [](const testing::TestParamInfo<Committing>& info) {
                           return std::string(info.param.transaction);
                         });

// Another host writes between the module's checks and its write: at the host's begin of the
// module's transaction, a second connection deletes the row the module is about to change or
// adds the one its check is about. The checks run inside the transaction and see it.
struct Meanwhile {
  const char* name;
  const char* transaction;
  // The other host's statements, run at the module's first begin (a transaction of its own,
  // left open, when `open`); the module then waits for its locks and gives up after a second.
  std::vector<const char*> statements;
  bool open;
  std::vector<std::string> outcome;
  const char* count;  // a query of one number after the other host's commit
  const char* expected;
};

void PrintTo(const Meanwhile& m, std::ostream* os) { *os << m.name; }

class BetweenCheckAndWrite : public WriteFaultsBase, public testing::WithParamInterface<Meanwhile> {
 protected:
  ~BetweenCheckAndWrite() override {
    host_journal_set_hook(nullptr, nullptr);
    if (other_ != nullptr) mysql_close(other_);
  }
  static void on_entry(const char* kind, int32_t, const char* const*, void* context) {
    auto* self = static_cast<BetweenCheckAndWrite*>(context);
    if (self->began_ || std::string(kind) != "begin") return;
    self->began_ = true;
    if (GetParam().open) mysql_query(self->other_, "begin");
    for (const char* statement : GetParam().statements) {
      EXPECT_EQ(mysql_query(self->other_, statement), 0) << mysql_error(self->other_);
    }
  }

  MYSQL* other_ = dytest::connect("gbk", db_.name());
  bool began_ = false;
};

TEST_P(BetweenCheckAndWrite, IsSeenByTheChecksInsideTheTransaction) {
  const Meanwhile& m = GetParam();
  if (m.open) db_.exec("set session innodb_lock_wait_timeout=1");
  host_journal_set_hook(&BetweenCheckAndWrite::on_entry, this);
  std::vector<std::string> outcome = transaction(m.transaction).act(*this);
  host_journal_set_hook(nullptr, nullptr);
  ASSERT_TRUE(began_) << "no transaction";
  for (std::string& told_now : told(0)) outcome.push_back(std::move(told_now));
  EXPECT_EQ(outcome, m.outcome);
  if (m.open) {
    ASSERT_EQ(mysql_query(other_, "commit"), 0);
  }
  EXPECT_EQ(rows_of(other_, m.count).at(0).at(0), m.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, BetweenCheckAndWrite,
    testing::Values(
        Meanwhile{"category_modify_of_a_deleted_row",
                  "category_modify",
                  {"delete from personmanage_sort where `id`=2"},
                  false,
                  {"001_043_00034"},
                  "select count(*) from personmanage_sort where `id`=2",
                  "0"},
        Meanwhile{"configuration_modify_of_a_deleted_row",
                  "configuration_modify",
                  {"delete from pz where `配置项`='打印机'"},
                  false,
                  {"001_043_00024"},
                  "select count(*) from pz where `配置项`='打印机'",
                  "0"},
        Meanwhile{"configuration_modify_to_a_name_added_meanwhile",
                  "configuration_modify",
                  {"insert into pz (`配置项`,`内容`,`模块号`) values ('打印机','w','043')"},
                  false,
                  {"001_043_00020"},
                  "select count(*) from pz where `配置项`='打印机' and `内容`='new'",
                  "0"},
        Meanwhile{"configuration_add_of_a_name_added_meanwhile",
                  "configuration_add",
                  {"insert into pz (`配置项`,`内容`,`模块号`) values ('页眉','w','043')"},
                  false,
                  {"001_043_00020"},
                  "select count(*) from pz where `配置项`='页眉'",
                  "1"},
        // Not committed yet: the duplicate test waits for it, and a plain read would not.
        Meanwhile{"configuration_add_of_a_name_being_added",
                  "configuration_add",
                  {"insert into pz (`配置项`,`内容`,`模块号`) values ('页眉','w','043')"},
                  true,
                  {"001_043_00021"},
                  "select count(*) from pz where `配置项`='页眉'",
                  "1"},
        Meanwhile{"first_category_of_a_classification_added_meanwhile",
                  "first_category",
                  {"insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) "
                   "values ('khlb_1','客户','0','客户类别')"},
                  false,
                  {"result 3"},
                  "select count(*) from personmanage_sort where `分类项`='客户类别'",
                  "1"},
        Meanwhile{"first_category_of_a_classification_being_added",
                  "first_category",
                  {"insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) "
                   "values ('khlb_1','客户','0','客户类别')"},
                  true,
                  {"result 2"},
                  "select count(*) from personmanage_sort where `分类项`='客户类别'",
                  "1"}),
    [](const testing::TestParamInfo<Meanwhile>& info) { return std::string(info.param.name); });

// Against a write of another branch on node 2 of the cluster.

// The other branch's conflicting write, made while the module's transaction on node 1 waits for
// its commit. `live` is the module's connection, which sees the transaction's own rows.
struct Conflict {
  const char* transaction;
  std::function<std::string(MYSQL* live)> write;
};

void PrintTo(const Conflict& c, std::ostream* os) { *os << c.transaction; }

// The id the module's own insert took, for a row of another branch to take it first.
std::string inserted_id(MYSQL* live, const char* table) {
  const Rows max = rows_of(live, std::string("select max(`id`) from ") + table);
  return max.empty() ? "0" : max[0][0];
}

class CommitConflicts : public AtCommit, public testing::WithParamInterface<Conflict> {
 protected:
  void SetUp() override {
    if (!dytest::on_cluster()) GTEST_SKIP() << "runs on the test cluster (scripts/db-cluster.sh)";
    node2_ = dytest::connect_node(2, "gbk", db_.name());
    // Causal reads and writes: node 2 has every row node 1 committed before.
    ASSERT_EQ(mysql_query(node2_, "set session wsrep_sync_wait = 15"), 0) << mysql_error(node2_);
    arm();
  }
  void TearDown() override {
    disarm();
    if (node2_ != nullptr) mysql_close(node2_);
  }

  // Node 2 writes and commits; once node 1 has applied that write (a causal read there
  // returns), the module's transaction has lost to it.
  void at_commit() override {
    const std::string write = GetParam().write(live_);
    EXPECT_EQ(mysql_query(node2_, write.c_str()), 0) << write << ": " << mysql_error(node2_);
    cluster_ = snapshot(node2_);
    MYSQL* node1 = dytest::connect("gbk", db_.name());
    EXPECT_EQ(mysql_query(node1, "set session wsrep_sync_wait = 1"), 0);
    rows_of(node1, "select 1");
    mysql_close(node1);
  }

  MYSQL* node2_ = nullptr;
  std::map<std::string, Rows> cluster_;  // the tables as the cluster has them
};

TEST_P(CommitConflicts, TellTheFailureLeaveTheClusterAsItIsAndTheNextCallWorks) {
  const Transaction& t = transaction(GetParam().transaction);
  std::vector<std::string> outcome = t.act(*this);
  std::vector<std::string> logged;
  for (const dytest::Call& call : dytest::journal({"message", "log"})) {
    if (call.kind == "message") {
      outcome.push_back(call.args.at(1));
      // Where the message carries the server's text, it is the commit's.
      if (!call.args.at(2).empty()) {
        EXPECT_THAT(call.args[2], testing::HasSubstr("Deadlock"));
      }
    } else if (call.args.at(3) == "00005" || call.args.at(3) == "00006") {
      logged.push_back(call.args[3] + " " + call.args.at(4));
    }
  }
  ASSERT_TRUE(committed_) << "no commit";
  EXPECT_EQ(outcome, t.failure);
  for (const std::string& entry : logged) EXPECT_NE(entry, "00005 rz") << "a deletion not done";
  const auto after = snapshot();
  for (const char* table : kTables) {
    EXPECT_EQ(after.at(table), cluster_.at(table)) << "table " << dytest::utf8(table);
  }

  disarm();
  outcome = t.act(*this);
  for (const dytest::Call& call : dytest::journal({"message"})) outcome.push_back(call.args.at(1));
  EXPECT_EQ(outcome, t.success);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, CommitConflicts,
    testing::Values(
        Conflict{"order_deletion",
                 [](MYSQL*) {
                   return std::string(
                       "update jxc_zb set `类别`='分部' where `模块号`='043' and "
                       "`订单号`='XS''1'");
                 }},
        Conflict{"category_add",
                 [](MYSQL* live) {
                   return "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,"
                          "`分类项`,`修改编号`) values (" +
                          inserted_id(live, "personmanage_sort") +
                          ",'rzbl_9','分部','rzbl_3','日志类别','9')";
                 }},
        Conflict{"category_modify",
                 [](MYSQL*) {
                   return std::string(
                       "update personmanage_sort set `类别备注`='分部' where `id`=2");
                 }},
        Conflict{
            "category_deletion",
            [](MYSQL*) { return std::string("update rz set `标题`='分部' where `编号`='L1'"); }},
        Conflict{"leaf_category_deletion",
                 [](MYSQL*) {
                   return std::string(
                       "update personmanage_sort set `类别备注`='分部' where `id`=5");
                 }},
        Conflict{"configuration_add",
                 [](MYSQL* live) {
                   return "insert into pz (`id`,`配置项`,`内容`,`类别编号`,`模块号`) values (" +
                          inserted_id(live, "pz") + ",'页脚','分部','pz_pzx_2','043')";
                 }},
        Conflict{"configuration_modify",
                 [](MYSQL*) {
                   return std::string("update pz set `备注`='分部' where `配置项`='打印机'");
                 }},
        Conflict{"configuration_deletion",
                 [](MYSQL*) {
                   return std::string("update pz set `备注`='分部' where `配置项`='份数'");
                 }}),
    [](const testing::TestParamInfo<Conflict>& info) {
      return std::string(info.param.transaction);
    });

}  // namespace
