// The harvest as a pure function of the visible rows and the lists.
#include "pickers/harvest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recorders.h"

namespace {

using pickers::可见行;
using pickers::编号列表;

// One call of the harvest: the visible rows and both lists going in, and the verdict, the changed
// target list, the zero-based positions of rows to untick and the warning coming out. An accepted
// case has an empty warning and no rows to untick.
struct Case {
  const char* what;
  bool single;
  bool for_ok;
  const char* duplicate_text;
  std::vector<可见行> rows;
  编号列表 other;
  编号列表 target;
  bool accepted;
  编号列表 target_after;
  std::vector<std::size_t> unticked_rows;
  std::string warning;
};

// The name matters just where a duplicate is reported, since the warning quotes it; other cases
// leave it empty.
可见行 on(const char* id, const char* name = "") { return {id, true, name}; }
可见行 off(const char* id, const char* name = "") { return {id, false, name}; }

// The two refusals treat the target differently. A duplicate leaves it as it was, while a second
// pick in single choice keeps the merge, so {1} with row 2 ticked becomes {1, 2} and is still
// refused. In the case with 12 twice in the other list, 甲 is named twice but row 0 is unticked
// once.
TEST(Harvest, MergesTicksAndRefusesDuplicatesAndSecondPicks) {
  constexpr bool kSingle = true, kMultiple = false, kForOK = true, kNodeChange = false;
  // clang-format off
  const std::vector<Case> cases = {
      {"first harvest with empty lists takes the ticked rows as they come",
       kMultiple, kNodeChange, "暗送人重复", {on("4"), off("2"), on("4"), on("9")}, {}, {},
       true, {"4", "4", "9"}, {}, ""},
      {"ids picked elsewhere survive; an id leaves only when its row is seen unticked",
       kMultiple, kNodeChange, "暗送人重复", {off("1"), on("2"), on("8")}, {"3"}, {"1", "8", "5"},
       true, {"8", "5", "2"}, {}, ""},
      {"an unticked row of an id of the other list is no duplicate",
       kMultiple, kForOK, "暗送人重复", {off("12"), on("13")}, {"12"}, {},
       true, {"13"}, {}, ""},
      {"ids compare as exact texts",
       kMultiple, kForOK, "暗送人重复", {on("7")}, {"07"}, {},
       true, {"7"}, {}, ""},
      {"a duplicate unticks its row, names it and leaves the lists alone",
       kMultiple, kForOK, "暗送人重复", {on("12", "张三"), on("13", "李四")}, {"12"}, {"5"},
       false, {"5"}, {0}, "“张三”和暗送人重复"},
      {"a row counts once for each equal entry of the other list",
       kMultiple, kNodeChange, "收件人重复 ", {on("12", "甲"), off("3", "乙"), on("14", "丙")},
       {"12", "14", "12"}, {},
       false, {}, {0, 2}, "“甲,甲,丙”和收件人重复 "},
      {"an empty duplicate text leaves the message ending in 和",
       kMultiple, kForOK, "", {on("6", "王五")}, {"6"}, {},
       false, {}, {0}, "“王五”和"},
      {"single choice keeps one entry per id and drops unticked ones",
       kSingle, kForOK, "", {off("3"), on("5"), on("5")}, {}, {"3"},
       true, {"5"}, {}, ""},
      {"single choice has no duplicate test against the other list",
       kSingle, kForOK, "暗送人重复", {on("12")}, {"12"}, {},
       true, {"12"}, {}, ""},
      {"single choice warns on 确定 with a second pick and keeps the merge",
       kSingle, kForOK, "", {on("2")}, {}, {"1"},
       false, {"1", "2"}, {}, "只能选择一个人员"},
      {"single choice warns on 确定 about two ids passed in and never shown",
       kSingle, kForOK, "", {on("9")}, {}, {"1", "2"},
       false, {"1", "2", "9"}, {}, "只能选择一个人员"},
      {"single choice never warns on a node change",
       kSingle, kNodeChange, "", {on("2")}, {}, {"1"},
       true, {"1", "2"}, {}, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The harvest changes this list in place, so it works on a copy of the constant case.
    编号列表 target = c.target;
    // The single-choice text is passed in each case, so the cases with an empty or different
    // warning also show that it stays out when it does not apply.
    const pickers::收集条件 rule{c.single, c.for_ok, c.duplicate_text, "只能选择一个人员"};
    const pickers::收集结果 result = pickers::收集勾选(c.rows, c.other, target, rule);
    SCOPED_TRACE(dytest::utf8(c.what));
    EXPECT_EQ(result.接受, c.accepted);
    // Order counts: {1, 8, 5} with row 1 unticked and rows 2 and 8 ticked gives {8, 5, 2}. Kept
    // ids hold their places and new ones go to the end.
    EXPECT_EQ(target, c.target_after);
    EXPECT_EQ(result.取消勾选行, c.unticked_rows);
    EXPECT_EQ(result.警告, c.warning) << dytest::utf8(result.警告);
  }
}

}  // namespace
