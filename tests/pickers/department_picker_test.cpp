// 外部接口_选择部门 as a host calls it, with a test acting as the person in 窗口_选择部门.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "picker_fixture.h"
#include "recorders.h"

namespace {

using pktest::Window;
using Lines = std::vector<std::string>;

constexpr const char* kTree = "树型框_部门";

// A braced list cannot be an operand of +, so the left side of a sum has to be written as
// Lines{...}.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// These follow trace 001_043_2005_001 when the window opens. The repeated last entry stands for
// two separate journal lines and must not be merged into one.
const Lines kTheme = {"trace 001_043_2005_002", "trace 001_043_2001_001", "trace 001_043_2001_001"};

// The uneven spacing and the missing space before "and" belong to the compared text, so tidying
// the query here makes the tests fail.
std::string lookup(int id, const char* classification) {
  return "log personmanage_sort|select `类别编号`,`id` ,`类别名称` from personmanage_sort where "
         "`id`='" +
         std::to_string(id) + "'and `分类项`='" + classification + "' order by `id`";
}

// Each test passes choose a callback that acts on the open window. The returned text is the
// category number, a comma and the name, or empty when nothing was chosen.
class DepartmentPicker : public pktest::PickerTest {
 protected:
  DepartmentPicker() { employee_ = ""; }  // no export has set an employee number yet
};

TEST_F(DepartmentPicker, ShowsTheClassificationAndReturnsTheChosenCategory) {
  const std::string result = choose(c(), "部门", "选择部门", [&](const Window& w) {
    expect_journal(Lines{"trace 001_043_2005_001"} + kTheme);
    EXPECT_EQ(w.text(""), "选择部门");
    EXPECT_EQ(w.text("标签1"), "选择部门:");
    // Each entry is a caption, "=" and the row's id, indented two spaces per level. 销售部 has
    // children that are not read yet, so a placeholder with id 0 holds their place and takes up
    // position 2.
    EXPECT_EQ(w.tree(kTree), (Lines{"总公司=1", "  销售部=2", "    数据读取中......=0",
                                    "  财务部=5", "分公司=7", "  仓储部=8"}));
    EXPECT_EQ(w.selected(kTree), 1);
    w.expand(kTree, 1);
    expect_journal({"trace 001_043_2005_003"});
    EXPECT_EQ(w.tree(kTree)[2], "    华东组=3");
    // No item was selected by hand, so this confirms item 1, which the window selected on opening.
    w.click("超级按钮_确定");
  });
  EXPECT_EQ(result, "bm_2,销售部");
  expect_journal({"trace 001_043_2005_004", "trace 001_043_2001_014", lookup(2, "部门")});
}

// With a second part after the comma, 确定 on item 0 leaves just its own trace and the window stays
// open. With the plain classification the same click returns 总公司.
TEST_F(DepartmentPicker, ATwoPartClassificationRefusesTopLevelItemsSilently) {
  struct Case {
    const char* classification;
    const char* result;
    Lines first_ok;  // the journal of 确定 on item 0
  };
  const std::vector<Case> cases = {
      {"部门,只选下级", "bm_2,销售部", {"trace 001_043_2005_004"}},
      {"部门",
       "bm_1,总公司",
       {"trace 001_043_2005_004", "trace 001_043_2001_014", lookup(1, "部门")}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(dytest::utf8(k.classification));
    const std::string result = choose(c(), k.classification, "选择部门", [&](const Window& w) {
      w.select(kTree, 0);
      dytest::clear_journal();
      w.click("超级按钮_确定");
      EXPECT_EQ(journal(), k.first_ok) << pktest::printable(journal());
      // The plain classification has already closed the window on item 0. In the two-part case the
      // test goes on to 销售部, a child of 总公司, which is accepted.
      if (!w.open()) return;
      w.select(kTree, 1);
      w.click("超级按钮_确定");
    });
    EXPECT_EQ(result, k.result) << dytest::utf8(result);
    dytest::clear_journal();
  }
}

TEST_F(DepartmentPicker, AClassificationOfThreePartsIsUsedWhole) {
  database_.exec(
      "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) values "
      "('x_1','甲','0','部门,a,b'),('x_2','乙','0','部门,a,b')");
  const std::string result = choose(c(), "部门,a,b", "选择部门", [&](const Window& w) {
    // The insert gives no ids, so the expected tree reads them back from the table instead of
    // assuming their values.
    const auto id = [&](const char* number) {
      return database_.scalar(std::string("select `id` from personmanage_sort where `类别编号`='") +
                              number + "'");
    };
    EXPECT_EQ(w.tree(kTree), (Lines{"甲=" + id("x_1"), "乙=" + id("x_2")}));
    w.click("超级按钮_确定");
  });
  // The second item is the preselected one. It is at the top level and still accepted, so the
  // refusal of top-level items does not apply to three parts.
  EXPECT_EQ(result, "x_2,乙");
}

TEST_F(DepartmentPicker, ACategoryGoneFromTheClassificationIsRefused) {
  // Both changes end in message 001_043_00045, but by different paths: a deleted row is refused
  // before the lookup is logged, while a moved row is looked up and fails the 分类项 condition.
  struct Case {
    const char* change;
    Lines journal;
  };
  const std::vector<Case> cases = {
      {"delete from personmanage_sort where `id`=2",
       {"trace 001_043_2005_004", "trace 001_043_2001_014", "message 001_043_00045 "}},
      {"update personmanage_sort set `分类项`='仓库' where `id`=2",
       {"trace 001_043_2005_004", "trace 001_043_2001_014", lookup(2, "部门"),
        "message 001_043_00045 "}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.change);
    const std::string result = choose(c(), "部门", "选择部门", [&](const Window& w) {
      // The change comes after the tree was filled, so 销售部 is still shown and selected although
      // its row is gone or moved.
      database_.exec(k.change);
      dytest::clear_journal();
      w.click("超级按钮_确定");
      expect_journal(k.journal);
      EXPECT_TRUE(w.open());
      w.click("超级按钮_取消");
    });
    EXPECT_EQ(result, "");
    // Puts row 2 back for the next case. A replace serves both changes, since it inserts the
    // deleted row or overwrites the moved one.
    database_.exec(
        "replace into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`) values "
        "(2,'bm_2','销售部','bm_1','部门')");
  }
}

TEST_F(DepartmentPicker, ADoubleClickActsAsOK) {
  const std::string result = choose(c(), "部门", "选择部门", [&](const Window& w) {
    dytest::clear_journal();
    // Item 3 is 财务部, because the placeholder under 销售部 counts as item 2. Item 1 was preselected,
    // so the result shows that the clicked item is the one returned.
    w.double_click(kTree, 3);
  });
  EXPECT_EQ(result, "bm_5,财务部");
  expect_journal({"trace 001_043_2005_006", "trace 001_043_2005_004", "trace 001_043_2001_014",
                  lookup(5, "部门")});
}

TEST_F(DepartmentPicker, CancelAndTheCloseBoxGiveAnEmptyText) {
  EXPECT_EQ(choose(c(), "部门", "选择部门", [](const Window& w) { w.click("超级按钮_取消"); }), "");
  EXPECT_EQ(choose(c(), "部门", "选择部门", [](const Window& w) { w.close(); }), "");
  const Lines traces = journal();
  // The journal still holds the lines of both calls, so a count of 1 means that exactly one of the
  // two ways out writes this trace.
  EXPECT_EQ(std::count(traces.begin(), traces.end(), "trace 001_043_2005_005"), 1);
}

// A single row of the classification leaves position 1 empty, so the usual preselection has no
// item to land on and 确定 answers with a message.
TEST_F(DepartmentPicker, WithFewerThanTwoItemsNothingIsSelected) {
  database_.exec(
      "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) values "
      "('ck_1','仓库','0','仓库')");
  const std::string result = choose(c(), "仓库", "选择仓库", [&](const Window& w) {
    EXPECT_EQ(w.selected(kTree), -1);
    dytest::clear_journal();
    w.click("超级按钮_确定");
    expect_journal({"trace 001_043_2005_004", "message 001_043_00044 "});
  });
  EXPECT_EQ(result, "");
}

TEST_F(DepartmentPicker, ArgumentErrorsAreReportedOnThePreviousCallsConnection) {
  EXPECT_EQ(choose(0, "部门", "选择部门", [](const Window&) {}), "");
  expect_journal({"message 001_043_00001  @0"});

  // The personnel picker sets the connection and the employee number the department picker
  // goes on with.
  employee_ = "E009";
  add({.员工编号 = "E009"}, [](const Window& w) { w.close(); });
  dytest::clear_journal();
  EXPECT_EQ(choose(0, "部门", "选择部门", [](const Window&) {}), "");
  EXPECT_EQ(choose(c(), "", "选择部门", [](const Window&) {}), "");
  EXPECT_EQ(choose(c(), nullptr, "选择部门", [](const Window&) {}), "");
  // The missing connection has its own message; an empty and a null classification share one.
  expect_journal({"message 001_043_00001 ", "message 001_043_00043 ", "message 001_043_00043 "});
  // The one window counted is the personnel picker's; the refused department calls opened none.
  EXPECT_EQ(windows_, 1);

  const std::string result =
      choose(c(), "部门", "选择部门", [](const Window& w) { w.click("超级按钮_确定"); });
  EXPECT_EQ(result, "bm_2,销售部");
  const Lines lines = journal();
  EXPECT_EQ(lines.front(), "trace 001_043_2005_001");  // with E009, as the journal expects
  EXPECT_EQ(lines.back(), lookup(2, "部门"));
}

}  // namespace
