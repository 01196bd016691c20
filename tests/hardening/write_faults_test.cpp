// The write paths' transactions with one statement made to fail: by a trigger refusing one chosen
// row, or by a row lock another connection holds past the lock wait timeout. Every table must be
// exactly as before and the user must be told the failure, never the success. Faults already
// shown elsewhere (order/category tests, config dialog tests) are not repeated here.
#include <gtest/gtest.h>
#include <host_journal.h>
#include <winshim.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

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

using Rows = std::vector<std::vector<std::string>>;

// Every table a write path of these cases touches.
const char* const kTables[] = {
    "personmanage_sort", "rz",        "rz_fj", "rz_pl",    "pz",    "jxc_dd_js",
    "jxc_dd_tp",         "jxc_dd_wd", "xs_mx", "`xs``zb`", "jxc_zb"};

class WriteFaults;

struct Case {
  const char* name;
  // A trigger "before EVENT on TABLE" refusing the rows matching the condition; no table: none.
  const char* table;
  const char* event;
  const char* condition;
  // A row lock held by another connection: the statement locking it; none when empty.
  const char* lock;
  std::function<std::vector<std::string>(WriteFaults&)> act;  // what the call returned, if any
  std::vector<std::string> outcome;  // the call's result, then the message codes shown
};

// Cases print as their names, not as bytes.
void PrintTo(const Case& k, std::ostream* os) { *os << k.name; }

class WriteFaults : public testing::TestWithParam<Case> {
 protected:
  WriteFaults() {
    dytest::clear_journal();
    host_journal_clear_answers();
    seed_orders();
    seed_categories();
    seed_configuration();
  }
  ~WriteFaults() override { host_journal_clear_answers(); }

  // The order XS'1 of module 043 in all six tables, beside rows it must not touch.
  void seed_orders() {
    db_.exec("create table `xs``zb` (`单号` varchar(100)) engine=InnoDB");
    db_.exec("create table xs_mx (`主单号` varchar(100)) engine=InnoDB");
    for (const char* table : {"jxc_dd_js", "jxc_dd_tp", "jxc_dd_wd"}) {
      db_.exec(std::string("insert into ") + table +
               " (`模块号`,`单号`) values ('043','XS''1'),('043','XS''1'),('012','XS''1'),"
               "('043','XS2')");
    }
    db_.exec(
        "insert into jxc_zb (`模块号`,`订单号`) values ('043','XS''1'),('012','XS''1'),"
        "('043','XS2')");
    db_.exec("insert into `xs``zb` values ('XS''1'),('XS2')");
    db_.exec("insert into xs_mx values ('XS''1'),('XS''1'),('XS2')");
  }

  // The log classification 工作日志 > 会议记录 > 周会, 工作日志 > 出差; two records under 出差
  // and one under 周会, each with related rows linked by 编号.
  void seed_categories() {
    db_.exec(
        "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,`图标索引`,"
        "`修改编号`) values (1,'rzbl_1','工作日志','0','日志类别',1,'1'),"
        "(2,'rzbl_2','会议记录','rzbl_1','日志类别',2,'101'),"
        "(3,'rzbl_3','周会','rzbl_2','日志类别',3,'10101'),"
        "(4,'rzbl_4','出差','rzbl_1','日志类别',2,'102')");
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

  // Each table's rows, sorted, so that any change of any row shows.
  std::map<std::string, Rows> snapshot() const {
    std::map<std::string, Rows> all;
    for (const char* table : kTables) {
      Rows rows = db_.rows(std::string("select * from ") + table);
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
            std::to_string(fn(db_.handle(), "043", "xs`zb", "单号", "xs_mx", "主单号", "XS'1"))};
  }

  // 窗口_类别设置 on the log classification with rz and its related tables; `settings` drives it.
  void category_settings(dytest::ModalWindows::Script settings) {
    windows_.then("窗口_类别设置", std::move(settings));
    module_.fn<SettingsFn>("外部接口_类别设置")(
        db_.handle(), "日志类别", "设置日志类别", "日志的类别", "rzbl_", 0, "删除日志类别",
        "以下日志将一并删除", "012_009", 0, "rz", "类别编号", "编号", "rz_fj,rz_pl", "日志编号", 1,
        "043_01", "E001");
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

  // 出差 with its two records and their related rows, confirmed in 窗口_删除确认.
  std::vector<std::string> delete_category() {
    windows_.then("窗口_删除确认", [](int32_t d) {
      dytest::clear_journal();
      click(d, "超级按钮_确定");
    });
    category_settings([](int32_t w) {
      const std::vector<dytest::TreeEntry> items = dytest::tree_entries(control(w, "树型框_类别"));
      const auto found = std::find_if(items.begin(), items.end(),
                                      [](const dytest::TreeEntry& e) { return e.text == "出差"; });
      ASSERT_NE(found, items.end());
      winshim_tree_select(control(w, "树型框_类别"), static_cast<int32_t>(found - items.begin()));
      click(w, "超级按钮_删除");
    });
    return {};
  }

  // 窗口_配置项管理 on 打印 (tree item 1); `body` runs there.
  void on_print(dytest::ModalWindows::Script body) {
    windows_.then("窗口_配置项管理", [body](int32_t w) {
      winshim_tree_select(control(w, "树型框_配置项"), 1);
      body(w);
    });
    module_.fn<ManagerFn>("外部接口_配置项管理")(db_.handle(), "E001");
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
};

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

std::vector<std::string> order(WriteFaults& f) { return f.delete_order(); }
std::vector<std::string> category_modify(WriteFaults& f) { return f.modify_category(); }
std::vector<std::string> category_delete(WriteFaults& f) { return f.delete_category(); }
std::vector<std::string> config_delete(WriteFaults& f) { return f.delete_configuration(); }
std::vector<std::string> config_modify(WriteFaults& f) { return f.modify_configuration(); }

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

}  // namespace
