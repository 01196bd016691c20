// Loading a classification into a tree view and expanding its items, as a host calls it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "category_fixture.h"

namespace {

using cattest::expect_tree;
using cattest::Redraws;
using cattest::redraws;

// Text of the child that marks a category whose children have not been read yet. The placeholder
// carries its category's image and the value 0, so 财务 with image 3 gets one that ends in "#3 =0".
constexpr char kPlaceholder[] = "数据读取中......";

// Two top-level departments; 财务 has sub-categories two levels deep. Rows that are not loadable
// categories sit on every level, with children of their own, and another classification hangs a
// row under 总部's number.
const std::vector<cattest::Category> kDepartments = {
    {1, "bm_1", "总部", "0", "部门", 1},
    {2, "bm_2", "分部", "0", "部门", 2},
    {3, "bm_3", "财务", "bm_1", "部门", 3},
    {4, "bm_4", "人事", "bm_1", "部门", 4},
    {5, "bm_5", "会计", "bm_3", "部门", 5},
    {6, "bm_6", "出纳", "bm_5", "部门", 6},
    {7, "bm_7", "销售", "bm_2", "部门", 7},
    {8, "bm_8", "", "0", "部门", 8},            // top level without a name
    {9, "bm_9", "隐藏甲", "bm_8", "部门", 9},   // only reachable through it
    {10, "", "无编号", "bm_1", "部门", 10},     // second level without a number
    {-1, "bm_11", "负号", "bm_1", "部门", 11},  // second level with an id below 1
    {12, "bm_12", "", "bm_3", "部门", 12},      // third level without a name
    {13, "bm_13", "隐藏乙", "bm_12", "部门", 13},
    {14, "qt_1", "外类", "bm_1", "其它", 14},  // another classification under 总部's number
    {15, "qt_2", "其它顶", "0", "其它", 15},
};

// The tests start from kDepartments in the database and go through one entry point. Its index
// argument picks the job: -1 loads the whole tree, 0 or more expands that item.
class TreeLoading : public cattest::ModuleTest {
 protected:
  TreeLoading() : read_(module_.fn<dytest::ReadTreeFn>("外部接口_读类别到树")) {
    cattest::insert_categories(db_, kDepartments);
  }

  void load(const std::string& classification = "部门", const std::string& root = "",
            int root_image = 0) {
    read_(c(), tree_, classification.c_str(), -1, root.c_str(), root_image);
  }
  // The index is a pre-order position in the tree as it stands, not a category id. Load first, and
  // count again after an expansion that added or removed items.
  void expand(int index, const std::string& classification = "部门") {
    read_(c(), tree_, classification.c_str(), index, "", 0);
  }

  dytest::ReadTreeFn read_;
};

// Pre-order positions: 总部 0, 财务 1, its placeholder 2, 人事 3, 分部 4, 销售 5. Under 总部, 无编号 has no
// number, 负号 has id -1 and 外类 belongs to 其它, so none of them shows. 人事 and 销售 get no placeholder
// because no row hangs below them.
const std::vector<std::string> kLoadedWithoutRoot = {
    "总部 #1 =1 [BE]", "  财务 #3 =3",    std::string("    ") + kPlaceholder + " #3 =0",
    "  人事 #4 =4",    "分部 #2 =2 [BE]", "  销售 #7 =7",
};

TEST_F(TreeLoading, AFullLoadShowsTheTopTwoLevelsWithPlaceholdersInOneStatement) {
  // The first load of a session also reads the table's indexes, which choose how the
  // has-children test is made.
  EXPECT_EQ(cattest::server_work(db_, [&] { load(); }).statements, 2);
  dytest::clear_journal();
  const cattest::ServerWork work = cattest::server_work(db_, [&] { load(); });
  expect_tree(tree_, kLoadedWithoutRoot);
  EXPECT_EQ(work.statements, 1);
  EXPECT_TRUE(boxes_.shown().empty());
  EXPECT_EQ(dytest::journal({"trace"}),
            (std::vector<dytest::Call>{
                {"trace", {"001_043_2001_024", "外部接口_读类别到树", "2.0.00.07.0123"}}}));
}

// The root item takes the image passed in and the value 0, as no category stands behind it. It
// shifts the positions by one: 财务 is item 2 here, not item 1.
TEST_F(TreeLoading, ARootTextPutsOneBoldRootAboveTopLevelsThatAreNoLongerBold) {
  load("部门", "全部门", 9);
  expect_tree(tree_, {"全部门 #9 =0 [BE]", "  总部 #1 =1 [E]", "    财务 #3 =3",
                      std::string("      ") + kPlaceholder + " #3 =0", "    人事 #4 =4",
                      "  分部 #2 =2 [E]", "    销售 #7 =7"});
}

TEST_F(TreeLoading, AFullLoadReplacesWhatTheTreeHeld) {
  load("部门", "全部门", 9);
  load();
  expect_tree(tree_, kLoadedWithoutRoot);
  // 外类 is also in this classification but stays out, because its parent number bm_1 belongs to no
  // row of 其它.
  load("其它");
  expect_tree(tree_, {"其它顶 #15 =15 [BE]"});
}

// Finding no rows counts as a valid result: the old items go, no root item is added on its own and
// no message box appears.
TEST_F(TreeLoading, AClassificationWithoutTopLevelRowsLeavesTheTreeEmptyEvenWithARootText) {
  load();
  load("没有的分类", "全部门", 9);
  EXPECT_TRUE(cattest::tree_lines(tree_).empty());
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(TreeLoading, AFailedTopLevelQueryIsShownAndLeavesTheTreeEmpty) {
  load();
  // The value is not 0, so it passes the argument check and the failure comes from the query
  // itself.
  const int32_t unknown_connection = 0x7ffffff0;  // no client connection behind it
  read_(unknown_connection, tree_, "部门", -1, "", 0);
  EXPECT_TRUE(cattest::tree_lines(tree_).empty());
  EXPECT_EQ(boxes_.shown(),
            (std::vector<dytest::Box>{{"查询语句执行失败。", "错误", MB_ICONERROR | MB_OK}}));
  // One off/on pair belongs to the first load and one to the failed load.
  EXPECT_EQ(redraws(tree_), (Redraws{2, 2}));
}

TEST_F(TreeLoading, ExpandingReplacesThePlaceholderByTheChildrenInOneStatement) {
  load();
  // 会计 arrives with a placeholder of its own because 出纳 hangs below it, so the one statement also
  // looks a level further down. Row 12 is a child of 财务 too but has no name and is left out.
  const cattest::ServerWork work = cattest::server_work(db_, [&] { expand(1); });  // 财务
  expect_tree(tree_, {"总部 #1 =1 [BE]", "  财务 #3 =3", "    会计 #5 =5",
                      std::string("      ") + kPlaceholder + " #5 =0", "  人事 #4 =4",
                      "分部 #2 =2 [BE]", "  销售 #7 =7"});
  EXPECT_EQ(work.statements, 1);
  // Items count in pre-order through children that are not expanded: 会计 is now item 2.
  expand(2);
  expect_tree(tree_, {"总部 #1 =1 [BE]", "  财务 #3 =3", "    会计 #5 =5", "      出纳 #6 =6",
                      "  人事 #4 =4", "分部 #2 =2 [BE]", "  销售 #7 =7"});
}

// Filling an item does not mark it expanded: 财务 has no E in the expected lines, so the last call
// is not skipped the way item 0 would be. The old children go together with what was below them,
// which is why 会计 is back to a placeholder instead of 出纳.
TEST_F(TreeLoading, ExpandingAgainReadsTheChildrenAfreshWithoutDuplicates) {
  load();
  expand(1);
  expand(2);  // 会计 now shows 出纳
  cattest::insert_categories(db_, {{20, "bm_20", "审计", "bm_3", "部门", 20}});
  expand(1);  // 财务, collapsed again by the user
  expect_tree(tree_, {"总部 #1 =1 [BE]", "  财务 #3 =3", "    会计 #5 =5",
                      std::string("      ") + kPlaceholder + " #5 =0", "    审计 #20 =20",
                      "  人事 #4 =4", "分部 #2 =2 [BE]", "  销售 #7 =7"});
}

TEST_F(TreeLoading, ACategoryGoneFromTheDatabaseLosesItsChildrenQuietly) {
  load();
  // 会计 keeps bm_3 as its parent number, but the tree item only has the id 3 as its value, and with
  // that row gone its children are no longer found through it.
  db_.exec("delete from personmanage_sort where id=3");
  expand(1);
  expect_tree(tree_, {"总部 #1 =1 [BE]", "  财务 #3 =3", "  人事 #4 =4", "分部 #2 =2 [BE]",
                      "  销售 #7 =7"});
  EXPECT_TRUE(boxes_.shown().empty());
  EXPECT_EQ(redraws(tree_), (Redraws{2, 2}));
}

TEST_F(TreeLoading, AnExpansionReportsEachRoutineItUses) {
  load();
  // Drops the trace of the load, so that the expected list starts with the expansion.
  dytest::clear_journal();
  expand(1);
  auto trace = [](const char* location, const char* name) {
    return dytest::Call{"trace", {location, name, "2.0.00.07.0123"}};
  };
  // The order is part of the expectation. The list holds for an item with exactly one child, here
  // the placeholder, and has 001_043_2001_030 on both sides of 001_043_2001_029.
  EXPECT_EQ(dytest::journal({"trace"}),
            (std::vector<dytest::Call>{trace("001_043_2001_024", "外部接口_读类别到树"),
                                       trace("001_043_2001_025", "内部接口_取一索引项句柄"),
                                       trace("001_043_2001_027", "内部接口_是否已扩展"),
                                       trace("001_043_2001_028", "内部接口_取项目数值"),
                                       trace("001_043_2001_030", "内部接口_是否有子"),
                                       trace("001_043_2001_029", "内部接口_取第一子句柄"),
                                       trace("001_043_2001_030", "内部接口_是否有子")}));
}

// Items whose expansion changes nothing: no statement, no redraw, the tree as it was.
struct Untouched {
  // Becomes part of the test name, where Google Test accepts only letters, digits and underscores.
  const char* name;
  const char* root;
  // Needed for an item the load leaves expanded, so that its expanded state is not what stops the
  // call.
  bool collapse_first_item;
  int index;
};

// Google Test picks this overload up by argument-dependent lookup and prints the name in failures
// instead of the object's bytes.
void PrintTo(const Untouched& u, std::ostream* os) { *os << u.name; }

class ExpansionWithoutEffect : public TreeLoading, public testing::WithParamInterface<Untouched> {};

TEST_P(ExpansionWithoutEffect, LeavesTreeAndDatabaseAlone) {
  load("部门", GetParam().root, 9);
  if (GetParam().collapse_first_item) {
    winshim_send_message(tree_, TVM_EXPAND, TVE_COLLAPSE,
                         reinterpret_cast<intptr_t>(cattest::item_at(tree_, 0)));
  }
  // Taken after the collapse, because the lines include the E mark that the collapse removes.
  const std::vector<std::string> before = cattest::tree_lines(tree_);
  const Redraws redraws_before = redraws(tree_);
  const cattest::ServerWork work = cattest::server_work(db_, [&] { expand(GetParam().index); });
  EXPECT_EQ(cattest::tree_lines(tree_), before);
  EXPECT_EQ(work.statements, 0);
  EXPECT_EQ(redraws(tree_), redraws_before);
  EXPECT_TRUE(boxes_.shown().empty());
}

// Without a root the tree has six items, 0 to 5, so 6 is the first position past the end. Item 0
// is then 总部, which the load expanded. The collapsed root item and the placeholder both have the
// value 0, so there is no category to read for them.
INSTANTIATE_TEST_SUITE_P(Items, ExpansionWithoutEffect,
                         testing::Values(Untouched{"AlreadyExpanded", "", false, 0},
                                         Untouched{"CollapsedRootItem", "全部门", true, 0},
                                         Untouched{"Placeholder", "", false, 2},
                                         Untouched{"JustPastTheEnd", "", false, 6},
                                         Untouched{"FarPastTheEnd", "", false, 1000}),
                         [](const testing::TestParamInfo<Untouched>& info) {
                           return std::string(info.param.name);
                         });

// Bad arguments: the message box, and neither the tree nor the database touched.
struct BadArgument {
  const char* name;
  // Each flag replaces a valid handle by 0 in the call.
  bool no_connection, no_tree;
  const char* classification;
  int index;
  const char* text;
};

void PrintTo(const BadArgument& b, std::ostream* os) { *os << b.name; }

class TreeArguments : public TreeLoading, public testing::WithParamInterface<BadArgument> {};

TEST_P(TreeArguments, AreRefusedWithAMessageBoxAndTheTreeUntouched) {
  load();
  const Redraws redraws_before = redraws(tree_);
  const BadArgument& bad = GetParam();
  // The root text and image differ from those of the first load, so a call that went on to load
  // would show in the tree.
  const cattest::ServerWork work = cattest::server_work(db_, [&] {
    read_(bad.no_connection ? 0 : c(), bad.no_tree ? 0 : tree_, bad.classification, bad.index,
          "全部门", 9);
  });
  expect_tree(tree_, kLoadedWithoutRoot);
  EXPECT_EQ(redraws(tree_), redraws_before);
  EXPECT_EQ(work.statements, 0);
  EXPECT_EQ(boxes_.shown(),
            (std::vector<dytest::Box>{{bad.text, "参数错误", MB_ICONEXCLAMATION | MB_OK}}));
}

// The first three cases carry several bad arguments but expect a single box, which fixes the order
// of the checks: connection, tree, classification, index. NoTree, for example, also passes an
// empty text and -2, yet only the tree is reported.
INSTANTIATE_TEST_SUITE_P(
    Checks, TreeArguments,
    testing::Values(
        BadArgument{"NoConnection", true, true, "", -2, "MYSQL传递错误，不能为0，请联系管理员。"},
        BadArgument{"NoTree", false, true, "", -2, "树型视图传递错误，不能为0，请联系管理员。"},
        BadArgument{"NoClassification", false, false, "", -2,
                    "分类项文本传递错误，不能为空，请联系管理员。"},
        BadArgument{"NullClassification", false, false, nullptr, -1,
                    "分类项文本传递错误，不能为空，请联系管理员。"},
        BadArgument{"IndexBelowMinusOne", false, false, "部门", -2,
                    "项目索引传递错误，不能小于-1，请联系管理员。"}),
    [](const testing::TestParamInfo<BadArgument>& info) { return std::string(info.param.name); });

// Redrawing is turned off once and on once on every path that changes the tree.
TEST_F(TreeLoading, RedrawingIsTurnedOnAgainOnEveryPathThatTurnedItOff) {
  struct Step {
    const char* name;
    std::function<void()> call;
  };
  // The steps share one tree and depend on their order: the reload refills what the two steps
  // before it left empty. After expand(1) the positions are 总部 0, 财务 1, 会计 2, placeholder 3, 人事 4,
  // 分部 5, 销售 6, which gives the 4 and 6 used below.
  const std::vector<Step> steps = {
      {"full load", [&] { load(); }},
      {"load without rows", [&] { load("没有的分类", "全部门", 9); }},
      {"failed load", [&] { read_(0x7ffffff0, tree_, "部门", -1, "", 0); }},
      {"reload", [&] { load(); }},
      {"expansion", [&] { expand(1); }},
      {"expansion without children", [&] { expand(4); }},  // 人事
      {"expansion after the row is gone",
       [&] {
         db_.exec("delete from personmanage_sort where id=7");
         expand(6);  // 销售
       }},
  };
  for (const Step& step : steps) {
    // The counters keep running over all steps, so each step is measured from its own start.
    const Redraws before = redraws(tree_);
    step.call();
    EXPECT_EQ(redraws(tree_), (Redraws{before.off + 1, before.on + 1})) << step.name;
    // Matching counts do not tell which switch came last, so the final state is checked as well.
    EXPECT_EQ(winshim_redraw_enabled(tree_), 1) << step.name;
  }
}

TEST_F(TreeLoading, QuotesBackslashesAndGbkTrailBytesInTextsAreMatchedLiterally) {
  // 乗 ends in 0x5C and 乣 in 0x60, the bytes a quoting that reads single bytes would break.
  const std::string classification = "it's\\乗乣";
  // Loading compares the classification and finding children compares the numbers, so both kinds
  // of text carry the awkward characters. Row 33 has the same parent number as row 31, but its
  // classification is only the leading part, it's\, and it must not appear.
  cattest::insert_categories(db_, {{30, "q'1\\乗", "顶'\\乗", "0", classification, 1},
                                   {31, "q'2\\乣", "二'\\乣", "q'1\\乗", classification, 2},
                                   {32, "q'3", "三\\", "q'2\\乣", classification, 3},
                                   {33, "x_1", "别类", "q'1\\乗", "it's\\", 4}});
  load(classification);
  expect_tree(tree_, {"顶'\\乗 #1 =30 [BE]", "  二'\\乣 #2 =31",
                      std::string("    ") + kPlaceholder + " #2 =0"});
  expand(1, classification);
  expect_tree(tree_, {"顶'\\乗 #1 =30 [BE]", "  二'\\乣 #2 =31", "    三\\ #3 =32"});
  EXPECT_TRUE(boxes_.shown().empty());
}

}  // namespace
