// 外部接口_添加人员 as a host calls it, with a test acting as the person in 窗口_添加人员.
#include <gtest/gtest.h>
#include <winshim.h>

#include <algorithm>
#include <string>
#include <vector>

#include "picker_fixture.h"
#include "picker_windows.h"
#include "recorders.h"

namespace {

using pktest::Window;
using pktest::添加;
using Lines = std::vector<std::string>;

constexpr const char* kTree = "树型框_显示内容";

// The left side is taken by value, so appending to it leaves a constant such as kTheme unchanged.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// These close the opening journal, after the first node's list has been filled.
const Lines kTheme = {"trace 001_043_2002_002", "trace 001_043_2001_001", "trace 001_043_2001_001",
                      "trace 001_043_2001_001", "trace 001_043_2001_001", "trace 001_043_2001_001"};

// The department tree after creation: item 0 is open and filled, its placeholder ("asdf")
// under 销售部, whose children are read on expansion.
const Lines kOpenDepartments = {"总公司=1",   "  销售部=2", "    asdf=0",
                                "  财务部=5", "分公司=7",   "  正在读取....=0"};
// Here the row at position n holds id n + 1. The duplicate test relies on this to find a row from
// its id.
const Lines kAllPeople = {"[ ] 张三=1", "[ ] 李四=2", "[ ] 王五=3", "[ ] 赵六=4",
                          "[ ] 钱七=5", "[ ] 孙八=6", "[ ] 周九=7"};

// The person's expand button on an item that creation already expanded: collapse it first.
void reopen(const Window& w, int32_t index) {
  w.collapse(kTree, index);
  w.expand(kTree, index);
}

// Opening the window already writes fills, so the search runs from the end to find the one caused
// by the latest selection. Without any fill it returns an empty text, which then fails the
// comparison.
std::string last_fill(const Lines& journal) {
  for (auto it = journal.rbegin(); it != journal.rend(); ++it) {
    // Searching backwards from position 0 can match just the start of the line, so a "fill "
    // further inside a text does not count.
    if (it->rfind("fill ", 0) == 0) return *it;
  }
  return "";
}

// Each test passes add the argument lists and a callback that acts on the open window, then checks
// the returned text. Tree items are addressed by position, which shifts as branches open, and list
// rows by id, which does not. 标记 selects the mode: what is listed, which list receives the ticks
// and how warnings are worded.
class PersonnelPicker : public pktest::PickerTest {};

// The refusal comes before any window exists, so the empty callback is not run and the window
// count stays at 0.
TEST_F(PersonnelPicker, WithoutAConnectionNoWindowOpens) {
  EXPECT_EQ(add(0, {}, [](const Window&) {}), "");
  EXPECT_EQ(windows_, 0);
  expect_journal({"message 001_002_00001  @0"});
}

TEST_F(PersonnelPicker, CreationFillsTheTreeAndListsTheFirstNode) {
  const std::string result = add({.正常 = ""}, [&](const Window& w) {
    expect_journal(Lines{
                       "trace 001_043_2002_001",
                       "trace 001_043_2001_002",
                       "log personmanage_sort|" + scenarios::picker_top_level("部门"),
                       "scheme 012_004",
                       "fill 4001 0 1 select * from personnel_file",
                       // The program's first expansion of item 0 is reported: it is filled.
                       "trace 001_043_2002_003",
                       // One statement for the item's number and its level: whether each
                       // child has children of its own comes with it.
                       "log personmanage_sort|" + scenarios::picker_expansion(1, "部门"),
                       "trace 001_043_2001_004",
                       "trace 001_043_2001_005",
                       "trace 001_043_2001_005",
                       "trace 001_043_2002_004",
                       "scheme 012_004",
                       "trace 001_043_2001_009",
                       "fill 4001 1 1 select * from personnel_file",
                       "trace 001_043_2001_010",
                   } +
                   kTheme);
    EXPECT_EQ(w.text(""), "添加收件人");
    EXPECT_EQ(w.text("标签1"), "按部门选择：");
    EXPECT_EQ(w.tree(kTree), kOpenDepartments);
    EXPECT_EQ(w.selected(kTree), 0);
    EXPECT_EQ(w.rows(), kAllPeople);
    int32_t pictures[3] = {};
    char group[64] = {};
    winshim_get_button_pictures(w.control("超级按钮_确定"), group, sizeof group, pictures);
    EXPECT_EQ(std::vector<int32_t>(pictures, pictures + 3), (std::vector<int32_t>{18, 19, 20}));
  });
  EXPECT_EQ(result, "");
  expect_journal({"trace 001_043_2001_012"});
}

TEST_F(PersonnelPicker, ACategoryNodeCollectsItsBranchLevelByLevel) {
  const std::string result = add({.标记 = 4, .分类项 = "日志类别"}, [&](const Window& w) {
    expect_journal(Lines{
                       "trace 001_043_2002_001",
                       "trace 001_043_2001_002",
                       "log personmanage_sort|" + scenarios::picker_top_level("日志类别"),
                       "scheme 012_005",
                       "fill 5001 0 1 select * from personmanage_sort",
                       "trace 001_043_2002_003",
                       "log personmanage_sort|" + scenarios::picker_expansion(14, "日志类别"),
                       "trace 001_043_2001_004",
                       "trace 001_043_2001_005",
                       "trace 001_043_2001_005",
                       "trace 001_043_2002_004",
                       "scheme 012_004",
                       "scheme 012_005",
                       "trace 001_043_2001_009",
                       "trace 001_043_2001_006",
                       // The category's number with its branch, levels of the classification
                       // alternating with levels of any, in one statement.
                       "log personmanage_sort|" + scenarios::node_branch(14, "日志类别"),
                       "trace 001_043_2001_007",
                       "trace 001_043_2001_008",
                       "trace 001_043_2001_012",
                       "fill 5001 1 1 select * from personmanage_sort  where `类别编号` in "
                       "('rzbl_2','rzbl_3','rzbl_5')",
                       "trace 001_043_2001_010",
                   } +
                   kTheme);
    w.tick(15);
    w.tick(18);
    w.click("超级按钮_确定");
  });
  EXPECT_EQ(result, "15,18");
}

TEST_F(PersonnelPicker, EachModeShowsItsTreeAndFirstList) {
  struct Case {
    int32_t mode;
    bool departments;
    const char* classification;
    Lines tree, fills, rows;
  };
  const std::vector<Case> cases = {
      {1,
       false,
       "部门",
       kOpenDepartments,
       {"fill 4001 0 1 select * from personnel_file", "fill 4001 1 1 select * from personnel_file"},
       kAllPeople},
      {3,
       true,
       "部门",
       kOpenDepartments,
       {"fill 4001 0 1 select * from personnel_file",
        "fill 5001 1 1 select * from personmanage_sort where `分类项`='部门'"},
       {"[ ] 总公司=1", "[ ] 销售部=2", "[ ] 华东组=3", "[ ] 华南组=4", "[ ] 财务部=5",
        "[ ] 上海处=6", "[ ] 分公司=7", "[ ] 仓储部=8"}},
      {5,
       false,
       "",
       {"江苏=1", "浙江=2", "广东=4"},
       {"fill 6001 0 1 select * from dq_type",
        "fill 6001 1 1 select * from dq_type  where `省名`='江苏'"},
       {"[ ] 南京=1", "[ ] 苏州=3"}},
      {6,
       false,
       "客户类别",
       {"重点客户=9", "  华东客户=10", "    asdf=0", "  华南客户=11", "零散客户=13"},
       {"fill 7001 0 1 select * from kh_xx",
        "fill 7001 1 1 select * from kh_xx  where `客户类别` in ('khlb_2','khlb_3','khlb_4')"},
       {"[ ] 华东机电=2", "[ ] 申江实业=3", "[ ] 羊城电器=4"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("mode " + std::to_string(k.mode));
    add({.标记 = k.mode, .分类项 = k.classification, .选部门 = k.departments},
        [&](const Window& w) {
          EXPECT_EQ(w.tree(kTree), k.tree) << pktest::printable(w.tree(kTree));
          Lines fills;
          for (const auto& line : journal()) {
            if (line.rfind("fill ", 0) == 0) fills.push_back(line);
          }
          EXPECT_EQ(fills, k.fills) << pktest::printable(fills);
          EXPECT_EQ(w.rows(), k.rows) << pktest::printable(w.rows());
        });
    dytest::clear_journal();
  }
}

TEST_F(PersonnelPicker, ExpandingReadsTheChildrenAgainEachTime) {
  add({}, [&](const Window& w) {
    dytest::clear_journal();
    reopen(w, 0);
    expect_journal({
        "trace 001_043_2002_003",
        "log personmanage_sort|" + scenarios::picker_expansion(1, "部门"),
        "trace 001_043_2001_004",
        "trace 001_043_2001_005",
        "trace 001_043_2001_005",
    });
    const Lines loaded = {"总公司=1",   "  销售部=2", "    asdf=0",
                          "  财务部=5", "分公司=7",   "  正在读取....=0"};
    EXPECT_EQ(w.tree(kTree), loaded) << pktest::printable(w.tree(kTree));
    reopen(w, 0);
    EXPECT_EQ(w.tree(kTree), loaded) << pktest::printable(w.tree(kTree));

    w.expand(kTree, 1);
    EXPECT_EQ(w.tree(kTree), (Lines{"总公司=1", "  销售部=2", "    华东组=3", "      asdf=0",
                                    "    华南组=4", "  财务部=5", "分公司=7", "  正在读取....=0"}));

    // Another user changes the branch: the next expansion shows it as it is now.
    database_.exec("delete from personmanage_sort where `id`=5");
    database_.exec(
        "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`) values "
        "(19,'bm_9','人事部','bm_1','部门')");
    reopen(w, 0);
    EXPECT_EQ(w.tree(kTree), (Lines{"总公司=1", "  销售部=2", "    asdf=0", "  人事部=19",
                                    "分公司=7", "  正在读取....=0"}));

    // 销售部's children gone: its expansion finds none, and its own placeholder look would not
    // either.
    database_.exec("delete from personmanage_sort where `上级编号`='bm_2'");
    dytest::clear_journal();
    reopen(w, 1);
    expect_journal({
        "trace 001_043_2002_003",
        "log personmanage_sort|" + scenarios::picker_expansion(2, "部门"),
        "trace 001_043_2001_004",
        "trace 001_043_2001_005",
    });
    EXPECT_EQ(w.tree(kTree),
              (Lines{"总公司=1", "  销售部=2", "  人事部=19", "分公司=7", "  正在读取....=0"}));
  });
}

// The indexes a host table may have on 上级编号: the reference schema's, (分类项, 上级编号) alone
// (no help where any classification counts), 上级编号 alone, none (one grouped pass then).
enum class ParentIndex { reference, classification_first, parent_only, none };

class PickerTreeShapes : public PersonnelPicker, public testing::WithParamInterface<ParentIndex> {
 protected:
  PickerTreeShapes() {
    const char* const drops[] = {
        nullptr, "drop key `by_parent_number`, drop key `by_number`",
        "drop key `by_parent`, drop key `by_number`",
        "drop key `by_parent`, drop key `by_number`, drop key `by_parent_number`"};
    if (const char* drop = drops[static_cast<int>(GetParam())]) {
      database_.exec(std::string("alter table personmanage_sort ") + drop);
    }
    // A number may be NULL (read back empty, so it stands for the rows whose parent is ''), or
    // repeated; children may lie in another classification only.
    database_.exec("alter table personmanage_sort modify `类别编号` varchar(100) null");
    database_.exec(
        "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,`图标索引`) "
        "values (20,'bm_20','外包','0','部门',1),(21,'x_1','外包客户','bm_20','客户类别',1),"
        "(22,'bm_22','法务部','bm_1','部门',2),(23,'x_2','法务客户','bm_22','客户类别',1),"
        "(24,NULL,'无号部','bm_1','部门',2),(25,'bm_25','无上级','','部门',2),"
        "(26,NULL,'无号总部','0','部门',1),(27,'bm_2','销售二部','bm_1','部门',2)");
  }
};

TEST_P(PickerTreeShapes, EachLevelIsReadWithItsPlaceholdersInOneStatement) {
  add({}, [&](const Window& w) {
    // Top-level placeholders count children of any classification; deeper ones the tree's own.
    const Lines opened = {"总公司=1",         "  销售部=2",  "    asdf=0",       "  财务部=5",
                          "  法务部=22",      "  无号部=24", "    asdf=0",       "  销售二部=27",
                          "    asdf=0",       "分公司=7",    "  正在读取....=0", "外包=20",
                          "  正在读取....=0", "无号总部=26", "  正在读取....=0"};
    EXPECT_EQ(w.tree(kTree), opened) << pktest::printable(w.tree(kTree));
    const auto questions = [&] {
      return std::stol(database_.rows("show session status like 'Questions'")[0][1]);
    };
    const long before = questions();
    reopen(w, 0);
    // The item's number with its children and whether each has children, in one statement.
    EXPECT_EQ(questions() - before - 1, 1);
    EXPECT_EQ(w.tree(kTree), opened) << pktest::printable(w.tree(kTree));
    w.expand(kTree, 5);  // 无号部: its empty number finds the rows whose parent is ''
    EXPECT_EQ(w.tree(kTree)[5], "  无号部=24");
    EXPECT_EQ(w.tree(kTree)[6], "    无上级=25") << pktest::printable(w.tree(kTree));

    // A node change lists the same on every schema: where the table's indexes make the
    // recursion lookups, the number and the branch come in one statement; elsewhere the number,
    // the branch read whole and the look for children elsewhere, as three.
    dytest::clear_journal();
    const long node = questions();
    w.select(kTree, 1);
    const bool recursive = GetParam() == ParentIndex::reference;
    Lines module_statements;
    for (const std::string& line : journal()) {
      if (line.rfind("log ", 0) == 0) module_statements.push_back(line);
    }
    if (recursive) {
      EXPECT_EQ(module_statements,
                Lines{"log personmanage_sort|" + scenarios::node_branch(2, "部门")});
    } else {
      ASSERT_EQ(module_statements.size(), 3u) << pktest::printable(module_statements);
      EXPECT_EQ(module_statements[0],
                "log personmanage_sort|select * from  personmanage_sort  where `id`='2' and "
                "`分类项`='部门'");
      EXPECT_EQ(module_statements[2],
                "log personmanage_sort|" + scenarios::others_check("'bm_3','bm_4'", "部门"));
    }
    // With the host's scheme lookup and its list.
    EXPECT_EQ(questions() - node - 1, recursive ? 3 : 5);
    EXPECT_EQ(last_fill(journal()),
              "fill 4001 1 1 select * from personnel_file  where `所属部门` in "
              "('bm_3','bm_4','bm_6','bm_2')");
  });
}

std::string index_name(const testing::TestParamInfo<ParentIndex>& info) {
  const char* const names[] = {"reference", "classification_first", "parent_only", "none"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Indexes, PickerTreeShapes,
                         testing::Values(ParentIndex::reference, ParentIndex::classification_first,
                                         ParentIndex::parent_only, ParentIndex::none),
                         index_name);

TEST_F(PersonnelPicker, TicksSurviveNodeChangesAndADepartmentListsItsWholeBranch) {
  const std::string result = add({}, [&](const Window& w) {
    w.tick(1);
    w.tick(2);
    reopen(w, 0);  // 0 总公司, 1 销售部, 2 asdf, 3 财务部, 4 分公司, 5 正在读取....
    dytest::clear_journal();
    w.select(kTree, 1);
    expect_journal({
        "trace 001_043_2002_004",
        "scheme 012_004",
        "trace 001_043_2001_009",
        "trace 001_043_2001_006",
        // The department's number and its branch in one statement.
        "log personmanage_sort|" + scenarios::node_branch(2, "部门"),
        "trace 001_043_2001_007",
        "trace 001_043_2001_008",
        "trace 001_043_2001_012",
        "fill 4001 1 1 select * from personnel_file  where `所属部门` in "
        "('bm_3','bm_4','bm_6','bm_2')",
        "trace 001_043_2001_010",
    });
    EXPECT_EQ(w.rows(), (Lines{"[x] 张三=1", "[x] 李四=2", "[ ] 王五=3", "[ ] 钱七=5"}));
    w.tick(2, false);
    w.tick(3);
    w.select(kTree, 3);
    EXPECT_EQ(last_fill(journal()),
              "fill 4001 1 1 select * from personnel_file where `所属部门`='bm_5'");
    EXPECT_EQ(w.rows(), (Lines{"[ ] 赵六=4"}));
    w.tick(4);
    dytest::clear_journal();
    w.click("超级按钮_确定");
    EXPECT_FALSE(w.open());
  });
  EXPECT_EQ(result, "E001,E003,E004");
  expect_journal({
      "trace 001_043_2002_010",
      "trace 001_043_2001_009",
      "trace 001_043_2001_012",
      "log personnel_file|select * from personnel_file where `id`='1'",
      "log personnel_file|select * from personnel_file where `id`='3'",
      "log personnel_file|select * from personnel_file where `id`='4'",
  });
}

// A node whose statements fail lists nothing and shows no message: the statement that would read
// the number with the branch fails, and so does the lookup of the number sent after it.
TEST_F(PersonnelPicker, ANodeWhoseStatementsFailListsNothingAndTellsNothing) {
  add({}, [&](const Window& w) {
    database_.exec("rename table personmanage_sort to personmanage_sort_gone");
    dytest::clear_journal();
    w.select(kTree, 1);
    expect_journal({
        "trace 001_043_2002_004",
        "scheme 012_004",
        "trace 001_043_2001_009",
        "trace 001_043_2001_006",
        "log personmanage_sort|" + scenarios::node_branch(2, "部门"),
        "log personmanage_sort|select * from  personmanage_sort  where `id`='2' and "
        "`分类项`='部门'",
        "trace 001_043_2001_010",
    });
    EXPECT_EQ(w.rows(), Lines{});
    database_.exec("rename table personmanage_sort_gone to personmanage_sort");
  });
}

// Mode 1 collects into 正常 and tests against 暗送; modes 2 and 3 collect into 暗送 and 抄送 and test
// against 正常. Mode 3 has no text for the duplicate, so its message stops after 和.
TEST_F(PersonnelPicker, ADuplicateIsRefusedWithTheModesTextAndTheCloseBoxRestoresTheLists) {
  struct Case {
    添加 args;
    int32_t ticked;
    const char* message;
    const char* result;
    const char* result_id;
  };
  const std::vector<Case> cases = {
      {{.正常 = "7", .暗送 = "2", .标记 = 1}, 2, "“李四”和暗送人重复", "E007", "7"},
      {{.正常 = "3", .暗送 = "5", .标记 = 2}, 3, "“王五”和收件人重复 ", "E005", "5"},
      {{.正常 = "1", .抄送 = "6", .标记 = 3}, 1, "“张三”和", "E006", "6"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(dytest::utf8(k.message));
    const std::string result = add(k.args, [&](const Window& w) {
      w.tick(k.ticked);
      dytest::clear_journal();
      w.click("超级按钮_确定");
      // The journal ends with the box: no lookup follows, because the refused click neither closes
      // the window nor builds a result.
      expect_journal({"trace 001_043_2002_010", "trace 001_043_2001_009",
                      std::string("box 警告信息|") + k.message + "|48"});
      EXPECT_TRUE(w.open());
      // The refusal has also unticked the offending row. The full list is shown, so id k.ticked is
      // at position k.ticked - 1, and the first four characters are its tick mark.
      EXPECT_EQ(w.rows()[static_cast<std::size_t>(k.ticked - 1)].substr(0, 4), "[ ] ");
      w.close();
    });
    // The refused tick leaves no trace in the result. In the second case 王五 (3) was refused, and
    // closing gives E005, the person passed in 暗送.
    EXPECT_EQ(result, k.result);
    expect_journal({"trace 001_043_2001_012",
                    std::string("log personnel_file|select * from personnel_file where `id`='") +
                        k.result_id + "'"});
  }
}

// 王五 is already in 正常, so ticking him in mode 2 is a duplicate, and the node change is where it is
// noticed.
TEST_F(PersonnelPicker, ARefusedNodeChangeKeepsThePreviousRows) {
  add({.正常 = "3", .标记 = 2}, [&](const Window& w) {
    w.tick(3);
    dytest::clear_journal();
    w.select(kTree, 2);
    // No fill follows the box, so the rows of the former node stay.
    expect_journal({"trace 001_043_2002_004", "scheme 012_004", "trace 001_043_2001_009",
                    "box 警告信息|“王五”和收件人重复 |48"});
    EXPECT_EQ(w.selected(kTree), 2);
    // The selection has moved on while the list has not, and 王五's tick is gone.
    EXPECT_EQ(w.rows(), kAllPeople);
  });
}

TEST_F(PersonnelPicker, SingleChoiceHidesTheTickButtonsAndWarnsOnlyOnOK) {
  const std::string result = add({.单一选择 = true}, [&](const Window& w) {
    for (const char* hidden : {"超级按钮_全选", "超级按钮_返选", "超级按钮_全不选"}) {
      EXPECT_FALSE(w.visible(hidden)) << dytest::utf8(hidden);
    }
    EXPECT_TRUE(w.visible("超级按钮_确定"));
    EXPECT_TRUE(w.visible("超级按钮_清空"));
    EXPECT_EQ(w.rect("超级列表框1"), (std::vector<int32_t>{193, 33, 253, 233}));
    w.tick(1);
    reopen(w, 0);
    // Leaving the node collects the first pick without a warning; the second one is made in
    // another department's list.
    w.select(kTree, 3);
    w.tick(4);
    dytest::clear_journal();
    w.click("超级按钮_确定");
    expect_journal(
        {"trace 001_043_2002_010", "trace 001_043_2001_009", "box 警告信息|只能选择一个人员|48"});
    // The refused 确定 had kept both 1 and 4. Unticking 赵六 lets the next collection drop 4, and 张三
    // is left as the one choice.
    w.tick(4, false);
    // In single choice a double-click acts as 确定. It does not pick the row it hits: 赵六 stays out
    // of the result.
    w.double_click_row(4);
    EXPECT_FALSE(w.open());
  });
  // Single choice returns id, employee number and name of one person, where multiple choice
  // returns employee numbers alone.
  EXPECT_EQ(result, "1,E001,张三");
  expect_journal({"trace 001_043_2002_010", "trace 001_043_2001_009", "trace 001_043_2001_012",
                  "log personnel_file|select * from personnel_file where `id`='1'"});
}

TEST_F(PersonnelPicker, SingleChoiceWarnsInTheWordsOfTheMode) {
  struct Case {
    int32_t mode;
    const char* classification;
    const char* passed;
    const char* warning;
  };
  // Two ids passed in are enough for the warning, with no tick made in the window.
  const std::vector<Case> cases = {
      {4, "日志类别", "15,16", "只能选择一个人员"},
      {5, "", "1,2", "只能选择一个地区"},
      {6, "客户类别", "4,5", "只能选择一个客户"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("mode " + std::to_string(k.mode));
    const std::string result =
        add({.正常 = k.passed, .标记 = k.mode, .单一选择 = true, .分类项 = k.classification},
            [&](const Window& w) {
              dytest::clear_journal();
              w.click("超级按钮_确定");
              EXPECT_EQ(journal().back(), std::string("box 警告信息|") + k.warning + "|48");
            });
    // The window was not confirmed after the warning, so the ids come back as they were passed.
    EXPECT_EQ(result, k.passed);
    dytest::clear_journal();
  }
}

TEST_F(PersonnelPicker, TickButtonsAndRowPicksChangeTheTicksOnly) {
  const std::string result = add({}, [&](const Window& w) {
    dytest::clear_journal();
    w.click("超级按钮_全选");
    EXPECT_EQ(w.rows()[6], "[x] 周九=7");
    w.click("超级按钮_返选");
    EXPECT_EQ(w.rows(), kAllPeople);
    w.tick(1);
    // With only 张三 ticked, inverting ticks ids 2 to 7. The pick on the next line then turns 李四 off
    // again, which leaves 3 to 7.
    w.click("超级按钮_返选");
    w.pick(2);
    w.double_click_row(3);  // only single choice takes a double-click as 确定
    EXPECT_TRUE(w.open());
    EXPECT_EQ(w.rows(), (Lines{"[ ] 张三=1", "[ ] 李四=2", "[x] 王五=3", "[x] 赵六=4", "[x] 钱七=5",
                               "[x] 孙八=6", "[x] 周九=7"}));
    // The three button clicks are all that is recorded; neither the row pick nor the double-click
    // writes a line in multiple choice.
    expect_journal({"trace 001_043_2002_005", "trace 001_043_2002_006", "trace 001_043_2002_006"});
    w.click("超级按钮_确定");
  });
  EXPECT_EQ(result, "E003,E004,E005,E006,E007");
}

TEST_F(PersonnelPicker, UntickAllDropsTheIdsFromTheNormalListInEveryMode) {
  // Mode 2: 张三 is a normal recipient, so ticking him is a duplicate until 全不选 drops him.
  const std::string result = add({.正常 = "1", .暗送 = "2", .标记 = 2}, [&](const Window& w) {
    w.tick(1);
    dytest::clear_journal();
    // Mode 2 collects into 暗送, yet this button takes the ids of the rows out of 正常. That removes
    // the reason for the duplicate, so the same tick is accepted afterwards.
    w.click("超级按钮_全不选");
    expect_journal({"trace 001_043_2002_007"});
    EXPECT_EQ(w.rows(), kAllPeople);
    w.tick(1);
    w.click("超级按钮_确定");
    EXPECT_FALSE(w.open());
  });
  // 李四, passed in 暗送, is visible and unticked at 确定 and so leaves the list.
  EXPECT_EQ(result, "E001");
}

TEST_F(PersonnelPicker, ClearEmptiesTheModesTargetListWithIdsNotShown) {
  struct Case {
    添加 args;
  };
  // In each case id 6 is in the list the mode collects into. Mode 3 also has 1 in 正常, which must
  // not reach the result.
  const std::vector<Case> cases = {
      {{.正常 = "6", .标记 = 1}},
      {{.暗送 = "6", .标记 = 2}},
      {{.正常 = "1", .抄送 = "6", .标记 = 3}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("mode " + std::to_string(k.args.标记));
    const std::string result = add(k.args, [&](const Window& w) {
      reopen(w, 0);
      w.select(kTree, 3);  // 财务部: 孙八 (6) is not shown
      dytest::clear_journal();
      // An id that is not shown would survive a collection, so without this click the result would
      // still contain 孙八 beside 赵六.
      w.click("超级按钮_清空");
      expect_journal({"trace 001_043_2002_009"});
      w.tick(4);
      w.click("超级按钮_确定");
    });
    EXPECT_EQ(result, "E004");
  }
}

TEST_F(PersonnelPicker, PickingDepartmentsReturnsTheirIds) {
  std::string result = add({.选部门 = true}, [&](const Window& w) {
    w.tick(2);
    w.tick(8);
    reopen(w, 0);
    dytest::clear_journal();
    w.select(kTree, 3);
    expect_journal({
        "trace 001_043_2002_004",
        "scheme 012_005",
        "trace 001_043_2001_009",
        "trace 001_043_2001_006",
        "log personmanage_sort|select * from  personmanage_sort  where `id`='5' and "
        "`分类项`='部门'",
        "fill 5001 1 1 select * from personmanage_sort  where `类别编号`='bm_5' ",
        "trace 001_043_2001_010",
    });
    EXPECT_EQ(w.rows(), (Lines{"[ ] 财务部=5"}));
    w.tick(5);
    w.select(kTree, 1);
    EXPECT_EQ(last_fill(journal()),
              "fill 5001 1 1 select * from personmanage_sort  where `类别编号` in "
              "('bm_3','bm_4','bm_6')");
    EXPECT_EQ(w.rows(), (Lines{"[ ] 华东组=3", "[ ] 华南组=4", "[ ] 上海处=6"}));
    w.click("超级按钮_确定");
  });
  EXPECT_EQ(result, "2,8,5");

  // In mode 2 the ticks go to the blind-copy list; the result is still the normal list.
  result = add({.正常 = "7", .标记 = 2, .选部门 = true}, [&](const Window& w) {
    w.tick(2);
    w.click("超级按钮_确定");
  });
  EXPECT_EQ(result, "7");
}

TEST_F(PersonnelPicker, RegionsAreGroupedByProvinceUnderOnlyFullGroupBy) {
  // The setting is added to the session's own modes. Under it MySQL rejects a grouped query that
  // selects a column neither grouped nor aggregated, so reading the provinces has to avoid that.
  database_.exec("SET SESSION sql_mode=CONCAT(@@sql_mode, ',ONLY_FULL_GROUP_BY')");
  const std::string result = add({.标记 = 5, .分类项 = ""}, [&](const Window& w) {
    // Each province carries the lowest id among its regions: 江苏 has 1 and 3 and shows 1, 浙江 has 2
    // and 5 and shows 2.
    EXPECT_EQ(w.tree(kTree), (Lines{"江苏=1", "浙江=2", "广东=4"}));
    dytest::clear_journal();
    w.select(kTree, 1);
    expect_journal(
        {"trace 001_043_2002_004", "scheme 012_004", "scheme 012_006", "trace 001_043_2001_009",
         "fill 6001 1 1 select * from dq_type  where `省名`='浙江'", "trace 001_043_2001_010"});
    EXPECT_EQ(w.rows(), (Lines{"[ ] 杭州=2", "[ ] 宁波=5"}));
    w.tick(2);
    w.tick(5);
    w.click("超级按钮_确定");
  });
  EXPECT_EQ(result, "2,5");
}

TEST_F(PersonnelPicker, ACategoryWithoutSubCategoriesListsItselfOrItsOwnCustomers) {
  struct Case {
    int32_t mode;
    const char* classification;
    bool open_first;  // expand the first item before selecting
    int32_t selected;
    const char* fill;
    Lines rows;
  };
  // Each mode is tried on a leaf at the top level, item 4, and on a leaf below the first item,
  // item 3. Mode 4 lists the category itself, while mode 6 lists the customers filed under it.
  const std::vector<Case> cases = {
      {4,
       "日志类别",
       false,
       4,
       "fill 5001 1 1 select * from personmanage_sort  where `类别编号`='rzbl_4' ",
       {"[ ] 空类=17"}},
      {4,
       "日志类别",
       true,
       3,
       "fill 5001 1 1 select * from personmanage_sort  where `类别编号`='rzbl_3' ",
       {"[ ] 周报=16"}},
      {6,
       "客户类别",
       false,
       4,
       "fill 7001 1 1 select * from kh_xx where `客户类别`='khlb_5'",
       {"[ ] 个体门店=5"}},
      {6,
       "客户类别",
       true,
       3,
       "fill 7001 1 1 select * from kh_xx where `客户类别`='khlb_3'",
       {"[ ] 羊城电器=4"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("mode " + std::to_string(k.mode) + " item " + std::to_string(k.selected));
    add({.标记 = k.mode, .分类项 = k.classification}, [&](const Window& w) {
      if (k.open_first) reopen(w, 0);
      w.select(kTree, k.selected);
      EXPECT_EQ(last_fill(journal()), k.fill) << dytest::utf8(last_fill(journal()));
      EXPECT_EQ(w.rows(), k.rows) << pktest::printable(w.rows());
    });
    dytest::clear_journal();
  }
}

TEST_F(PersonnelPicker, AnIdWithoutAPersonIsLeftOutOfTheResult) {
  struct Case {
    bool single;
    const char* passed;
    const char* result;
  };
  // 999 matches no person and is skipped without leaving an empty place. In single choice the text
  // is built from the one person found.
  const std::vector<Case> cases = {
      {false, "1,999,2", "E001,E002"},
      {true, "3,999", "3,E003,王五"},
  };
  for (const Case& k : cases) {
    const std::string result =
        add({.正常 = k.passed, .单一选择 = k.single}, [](const Window& w) { w.close(); });
    EXPECT_EQ(result, k.result) << dytest::utf8(result);
    dytest::clear_journal();
  }
}

// A department with ten groups below it, each with `size` - 1 below it, one person in each.
void big_branch(const dytest::TestDatabase& db, int size = 100) {
  std::string categories, people;
  for (int i = 1; i <= 10; ++i) {
    const std::string child = "big_" + std::to_string(i);
    categories += ",('" + child + "','bm_5','部门','组')";
    people += ",('P" + child + "','" + child + "')";
    for (int j = 1; j < size; ++j) {
      const std::string grandchild = child + "_" + std::to_string(j);
      categories += ",('" + grandchild + "','" + child + "','部门','处')";
      people += ",('P" + grandchild + "','" + grandchild + "')";
    }
  }
  db.exec("insert into personmanage_sort (`类别编号`,`上级编号`,`分类项`,`类别名称`) values " +
          categories.substr(1));
  db.exec("insert into personnel_file (`员工编号`,`所属部门`) values " + people.substr(1));
}

// After creation: 0 总公司, 1 销售部, 2 asdf, 3 财务部 (with the big branch), 4 asdf, ...
constexpr int32_t kBigBranchItem = 3;

TEST_F(PersonnelPicker, ABigBranchIsListedInAFewStatements) {
  big_branch(database_);
  add({}, [&](const Window& w) {
    const auto questions = [&] {
      return std::stol(database_.rows("show session status like 'Questions'")[0][1]);
    };
    dytest::clear_journal();
    const long before = questions();
    w.select(kTree, kBigBranchItem);
    // The category's number with its branch, the server's packet limit; the host's scheme with
    // its layout, its list.
    EXPECT_LE(questions() - before - 1, 4);
    const std::string fill = last_fill(journal());
    EXPECT_EQ(fill.rfind("fill 4001 1 1 select * from personnel_file  where `所属部门` in "
                         "('big_1','big_2',",
                         0),
              0)
        << dytest::utf8(fill.substr(0, 200));
    // As a host pages and counts it: 赵六 of 财务部 with the thousand below.
    const std::string statement = fill.substr(13);
    EXPECT_EQ(std::stol(database_.scalar("select count(*) from (" + statement + ") as t")), 1001);
    EXPECT_EQ(database_.rows(statement + " limit 990,20").size(), 11u);
    EXPECT_EQ(w.rows().size(), 20u);  // the first page
  });
}

// The host reads a scheme with its layout once for the codes asked together and fills without
// reading it again: the whole opening in mode 4 is six statements.
TEST_F(PersonnelPicker, TheCategoryModeOpeningReadsTheHostsSchemesOncePerListing) {
  const 添加 categories{.标记 = 4, .分类项 = "日志类别"};
  add(categories, [](const Window&) {});  // the session's first walk reads the table's indexes
  const auto questions = [&] {
    return std::stol(database_.rows("show session status like 'Questions'")[0][1]);
  };
  const long before = questions();
  add(categories, [&](const Window& w) {
    // The tree's top level and its first expansion (the item's number with its children); the
    // node's number with its branch; the host's schemes at the creation (whose columns need no
    // statement) and at the node (both codes), and the node's list.
    EXPECT_EQ(questions() - before - 1, 6);
    EXPECT_EQ(w.rows().size(), 3u);
  });
}

// A scheme changed between two node changes is the one the next list is filled in.
TEST_F(PersonnelPicker, EachNodeChangeFillsInTheSchemeAsItIsThen) {
  add({}, [&](const Window& w) {
    database_.exec(
        "insert into host_schemes (`code`,`employee`,`number`,`columns`) values "
        "('012_004','E001','4002','员工编号')");
    w.select(kTree, kBigBranchItem);
    EXPECT_EQ(last_fill(journal()),
              "fill 4002 1 1 select * from personnel_file where `所属部门`='bm_5'");
    EXPECT_EQ(w.rows(), (Lines{"[ ] E004=4"}));
    database_.exec("delete from host_schemes where `employee`='E001'");
    w.select(kTree, 1);
    EXPECT_EQ(last_fill(journal()).rfind("fill 4001 1 1 ", 0), 0u);
    EXPECT_EQ(w.rows().front(), "[ ] 张三=1");
  });
}

// The server refuses a statement larger than its max_allowed_packet and drops the connection:
// a list statement that would not fit is not sent, the user is told, and the host's connection
// goes on working.
TEST_F(PersonnelPicker, AListTooLargeForTheServersPacketIsToldAndTheConnectionKept) {
  big_branch(database_, 300);  // a list statement of about 35 kB
  MYSQL* small = dytest::connect_with_packet_limit("gbk", database_.name(), 16384);
  ASSERT_NE(small, nullptr);
  const int32_t handle = winshim_register_connection(small);
  ASSERT_EQ(mysql_query(small, "select @@max_allowed_packet"), 0);
  mysql_free_result(mysql_store_result(small));

  add(handle, {}, [&](const Window& w) {
    dytest::clear_journal();
    w.select(kTree, kBigBranchItem);
    const Lines lines = journal();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "box 警告信息|所选类别的下级类别太多，无法列出。|48"),
              1)
        << pktest::printable(lines);
    EXPECT_EQ(last_fill(lines), "") << dytest::utf8(last_fill(lines).substr(0, 200));
    EXPECT_EQ(w.rows(), Lines{});
    // The connection still works: the next node is listed.
    w.select(kTree, 0);
    EXPECT_EQ(last_fill(journal()),
              "fill 4001 1 1 select * from personnel_file @" + std::to_string(handle));
    EXPECT_EQ(w.rows().size(), 20u);
  });
  EXPECT_EQ(mysql_query(small, "select 1"), 0) << mysql_error(small);
  mysql_free_result(mysql_store_result(small));
  winshim_unregister_connection(handle);
  mysql_close(small);
}

}  // namespace
