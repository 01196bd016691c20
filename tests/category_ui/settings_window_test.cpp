// 窗口_类别设置 through the export: the entry's refusals, select mode and its refusals, the
// permission and selection checks of 新建, 修改 and 删除, and 外部接口_返回句柄.
#include "category_ui_fixture.h"

namespace catui {
namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class SettingsWindow : public CategoryUi {};

// The two refusals are checked in turn. A handle of 0 stops at the connection check although the
// employee is given, while -1 gets past it and reaches the check of the empty employee number.
TEST_F(SettingsWindow, EntryRefusesAMissingConnectionOrEmployeeWithoutAWindow) {
  struct Case {
    int32_t handle;
    const char* employee;
    const char* message;
  };
  for (const Case& k :
       {Case{0, kEmployee, "message 001_002_00001"}, Case{-1, "", "message 001_002_00002"}}) {
    SCOPED_TRACE(k.message);
    // The journal runs on across the loop, so each case starts it afresh; otherwise the second
    // case would also see the first one's message.
    dytest::clear_journal();
    Arguments a;
    a.句柄 = k.handle;
    a.员工编号 = k.employee;
    EXPECT_EQ(open(a), "");
    expect_journal({k.message});
  }
  EXPECT_TRUE(windows_.opened().empty());
}

// 会议记录 has the child 周会, which is not read yet: a placeholder line stands where its children will
// go. 出差 has no children and therefore no placeholder.
TEST_F(SettingsWindow, OpensWithTheCaptionsAndTheTopTwoLevels) {
  settings([](int32_t w) {
    EXPECT_EQ(text(w), "设置日志类别");
    EXPECT_EQ(text(w, "标签1"), "日志的类别");
    EXPECT_EQ(
        tree_lines(control(w, "树型框_类别")),
        (std::vector<std::string>{"工作日志", "  会议记录", "    数据读取中......", "  出差"}));
  });
  EXPECT_EQ(open(), "");
  expect_journal(opening() + closing());
}

// The double click ends the modal window, and only then does the export return number and name
// joined by a comma. The journal shows that the row is looked up by its record id (2 for 会议记录)
// within the classification, not by its number rzbl_2.
TEST_F(SettingsWindow, SelectModeReturnsTheNumberAndNameOfTheDoubleClickedCategory) {
  settings([](int32_t w) {
    winshim_tree_double_click(control(w, "树型框_类别"),
                              tree_index(control(w, "树型框_类别"), "会议记录"));
    EXPECT_EQ(winshim_find_control(w, "树型框_类别"), 0) << "the pick closes the window";
  });
  Arguments a;
  a.是否选择 = true;
  EXPECT_EQ(open(a), "rzbl_2,会议记录");
  expect_journal(opening() +
                 Lines{"trace 001_043_2003_009", "trace 001_043_2001_014",
                       "log 00007 personmanage_sort|select `类别编号`,`id` ,`类别名称` from "
                       "personmanage_sort where `id`='2'and `分类项`='日志类别' order by `id`"} +
                 closing());
}

// Each refused pick returns an empty text and leaves the window open. The first two cases stop
// before any lookup. The deleted row gets as far as the lookup's trace, but no statement is
// logged; the moved row still has its id, so the statement runs and its `分类项` condition finds
// nothing.
TEST_F(SettingsWindow, APickIsRefusedOnATopLevelItemOutsideSelectModeAndForAVanishedRow) {
  struct Case {
    const char* name;
    bool select_mode;
    const char* item;
    std::string change;              // run on the database after the tree was filled
    std::vector<dytest::Box> boxes;  // the module's own, without a title
    // The journal lines expected between the trace of the double click itself and those of the
    // closing window.
    Lines after_pick;
  };
  const Lines lookup = {"trace 001_043_2001_014",
                        "log 00007 personmanage_sort|select `类别编号`,`id` ,`类别名称` from "
                        "personmanage_sort where `id`='4'and `分类项`='日志类别' order by `id`"};
  const Case cases[] = {
      {"top level", true, "工作日志", "", {}, {}},
      {"not select mode", false, "出差", "", {}, {}},
      {"row deleted",
       true,
       "出差",
       "delete from personmanage_sort where `id`=4",
       {{"该记录已被其它人员删除", "", MB_ICONERROR}},
       {"trace 001_043_2001_014"}},
      {"row moved to another classification",
       true,
       "出差",
       "update personmanage_sort set `分类项`='旧日志' where `id`=4",
       {{"查询失败", "", MB_ICONERROR}},
       lookup},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    dytest::clear_journal();
    bool still_open = false;
    settings([&](int32_t w) {
      // The change comes after the tree was filled, so the item can still be double-clicked
      // although its row is gone or moved.
      if (!k.change.empty()) db_.exec(k.change);
      winshim_tree_double_click(control(w, "树型框_类别"),
                                tree_index(control(w, "树型框_类别"), k.item));
      // This has to be read inside the script: the window is closed by the time open() returns,
      // whatever the pick did.
      still_open = winshim_find_control(w, "树型框_类别") != 0;
    });
    // The recorder keeps the boxes of earlier cases, so only those added after this count belong
    // to the present one.
    const size_t boxes_before = boxes_.shown().size();
    Arguments a;
    a.是否选择 = k.select_mode;
    EXPECT_EQ(open(a), "");
    EXPECT_TRUE(still_open);
    const auto& boxes = boxes_.shown();
    EXPECT_EQ(
        std::vector<dytest::Box>(boxes.begin() + static_cast<long>(boxes_before), boxes.end()),
        k.boxes);
    expect_journal(opening() + Lines{"trace 001_043_2003_009"} + k.after_pick + closing());
    // The cases share one database. Replacing by id puts 出差 back both when its row was deleted and
    // when it was moved, so that the next case finds it in the tree.
    db_.exec(
        "replace into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,"
        "`图标索引`,`修改编号`) values (4,'rzbl_4','出差','rzbl_1','日志类别',2,'102')");
  }
}

// Nothing is selected in the tree, yet the answer is the permission message and not the one about
// a missing selection. That proves the order of the two checks.
TEST_F(SettingsWindow, CommandsWithoutPermissionAreRefusedBeforeTheSelectionIsLookedAt) {
  grant("");
  struct Case {
    const char* button;
    const char* location;
    const char* code;
  };
  for (const Case& k : {Case{"超级按钮_新建", "001_043_2003_003", "50"},
                        Case{"超级按钮_修改", "001_043_2003_004", "51"},
                        Case{"超级按钮_删除", "001_043_2003_006", "52"}}) {
    SCOPED_TRACE(k.code);
    dytest::clear_journal();
    settings([&](int32_t w) { click(w, k.button); });
    open();
    expect_journal(opening() +
                   Lines{std::string("trace ") + k.location,
                         std::string("has_permission ") + k.code + " 0", "message 001_005_00008"} +
                   closing());
  }
  // Three settings windows and nothing else: no refused command got as far as opening the edit or
  // the deletion window.
  EXPECT_EQ(windows_.opened(), std::vector<std::string>(3, kSettings));
}

// With the permission granted, the selection decides. 删除 answers a selected top-level item with
// the same message as no selection at all, whereas 新建 and 修改 have a message of their own.
TEST_F(SettingsWindow, CommandsNeedASelectedItemAndDeletionANonTopLevelOne) {
  struct Case {
    const char* button;
    const char* item;  // "" selects nothing
    Lines command;
    const char* message;
  };
  const Case cases[] = {
      {"超级按钮_新建", "", command("001_043_2003_003", "50"), "message 001_043_00025"},
      {"超级按钮_修改", "", command("001_043_2003_004", "51"), "message 001_043_00025"},
      {"超级按钮_删除", "", command("001_043_2003_006", "52"), "message 001_043_00035"},
      {"超级按钮_删除", "工作日志", command("001_043_2003_006", "52"), "message 001_043_00035"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.message) + " " + k.item);
    dytest::clear_journal();
    settings([&](int32_t w) {
      if (*k.item != '\0') select_item(w, k.item);
      click(w, k.button);
    });
    open();
    expect_journal(opening() + k.command + Lines{k.message} + closing());
  }
  // Checked once after all cases, since a refused deletion must leave every category in place.
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_2", "rzbl_3", "rzbl_4"}));
}

TEST_F(SettingsWindow, TheDeleteButtonHandleIsReturnedWhileTheWindowIsOpen) {
  auto handle = module_.fn<dytest::IntFn0>("外部接口_返回句柄");
  int32_t while_open = 0, button = 0;
  settings([&](int32_t w) {
    // The export is called from within the script because open() returns only after the window has
    // closed, when the handle is 0 again.
    while_open = handle();
    button = winshim_find_control(w, "超级按钮_删除");
  });
  open();
  EXPECT_NE(button, 0);
  EXPECT_EQ(while_open, button);
  EXPECT_EQ(handle(), 0);
}

}  // namespace
}  // namespace catui
