// Bad arguments at every service export: each gets its documented failure value or message and
// nothing else (no crash, nothing written, no statement that escapes its quoting).
#include <gtest/gtest.h>
#include <winshim.h>

#include <climits>
#include <functional>
#include <string>

#include "module.h"
#include "recorders.h"
#include "test_database.h"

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

const std::string kMegabyte(1 << 20, 'x');

struct Env {
  const dytest::Module& module;
  int32_t c;      // a live connection
  int32_t gone;   // a handle that was registered and then unregistered
  int32_t tree;   // a tree view holding one item
  int32_t combo;  // a window of the wrong class
};

struct Case {
  const char* name;
  std::function<std::string(const Env&)> call;  // the outcome, as text
  std::string expected;
};

std::string items(int32_t tree) {
  return "items=" + std::to_string(winshim_send_message(tree, TVM_GETCOUNT, 0, 0));
}

std::string tree_call(const Env& e, int32_t c, int32_t h, const char* f, int32_t i) {
  e.module.fn<TreeFn>("外部接口_读类别到树")(c, h, f, i, "", 0);
  return items(e.tree);
}

std::string time_call(const Env& e, int32_t c, const char* t, const char* f, int32_t d) {
  e.module.fn<TimeFn>("外部接口_读时间类别到树")(c, e.tree, t, f, d, 1, 2, 3);
  // The current year with its twelve months (no days), or the tree as it was.
  return items(e.tree);
}

class BadArguments : public testing::TestWithParam<Case> {
 protected:
  BadArguments() {
    db_.exec(
        "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) values "
        "('a_1','甲','0','树'),('a_2','乙','a_1','树')");
    MYSQL* other = dytest::connect("gbk", db_.name());
    gone_ = winshim_register_connection(other);
    winshim_unregister_connection(gone_);
    mysql_close(other);
    tree_ = winshim_create_window("SysTreeView32");
    combo_ = winshim_create_window("ComboBox");
    TVINSERTSTRUCTA insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char*>("host item");
    winshim_send_message(tree_, TVM_INSERTITEMA, 0, reinterpret_cast<intptr_t>(&insert));
    dytest::clear_journal();
  }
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
  std::string outcome = GetParam().call(env);
  for (const auto& box : boxes_.shown()) outcome += " box:" + box.title;
  EXPECT_EQ(dytest::utf8(outcome), dytest::utf8(GetParam().expected));
  // Nothing that the calls could have written reached the tables.
  EXPECT_EQ(db_.scalar("select count(*) from personmanage_sort"), "2");
  EXPECT_EQ(db_.scalar("select count(*) from jxc_zb"), "0");
}

const std::string kEmptyYear = "items=13";  // the current year and its twelve months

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
               return std::string(e.module.fn<TextFn4>("外部接口_取类别编号")(
                   e.gone, "personmanage_sort", "a_1", "树"));
             },
             ""},
        Case{"branch_table_name_with_backtick",
             [](const Env& e) {
               return std::string(e.module.fn<TextFn4>("外部接口_取类别编号")(
                   e.c, "personmanage_sort` where 1=1 --", "a_1", "树"));
             },
             ""},
        Case{"branch_null_texts",
             [](const Env& e) {
               return std::string(
                   e.module.fn<TextFn4>("外部接口_取类别编号")(e.c, nullptr, nullptr, nullptr));
             },
             ""},
        Case{"has_classification_unknown_connection",
             [](const Env& e) {
               return std::to_string(e.module.fn<IntFn2>("外部接口_是否有分类项")(e.gone, "树"));
             },
             "3"},
        Case{"has_classification_injection_attempt",
             [](const Env& e) {
               return std::to_string(
                   e.module.fn<IntFn2>("外部接口_是否有分类项")(e.c, "x' or '1'='1"));
             },
             "1"},
        Case{"add_top_category_unknown_connection",
             [](const Env& e) {
               return std::to_string(e.module.fn<AddTopFn>("外部接口_添加父分类")(
                   e.gone, "b_1", "丙", "", "新树", 0));
             },
             "2"},
        Case{"config_unknown_connection",
             [](const Env& e) {
               return std::string(e.module.fn<TextFn3>("外部接口_取配置")(e.gone, "x", "043"));
             },
             ""},
        Case{"config_name_of_one_megabyte",
             [](const Env& e) {
               return std::string(
                   e.module.fn<TextFn3>("外部接口_取配置")(e.c, kMegabyte.c_str(), "043"));
             },
             ""},
        Case{"number_unknown_connection",
             [](const Env& e) {
               return std::string(
                   e.module.fn<TextFn4>("外部接口_生成编号")(e.gone, "jxc_zb", "订单号", "XS"));
             },
             ""},
        Case{"number_column_name_with_backtick",
             [](const Env& e) {
               return std::string(
                   e.module.fn<TextFn4>("外部接口_生成编号")(e.c, "jxc_zb", "订单号`", "XS"));
             },
             ""},
        Case{"delete_order_unknown_connection",
             [](const Env& e) {
               return std::to_string(e.module.fn<DeleteFn>("外部接口_删除数据")(
                   e.gone, "012", "jxc_zb", "订单号", "jxc_dd_js", "单号", "X"));
             },
             "0"},
        Case{"add_master_unknown_connection",
             [](const Env& e) {
               return std::to_string(
                   e.module.fn<IntFn4>("外部接口_添加主表")(e.gone, "收据", "X1", "012"));
             },
             "0"},
        Case{"transfer_reason_extreme_flag",
             [](const Env& e) {
               return std::string(
                   e.module.fn<TextFn2>("外部接口_上传下载失败原因")(INT_MIN, "-14"));
             },
             "文件存在且被使用，无法覆盖"},
        Case{"transfer_reason_one_megabyte",
             [](const Env& e) {
               return std::string(
                   e.module.fn<TextFn2>("外部接口_上传下载失败原因")(1, kMegabyte.c_str()));
             },
             "未知错误"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
