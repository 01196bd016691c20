// Bad arguments at every export: each gets its documented failure value or message and nothing
// else (no crash, nothing written, no statement that escapes its quoting). The window exports
// either refuse with the host's message and open nothing, or open their window with the bad text
// shown as it came; the driver closes each window at once.
#include <gtest/gtest.h>
#include <host_journal.h>
#include <winshim.h>

#include <climits>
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

using TextFn2 = const char* (*)(int32_t, const char*);
using TextFn3 = const char* (*)(int32_t, const char*, const char*);
using TextFn4 = const char* (*)(int32_t, const char*, const char*, const char*);
using IntFn2 = int32_t (*)(int32_t, const char*);
using IntFn4 = int32_t (*)(int32_t, const char*, const char*, const char*);
using AddTopFn = int32_t (*)(int32_t, const char*, const char*, const char*, const char*, int32_t);
using DeleteFn = int32_t (*)(int32_t, const char*, const char*, const char*, const char*,
                             const char*, const char*);
using TreeFn = void (*)(int32_t, int32_t, const char*, int32_t, const char*, int32_t);
using TimeFn = void (*)(int32_t, int32_t, const char*, const char*, int32_t, int32_t, int32_t,
                        int32_t);

// 1 << 20 is 1048576, the byte count the caption expectations spell out. The text lives at
// namespace scope, so the c_str() pointers the cases pass stay valid for the whole call.
const std::string kMegabyte(1 << 20, 'x');

// Cases are plain values that know no fixture, so the handles that exist only at run time reach
// them through this bundle, built afresh in the test body.
struct Env {
  const dytest::Module& module;
  int32_t c;      // a live connection
  int32_t gone;   // a handle that was registered and then unregistered
  int32_t tree;   // a tree view holding one item
  int32_t combo;  // a window of the wrong class
};

// The call returns only the part it can see itself, an item count or a return value. The test body
// then appends the box titles, so "items=0 box:错误" is matched in two halves.
struct Case {
  const char* name;
  std::function<std::string(const Env&)> call;  // the outcome, as text
  std::string expected;
};

// The count tells three outcomes apart: 1 means the host's own item was left alone, 0 means the
// tree was cleared and nothing was added, and a higher number means it was refilled.
std::string items(int32_t tree) {
  return "items=" + std::to_string(winshim_send_message(tree, TVM_GETCOUNT, 0, 0));
}

// h is the window given to the export, but the count is read from e.tree whatever h is. With a
// wrong window, "items=1" therefore shows that the real tree was not touched instead.
std::string tree_call(const Env& e, int32_t c, int32_t h, const char* f, int32_t i) {
  e.module.fn<TreeFn>("外部接口_读类别到树")(c, h, f, i, "", 0);
  return items(e.tree);
}

// The window is the good tree in each use; only the connection, the two names and the flag d vary.
std::string time_call(const Env& e, int32_t c, const char* t, const char* f, int32_t d) {
  e.module.fn<TimeFn>("外部接口_读时间类别到树")(c, e.tree, t, f, d, 1, 2, 3);
  // The current year with its twelve months (no days), or the tree as it was.
  return items(e.tree);
}

// Each case gets its own database, module and windows, so what one call leaves behind cannot
// colour the next outcome.
class BadArguments : public testing::TestWithParam<Case> {
 protected:
  BadArguments() {
    // Two rows, parent and child, under 树. The test expects exactly this count afterwards, so a
    // written or deleted row shows up.
    db_.exec(
        "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) values "
        "('a_1','甲','0','树'),('a_2','乙','a_1','树')");
    // Taking a real connection through register and unregister gives a number that was once valid,
    // a different situation from 424242, which was never handed out. Unregistering comes before
    // mysql_close, so the handle at no time names a closed connection.
    MYSQL* other = dytest::connect("gbk", db_.name());
    gone_ = winshim_register_connection(other);
    winshim_unregister_connection(gone_);
    mysql_close(other);
    tree_ = winshim_create_window("SysTreeView32");
    // A live window that is simply not a tree view, as opposed to 987654, which names no window.
    combo_ = winshim_create_window("ComboBox");
    // One item is placed in the tree up front. Without it a refused call and a cleared tree would
    // both count 0. The const_cast only satisfies the struct's char* field; an insert reads the
    // text and does not write to it.
    TVINSERTSTRUCTA insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char*>("host item");
    winshim_send_message(tree_, TVM_INSERTITEMA, 0, reinterpret_cast<intptr_t>(&insert));
    dytest::clear_journal();
  }
  // A destructor's body runs before the members are destroyed, so the windows go while the module
  // and the database are still there.
  ~BadArguments() override {
    winshim_destroy_window(tree_);
    winshim_destroy_window(combo_);
  }
  dytest::TestDatabase db_;
  dytest::Module module_;
  dytest::MessageBoxes boxes_;
  int32_t gone_ = 0, tree_ = 0, combo_ = 0;
};

TEST_P(BadArguments, GiveTheDocumentedOutcome) {
  const Env env{module_, db_.handle(), gone_, tree_, combo_};
  // The call has to finish before the boxes are read, because the loop below collects what was
  // shown during it.
  std::string outcome = GetParam().call(env);
  // Titles are appended in the order shown, so an unexpected extra box fails the case just as a
  // missing one does.
  for (const auto& box : boxes_.shown()) outcome += " box:" + box.title;
  EXPECT_EQ(dytest::utf8(outcome), dytest::utf8(GetParam().expected));
  // Nothing that the calls could have written reached the tables.
  EXPECT_EQ(db_.scalar("select count(*) from personmanage_sort"), "2");
  // This is the table that the time tree, number and delete cases name in their arguments; it has
  // to stay empty.
  EXPECT_EQ(db_.scalar("select count(*) from jxc_zb"), "0");
}

// 1 year + 12 months = 13. The host's item is not in the sum, so the tree was cleared first. An
// unknown connection or a strange table name still gives 13, so the year does not depend on the
// query succeeding.
const std::string kEmptyYear = "items=13";  // the current year and its twelve months

// Only the null texts and the index INT_MIN bring up 参数错误 and leave the tree as it was; INT_MAX
// leaves it silently. A classification that matches nothing clears it. The first field becomes
// part of the test's name, so it must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Exports, BadArguments,
    testing::Values(
        Case{"tree_connection_never_registered",
             [](const Env& e) { return tree_call(e, 424242, e.tree, "树", -1); },
             "items=0 box:错误"},
        Case{"tree_connection_unregistered",
             [](const Env& e) { return tree_call(e, e.gone, e.tree, "树", -1); },
             "items=0 box:错误"},
        Case{"tree_window_that_does_not_exist",
             [](const Env& e) { return tree_call(e, e.c, 987654, "树", -1); }, "items=1"},
        Case{"tree_window_of_the_wrong_class",
             [](const Env& e) { return tree_call(e, e.c, e.combo, "树", -1); }, "items=1"},
        Case{"tree_item_index_far_past_the_end",
             [](const Env& e) { return tree_call(e, e.c, e.tree, "树", INT_MAX); }, "items=1"},
        Case{"tree_item_index_very_negative",
             [](const Env& e) { return tree_call(e, e.c, e.tree, "树", INT_MIN); },
             "items=1 box:参数错误"},
        Case{"tree_null_classification",
             [](const Env& e) { return tree_call(e, e.c, e.tree, nullptr, -1); },
             "items=1 box:参数错误"},
        Case{"tree_classification_of_one_megabyte",
             [](const Env& e) { return tree_call(e, e.c, e.tree, kMegabyte.c_str(), -1); },
             "items=0"},
        Case{"tree_classification_ending_in_a_lone_lead_byte",
             [](const Env& e) { return tree_call(e, e.c, e.tree, "树\xBF", -1); }, "items=0"},
        Case{"tree_classification_lead_byte_then_quote",
             [](const Env& e) { return tree_call(e, e.c, e.tree, "\xBF' or '1'='1", -1); },
             "items=0"},
        Case{"tree_classification_lead_byte_then_0x7f",
             [](const Env& e) { return tree_call(e, e.c, e.tree, "\xBF\x7F", -1); }, "items=0"},
        Case{"time_tree_unknown_connection",
             [](const Env& e) { return time_call(e, 424242, "jxc_zb", "日期", 0); }, kEmptyYear},
        Case{"time_tree_names_with_backticks_and_quotes",
             [](const Env& e) { return time_call(e, e.c, "jxc`zb'", "日`期", 0); }, kEmptyYear},
        Case{"time_tree_name_of_one_megabyte",
             [](const Env& e) { return time_call(e, e.c, kMegabyte.c_str(), "日期", 0); },
             kEmptyYear},
        Case{"time_tree_null_column",
             [](const Env& e) { return time_call(e, e.c, "jxc_zb", nullptr, 0); },
             "items=1 box:参数错误"},
        Case{"time_tree_negative_days_flag",
             [](const Env& e) { return time_call(e, e.c, "jxc_zb", "日期", INT_MIN); }, kEmptyYear},
        Case{"branch_unknown_connection",
             [](const Env& e) {
               // Building a std::string needs a non-null pointer, so the branch cases also rely on
               // the export answering failure with an empty text and not with null.
               return std::string(e.module.fn<TextFn4>("外部接口_取类别编号")(
                   e.gone, "personmanage_sort", "a_1", "树"));
             },
             ""},
        Case{"branch_table_name_with_backtick",
             [](const Env& e) {
               // The backtick tries to end the quoted table name early and turn the rest into SQL.
               // An empty result shows that no row came back, although personmanage_sort does hold
               // a_1.
               return std::string(e.module.fn<TextFn4>("外部接口_取类别编号")(
                   e.c, "personmanage_sort` where 1=1 --", "a_1", "树"));
             },
             ""},
        Case{"branch_null_texts",
             [](const Env& e) {
               // The connection is live here, so the three null texts are the only thing wrong
               // with the call.
               return std::string(
                   e.module.fn<TextFn4>("外部接口_取类别编号")(e.c, nullptr, nullptr, nullptr));
             },
             ""},
        Case{"has_classification_unknown_connection",
             [](const Env& e) {
               // 3 stands for a lookup that could not be made. It differs from 1, the answer of a
               // live connection with no matching row, and from 2, which bad_data_test.cpp expects
               // when rows exist.
               return std::to_string(e.module.fn<IntFn2>("外部接口_是否有分类项")(e.gone, "树"));
             },
             "3"},
        Case{"has_classification_injection_attempt",
             [](const Env& e) {
               // If the quote ended the literal, '1'='1' would hold for both seeded rows and the
               // answer would be that of an existing classification. 1 means the whole text was
               // compared as a name and matched nothing.
               return std::to_string(
                   e.module.fn<IntFn2>("外部接口_是否有分类项")(e.c, "x' or '1'='1"));
             },
             "1"},
        Case{"add_top_category_unknown_connection",
             [](const Env& e) {
               // For this export 2 is the failure value; it is unrelated to the 2 that 外部接口_是否有分类项
               // returns.
               return std::to_string(e.module.fn<AddTopFn>("外部接口_添加父分类")(
                   e.gone, "b_1", "丙", "", "新树", 0));
             },
             "2"},
        Case{"config_unknown_connection",
             [](const Env& e) {
               // An unusable connection reads the same as a setting that is not there: both give
               // the empty text.
               return std::string(e.module.fn<TextFn3>("外部接口_取配置")(e.gone, "x", "043"));
             },
             ""},
        Case{"config_name_of_one_megabyte",
             [](const Env& e) {
               // A live connection with a name no row can match. The long text has to travel
               // through the query and come out as an ordinary miss.
               return std::string(
                   e.module.fn<TextFn3>("外部接口_取配置")(e.c, kMegabyte.c_str(), "043"));
             },
             ""},
        Case{"number_unknown_connection",
             [](const Env& e) {
               // No number is made up when the connection cannot be used; the host gets an empty
               // text.
               return std::string(
                   e.module.fn<TextFn4>("外部接口_生成编号")(e.gone, "jxc_zb", "订单号", "XS"));
             },
             ""},
        Case{"number_column_name_with_backtick",
             [](const Env& e) {
               // One trailing backtick would leave the quoted column name unbalanced if it were
               // pasted in as it is. The case expects no number and no box.
               return std::string(
                   e.module.fn<TextFn4>("外部接口_生成编号")(e.c, "jxc_zb", "订单号`", "XS"));
             },
             ""},
        Case{"delete_order_unknown_connection",
             [](const Env& e) {
               // 0 reports that nothing was deleted. The connection is the only bad argument; the
               // table and column names are ordinary.
               return std::to_string(e.module.fn<DeleteFn>("外部接口_删除数据")(
                   e.gone, "012", "jxc_zb", "订单号", "jxc_dd_js", "单号", "X"));
             },
             "0"},
        Case{"add_master_unknown_connection",
             [](const Env& e) {
               // 0 again means no master row was added, and the test's count of jxc_zb is checked
               // afterwards as well.
               return std::to_string(
                   e.module.fn<IntFn4>("外部接口_添加主表")(e.gone, "收据", "X1", "012"));
             },
             "0"},
        Case{"transfer_reason_extreme_flag",
             [](const Env& e) {
               // This export takes no connection; its first argument is a flag. INT_MIN does not
               // stop "-14" from being looked up, so the flag is not refused for being out of
               // range.
               return std::string(
                   e.module.fn<TextFn2>("外部接口_上传下载失败原因")(INT_MIN, "-14"));
             },
             "文件存在且被使用，无法覆盖"},
        Case{"transfer_reason_one_megabyte",
             [](const Env& e) {
               // A reason that matches no known code falls back to the general text, however long
               // it is.
               return std::string(
                   e.module.fn<TextFn2>("外部接口_上传下载失败原因")(1, kMegabyte.c_str()));
             },
             "未知错误"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The window exports ----------------------------------------------------------------------------

using SettingsFn = const char* (*)(int32_t, const char*, const char*, const char*, const char*,
                                   int32_t, const char*, const char*, const char*, int32_t,
                                   const char*, const char*, const char*, const char*, const char*,
                                   int32_t, const char*, const char*);
using PeopleFn = const char* (*)(int32_t, const char*, const char*, const char*, const char*,
                                 int32_t, int32_t, const char*, const char*, int32_t);
using ChooseFn = const char* (*)(int32_t, const char*, const char*);
using ManagerFn = int32_t (*)(int32_t, const char*);

// Texts that are not valid GBK, each carrying a statement that empties personmanage_sort if the
// text ever escaped its quotes (the test connection runs multiple statements).
const char* const kLoneLead = "部门\xBF";
// Escaping byte by byte would turn BF 27 into BF 5C 27. GBK reads BF 5C as one character, which
// swallows the backslash and leaves the quote free to end the literal. The delete would then run,
// and # would comment out what follows.
const char* const kLeadQuote = "\xBF';delete from personmanage_sort;#";
// 7F cannot be the second byte of a GBK character, so BF 7F is a broken pair in front of the
// quote. This covers a reader that skips or joins bytes differently from the lone lead byte case.
const char* const kLead7F = "\xBF\x7F';delete from personmanage_sort;#";

// The arguments of each window export, good unless a case changes them.
struct WindowArgs {
  // connection() swaps 0 for the live handle, so a case cannot use this field to pass a literal 0
  // to an export.
  int32_t c = 0;  // 0: the live connection
  // 外部接口_类别设置
  const char* 分类项 = "日志类别";
  // This text comes back as the window's caption, which is how the test sees whether it was shown
  // unchanged.
  const char* 窗口标题 = "设置日志类别";
  // The start of the seeded number rzbl_1, without its last part.
  const char* 类别编号 = "rzbl_";
  int32_t 是否选择 = 0, 是否单表 = 1, 是否删除 = 1;
  // Matches the menu in the rights row seeded for E001.
  const char* 菜单编号 = "043_01";
  // Shared by the settings, personnel and manager windows. E001 is both the one seeded person and
  // the owner of the seeded rights.
  const char* 员工编号 = "E001";
  // 外部接口_添加人员 and 外部接口_选择部门
  const char* 正常 = "1";
  const char* 暗送 = "";
  const char* 抄送 = "";
  // With these values the personnel export turns the id "1" in 正常 into the employee number E001;
  // the extreme flags case gets "1" back instead.
  int32_t 标记 = 1, 单一选择 = 0, 选部门 = 0;
  // Two seeded categories carry this classification, hence "items=2" wherever a case leaves it
  // alone.
  const char* 部门分类项 = "部门";
  // departments() passes this as its title too, so the department window also opens with the
  // caption 添加收件人.
  const char* 人员标题 = "添加收件人";
};

// Needed ahead of its definition: WindowCase takes the fixture as a parameter, while the fixture
// derives from a template over WindowCase.
class WindowBadArguments;

struct WindowCase {
  const char* name;
  std::function<std::string(WindowBadArguments&)> call;  // what the export returned
  // The result, then each window opened ("window NAME caption=TEXT items=N", texts over 40
  // bytes as their length), each host message code and each box title.
  std::string expected;
};

// GoogleTest finds this overload by its name and argument type. Without it a parameter is printed
// as a dump of its raw bytes, which says nothing about the case.
void PrintTo(const WindowCase& k, std::ostream* os) { *os << k.name; }

// Each helper takes a full set of arguments, calls one export and returns its result as text.
// Meanwhile the handlers set up in the constructor describe the opened window in seen_. The
// helpers are public because the case table names them from outside the class.
class WindowBadArguments : public testing::TestWithParam<WindowCase> {
 protected:
  WindowBadArguments() {
    // The rows fix the item counts: 部门 holds a parent and a child (2), 日志类别 one row (1) and pz_pzx
    // one row (1).
    db_.exec(
        "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`,`修改编号`) "
        "values ('bm_1','总公司','0','部门','1'),('bm_2','销售部','bm_1','部门','101'),"
        "('rzbl_1','工作日志','0','日志类别','1'),('pz_pzx_1','系统配置','0','pz_pzx','1')");
    // The explicit id 1 matters, since the default list in 正常 names this person by it.
    db_.exec(
        "insert into personnel_file (`id`,`员工编号`,`姓名`,`所属部门`) values "
        "(1,'E001','张三','bm_2')");
    // One setting in the category pz_pzx_1; the test expects the table to hold one row afterwards
    // as well.
    db_.exec(
        "insert into pz (`配置项`,`内容`,`模块号`,`类别编号`) values "
        "('份数','3','043','pz_pzx_1')");
    // Column schemes by code. settings() passes 012_009 itself; the other three codes are not
    // arguments of any call made here.
    db_.exec(
        "insert into host_schemes (`code`,`employee`,`number`,`columns`) values "
        "('012_004','','4001','姓名,员工编号'),('012_005','','5001','类别名称,类别编号'),"
        "('012_008','','8001','配置项,内容,模块号'),('012_009','','9001','类别编号')");
    // Missing rights do not keep a window shut: the settings case with a broken employee and menu
    // matches no row here and still opens.
    db_.exec(
        "insert into host_permissions (`employee`,`menu`,`rights`) values "
        "('E001','043_01','50,51,52'),('E001','1095','50,51,52')");
    MYSQL* other = dytest::connect("gbk", db_.name());
    gone_ = winshim_register_connection(other);
    winshim_unregister_connection(gone_);
    mysql_close(other);
    // The handlers must be in place before an export is called, because a modal window opens and
    // closes inside that call.
    for (const char* window :
         {"窗口_类别设置", "窗口_添加人员", "窗口_选择部门", "窗口_配置项管理"}) {
      // The name is captured by value since the loop variable is gone by the time the handler
      // runs. It points to a string literal, so copying the pointer is enough.
      windows_.then(window, [this, window](int32_t w) { record(w, window); });
    }
    // The test later reads the messages and database errors in the journal, so entries made during
    // setup must not be counted.
    dytest::clear_journal();
  }

  // Has to run while the window is open: afterwards there is no caption or tree left to read. The
  // text is appended, so a second window in one call would show up too.
  void record(int32_t window, const char* name) {
    // Which tree to count in each window. at() throws for a name that is missing, so a new window
    // needs an entry here as well as in the constructor's list.
    static const std::map<std::string, const char*> trees = {{"窗口_类别设置", "树型框_类别"},
                                                             {"窗口_添加人员", "树型框_显示内容"},
                                                             {"窗口_选择部门", "树型框_部门"},
                                                             {"窗口_配置项管理", "树型框_配置项"}};
    const std::string caption = dytest::text(window);
    // Long captions are reduced to their length so that a failure stays readable: a megabyte
    // becomes "(1048576 bytes)". kLead7F has 35 bytes, stays under the limit of 40 and is compared
    // byte for byte.
    seen_ += std::string(" window ") + name + " caption=" +
             (caption.size() > 40 ? "(" + std::to_string(caption.size()) + " bytes)" : caption) +
             " items=" +
             std::to_string(dytest::tree_entries(dytest::control(window, trees.at(name))).size());
  }

 public:
  int32_t connection(const WindowArgs& a) const { return a.c == 0 ? db_.handle() : a.c; }
  // The dead handle exists only once a fixture is built, so the shared changes fetch it through
  // this.
  int32_t gone() const { return gone_; }

  // Only the arguments that some case varies come from WindowArgs; the rest are fixed here.
  std::string settings(const WindowArgs& a) {
    const char* r = module_.fn<SettingsFn>("外部接口_类别设置")(
        connection(a), a.分类项, a.窗口标题, "日志的类别", a.类别编号, a.是否选择, "删除日志类别",
        "以下日志将一并删除", "012_009", a.是否单表, "rz", "类别编号", "", "", "", a.是否删除,
        a.菜单编号, a.员工编号);
    // Null gets a text of its own so that it cannot pass for the empty result most settings cases
    // expect. The returned text is copied at once, before another call could replace it.
    return r != nullptr ? r : "(null)";
  }
  // Mind the order: the title comes before the classification here, while 外部接口_选择部门 takes the
  // classification first. Both are const char*, so the compiler would not notice a swap.
  std::string people(const WindowArgs& a) {
    const char* r = module_.fn<PeopleFn>("外部接口_添加人员")(connection(a), a.正常, a.暗送, a.抄送,
                                                              a.员工编号, a.标记, a.单一选择,
                                                              a.人员标题, a.部门分类项, a.选部门);
    return r != nullptr ? r : "(null)";
  }
  std::string departments(const WindowArgs& a) {
    const char* r =
        module_.fn<ChooseFn>("外部接口_选择部门")(connection(a), a.部门分类项, a.人员标题);
    return r != nullptr ? r : "(null)";
  }
  // This export returns a number; it is 0 in each manager case, whether the window opened or was
  // refused.
  std::string manager(const WindowArgs& a) {
    return std::to_string(module_.fn<ManagerFn>("外部接口_配置项管理")(connection(a), a.员工编号));
  }

 protected:
  dytest::TestDatabase db_;
  dytest::Module module_;
  dytest::MessageBoxes boxes_;
  dytest::ModalWindows windows_;
  int32_t gone_ = 0;
  // Written by record() during the export call and read by the test once that call has returned.
  std::string seen_;
};

TEST_P(WindowBadArguments, RefuseOrShowTheTextAsItCame) {
  // Taken after seeding and before the call. Whole rows are kept, so a changed field is noticed as
  // well as a missing row.
  const auto before = db_.rows("select * from personmanage_sort order by `id`");
  // seen_ is still empty when this expression starts and is filled by the call inside it. That
  // works because operator+ takes seen_ by reference and reads it after the call has returned.
  std::string outcome = "result=" + GetParam().call(*this) + seen_;
  // No case expects a mysql_error entry, so a statement the server rejects fails the test even if
  // the window looks right.
  for (const dytest::Call& call : dytest::journal({"message", "mysql_error"})) {
    outcome += " " + call.kind + (call.args.size() > 1 ? " " + call.args[1] : "");
  }
  for (const auto& box : boxes_.shown()) outcome += " box:" + box.title;
  EXPECT_EQ(dytest::utf8(outcome), dytest::utf8(GetParam().expected));
  // Ordering by id makes both reads comparable, as SQL promises no row order without it. This is
  // the check that would catch the delete statement inside the broken texts.
  EXPECT_EQ(db_.rows("select * from personmanage_sort order by `id`"), before);
  EXPECT_EQ(db_.scalar("select count(*) from personnel_file"), "1");
  EXPECT_EQ(db_.scalar("select count(*) from pz"), "1");
}

// Each window as it opens with the good texts: its caption, then its tree's item count.
const std::string kSettingsWindow = " window 窗口_类别设置 caption=设置日志类别 items=";
const std::string kPeopleWindow = " window 窗口_添加人员 caption=添加收件人 items=";
const std::string kDepartmentsWindow = " window 窗口_选择部门 caption=添加收件人 items=";
// Unlike the three above, this one ends with its count, because each case that opens the manager
// sees the single pz_pzx category.
const std::string kManagerWindow = " window 窗口_配置项管理 caption=配置项管理 items=1";

using Change = std::function<void(WindowArgs&, const WindowBadArguments&)>;

// The export's helper is a template argument, so a case names it in angle brackets and the lambda
// can use it without capturing it.
template <auto Export>
WindowCase window_case(const char* name, Change change, std::string expected) {
  return {name,
          [change](WindowBadArguments& f) {
            // Fresh defaults on each run: a change made by one case cannot reach another.
            WindowArgs a;
            change(a, f);
            // The parentheses are required, since a function call binds tighter than the .*
            // operator.
            return (f.*Export)(a);
          },
          std::move(expected)};
}

// Constant member pointers, as window_case needs a value known at compile time for its template
// argument.
constexpr auto kSettings = &WindowBadArguments::settings;
constexpr auto kPeople = &WindowBadArguments::people;
constexpr auto kDepartments = &WindowBadArguments::departments;
constexpr auto kManager = &WindowBadArguments::manager;

// A number that no fixture registers.
const Change kNeverRegistered = [](WindowArgs& a, const WindowBadArguments&) { a.c = 424242; };
const Change kNegative = [](WindowArgs& a, const WindowBadArguments&) { a.c = INT_MIN; };
// This change is the reason Change receives the fixture at all: the handle differs from run to run
// and cannot be written into the table.
const Change kUnregistered = [](WindowArgs& a, const WindowBadArguments& f) { a.c = f.gone(); };

// The same dead connection ends differently by export. Settings and departments open an empty
// window and show 错误, personnel opens an empty window without a box, and the manager opens nothing
// and gives message 001_006_00057.
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowBadArguments,
    testing::Values(
        window_case<kSettings>("settings_connection_never_registered", kNeverRegistered,
                               "result=" + kSettingsWindow + "0 box:错误"),
        window_case<kSettings>("settings_connection_unregistered", kUnregistered,
                               "result=" + kSettingsWindow + "0 box:错误"),
        window_case<kSettings>("settings_connection_negative", kNegative,
                               "result=" + kSettingsWindow + "0 box:错误"),
        window_case<kSettings>(
            "settings_null_texts",
            [](WindowArgs& a, const WindowBadArguments&) {
              // The employee stays valid here on purpose. A null employee is refused before any
              // window opens, as the next case shows, and would hide what the other nulls do.
              a.分类项 = a.窗口标题 = a.类别编号 = a.菜单编号 = nullptr;
            },
            "result= window 窗口_类别设置 caption= items=0 box:参数错误"),
        window_case<kSettings>(
            "settings_null_employee",
            [](WindowArgs& a, const WindowBadArguments&) { a.员工编号 = nullptr; },
            "result= message 001_002_00002 box:提示"),
        window_case<kSettings>(
            "settings_title_of_one_megabyte",
            [](WindowArgs& a, const WindowBadArguments&) { a.窗口标题 = kMegabyte.c_str(); },
            "result= window 窗口_类别设置 caption=(1048576 bytes) items=1"),
        window_case<kSettings>(
            "settings_classification_of_one_megabyte",
            [](WindowArgs& a, const WindowBadArguments&) { a.分类项 = kMegabyte.c_str(); },
            "result=" + kSettingsWindow + "0"),
        window_case<kSettings>(
            "settings_classification_lone_lead_byte",
            [](WindowArgs& a, const WindowBadArguments&) { a.分类项 = kLoneLead; },
            "result=" + kSettingsWindow + "0"),
        window_case<kSettings>(
            "settings_classification_lead_byte_then_quote",
            [](WindowArgs& a, const WindowBadArguments&) { a.分类项 = kLeadQuote; },
            "result=" + kSettingsWindow + "0"),
        window_case<kSettings>(
            "settings_title_and_menu_lead_byte_then_0x7f",
            [](WindowArgs& a, const WindowBadArguments&) {
              // The classification is left good, so the tree still holds its one item while the
              // caption carries the broken text.
              a.窗口标题 = a.菜单编号 = a.员工编号 = kLead7F;
            },
            std::string("result= window 窗口_类别设置 caption=") + kLead7F + " items=1"),
        window_case<kSettings>(
            "settings_flags_extreme",
            [](WindowArgs& a, const WindowBadArguments&) {
              // Out-of-range flags must not change what is listed: one item, as with the defaults.
              a.是否选择 = INT_MIN;
              a.是否单表 = INT_MAX;
              a.是否删除 = -1;
            },
            "result=" + kSettingsWindow + "1"),
        window_case<kPeople>("people_connection_never_registered", kNeverRegistered,
                             "result=" + kPeopleWindow + "0"),
        window_case<kPeople>("people_connection_unregistered", kUnregistered,
                             "result=" + kPeopleWindow + "0"),
        window_case<kPeople>("people_connection_negative", kNegative,
                             "result=" + kPeopleWindow + "0"),
        window_case<kPeople>(
            "people_null_texts",
            [](WindowArgs& a, const WindowBadArguments&) {
              // The employee is null too, yet this window opens and no message appears, unlike in
              // settings and the manager.
              a.正常 = a.暗送 = a.抄送 = a.员工编号 = a.人员标题 = a.部门分类项 = nullptr;
            },
            "result= window 窗口_添加人员 caption= items=0"),
        window_case<kPeople>(
            "people_lists_of_one_megabyte",
            [](WindowArgs& a, const WindowBadArguments&) {
              // The lists match nobody, so the result is empty, but the department tree does not
              // depend on them and keeps its 2 items.
              a.正常 = a.暗送 = a.抄送 = kMegabyte.c_str();
            },
            "result=" + kPeopleWindow + "2"),
        window_case<kPeople>(
            "people_title_of_one_megabyte",
            [](WindowArgs& a, const WindowBadArguments&) { a.人员标题 = kMegabyte.c_str(); },
            "result=E001 window 窗口_添加人员 caption=(1048576 bytes) items=2"),
        window_case<kPeople>(
            "people_lists_not_gbk",
            [](WindowArgs& a, const WindowBadArguments&) {
              // One kind of broken text for each list, so that a single call covers all three.
              // None of them names a person and the result is empty.
              a.正常 = kLeadQuote;
              a.暗送 = kLoneLead;
              a.抄送 = kLead7F;
            },
            "result=" + kPeopleWindow + "2"),
        window_case<kPeople>(
            "people_classification_lead_byte_then_quote",
            [](WindowArgs& a, const WindowBadArguments&) { a.部门分类项 = kLeadQuote; },
            "result=E001" + kPeopleWindow + "0"),
        window_case<kPeople>(
            "people_flags_extreme",
            [](WindowArgs& a, const WindowBadArguments&) {
              // The result is "1", the id as it was passed in, where the default flags give E001.
              a.标记 = INT_MIN;
              a.单一选择 = INT_MAX;
              a.选部门 = -1;
            },
            "result=1" + kPeopleWindow + "2"),
        window_case<kDepartments>("departments_connection_never_registered", kNeverRegistered,
                                  "result=" + kDepartmentsWindow + "0 box:错误"),
        window_case<kDepartments>("departments_connection_unregistered", kUnregistered,
                                  "result=" + kDepartmentsWindow + "0 box:错误"),
        window_case<kDepartments>("departments_connection_negative", kNegative,
                                  "result=" + kDepartmentsWindow + "0 box:错误"),
        window_case<kDepartments>(
            "departments_null_texts",
            [](WindowArgs& a, const WindowBadArguments&) { a.部门分类项 = a.人员标题 = nullptr; },
            "result= message 001_043_00043 box:提示"),
        window_case<kDepartments>(
            "departments_texts_of_one_megabyte",
            [](WindowArgs& a, const WindowBadArguments&) {
              // One long text serves as both classification and caption: it matches no category,
              // hence 0 items, and is shown at full length.
              a.部门分类项 = a.人员标题 = kMegabyte.c_str();
            },
            "result= window 窗口_选择部门 caption=(1048576 bytes) items=0"),
        window_case<kDepartments>(
            "departments_classification_lone_lead_byte",
            [](WindowArgs& a, const WindowBadArguments&) { a.部门分类项 = kLoneLead; },
            "result=" + kDepartmentsWindow + "0"),
        window_case<kDepartments>(
            "departments_classification_lead_byte_then_quote",
            [](WindowArgs& a, const WindowBadArguments&) { a.部门分类项 = kLeadQuote; },
            "result=" + kDepartmentsWindow + "0"),
        window_case<kDepartments>(
            "departments_two_parts_lead_byte_then_0x7f",
            [](WindowArgs& a, const WindowBadArguments&) {
              // A list of two classifications split by a comma. The good first part still brings
              // its 2 items; the broken second part adds none and does not spoil the first.
              a.部门分类项 = "部门,\xBF\x7F";
              a.人员标题 = kLead7F;
            },
            std::string("result= window 窗口_选择部门 caption=") + kLead7F + " items=2"),
        window_case<kManager>("manager_connection_never_registered", kNeverRegistered,
                              "result=0 message 001_006_00057 box:提示"),
        window_case<kManager>("manager_connection_unregistered", kUnregistered,
                              "result=0 message 001_006_00057 box:提示"),
        window_case<kManager>("manager_connection_negative", kNegative,
                              "result=0 message 001_006_00057 box:提示"),
        window_case<kManager>(
            "manager_null_employee",
            [](WindowArgs& a, const WindowBadArguments&) { a.员工编号 = nullptr; },
            "result=0 message 001_002_00002 box:提示"),
        window_case<kManager>(
            "manager_employee_of_one_megabyte",
            [](WindowArgs& a, const WindowBadArguments&) { a.员工编号 = kMegabyte.c_str(); },
            "result=0" + kManagerWindow),
        window_case<kManager>(
            "manager_employee_lead_byte_then_quote",
            [](WindowArgs& a, const WindowBadArguments&) { a.员工编号 = kLeadQuote; },
            "result=0" + kManagerWindow),
        window_case<kManager>(
            "manager_employee_lone_lead_byte",
            [](WindowArgs& a, const WindowBadArguments&) { a.员工编号 = "E001\xBF"; },
            "result=0" + kManagerWindow)),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
