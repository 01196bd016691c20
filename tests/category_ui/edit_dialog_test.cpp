// 窗口_类别编辑 opened from 新建 and 修改: the stored and visible numbers, the checks of 确定, the
// dialog staying open, the icon list and the failures.
#include <algorithm>

#include "category_ui_fixture.h"

namespace catui {
namespace {

// Takes what follows the last underscore and compares it as a number, so rzbl_10 counts as 10 and
// beats rzbl_9. A tail such as x2 casts to 0. The space before the select is part of the expected
// line.
const char* const kNextSerial =
    "log 00007 personmanage_sort| select max( cast( SUBSTRING_INDEX(`类别编号`, '_', -1) as "
    "signed)) as '最大值' from `personmanage_sort` where `分类项`='日志类别'";

// The two scripts nest: the settings script's click opens the dialog, and the dialog's script runs
// before that click returns.
class EditDialog : public CategoryUi {
 protected:
  // Opens the settings window, selects the item and presses the button; `dialog` drives the
  // edit dialog that opens.
  void through(const char* button, const std::string& item, ModalWindows::Script dialog,
               const Arguments& arguments = {}) {
    // Copies the button and the item, because the script runs only once open is called; both
    // scripts have to be in place before that.
    settings([=](int32_t w) {
      select_item(w, item);
      click(w, button);
    });
    edit(std::move(dialog));
    open(arguments);
  }

  // Returns name, parent, remark, icon and visible number, in that order, for the first row with
  // this stored number. A missing row gives an empty vector, so a comparison fails with a readable
  // difference instead of an index out of range.
  std::vector<std::string> row(const std::string& number) {
    const auto rows = db_.rows(
        "select `类别名称`,`上级编号`,`类别备注`,`图标索引`,`修改编号` from personmanage_sort "
        "where "
        "`类别编号`='" +
        number + "' and `分类项`='日志类别'");
    return rows.empty() ? std::vector<std::string>{} : rows[0];
  }
};

// Two saves in one dialog: the largest serial is 4 at first, so the rows become rzbl_5 and rzbl_6,
// both under rzbl_2.
TEST_F(EditDialog, AddingStaysOpenForTheNextSiblingUnderTheSameParent) {
  // Set inside the script and checked after the window has closed; it stays false if the script
  // never gets that far.
  bool open_after_first = false;
  through("超级按钮_新建", "会议记录", [&](int32_t d) {
    EXPECT_EQ(text(d), "添加类别");
    EXPECT_EQ(text(d, "编辑框_说明"), "父类别编号为：“101” 父项名为：“会议记录”");
    type(d, "编辑框_修改编号", "10102");
    type(d, "编辑框_名称", "月会");
    click(d, "超级按钮_确定");
    open_after_first = winshim_find_control(d, "编辑框_名称") != 0;
    // All four fields must be empty after a save, or the next sibling would inherit values from
    // the previous one.
    for (const char* field : {"编辑框_修改编号", "编辑框_名称", "编辑框_备注", "编辑框_图标"}) {
      EXPECT_EQ(text(d, field), "") << dytest::utf8(field);
    }
    EXPECT_EQ(winshim_get_focus(d), control(d, "编辑框_修改编号"));
    type(d, "编辑框_修改编号", "10103");
    type(d, "编辑框_名称", "O'Brien\\年会");
    type(d, "编辑框_备注", "每年一次");
    click(d, "超级按钮_确定");
  });
  EXPECT_TRUE(open_after_first);
  // An empty icon field stores 0; apostrophes and backslashes are stored as typed.
  EXPECT_EQ(row("rzbl_5"), (std::vector<std::string>{"月会", "rzbl_2", "", "0", "10102"}));
  EXPECT_EQ(row("rzbl_6"),
            (std::vector<std::string>{"O'Brien\\年会", "rzbl_2", "每年一次", "0", "10103"}));
  // The serial is read again for each save, which is why this block appears twice in the journal.
  // The tree's refill appears once, after both, when the dialog has closed.
  const Lines save = {
      "trace 001_043_2004_004",  "trace 001_043_2004_003",   kNextSerial,
      "begin personmanage_sort", "commit personmanage_sort", "message 001_043_00031"};
  expect_journal(opening() + command("001_043_2003_003", "50") + Lines{"trace 001_043_2004_001"} +
                 edit_theme() + save + save + refill() + closing());
}

// Someone else deletes the parent while the dialog is open: 确定 adds nothing under it.
TEST_F(EditDialog, AnAddUnderAParentDeletedMeanwhileIsRefused) {
  // The parent goes only after the dialog has read and shown it, so the refusal must come from a
  // fresh check made by 确定.
  through("超级按钮_新建", "会议记录", [&](int32_t d) {
    db_.exec("delete from personmanage_sort where `类别编号` in ('rzbl_2','rzbl_3')");
    type(d, "编辑框_修改编号", "10102");
    type(d, "编辑框_名称", "周一");
    click(d, "超级按钮_确定");
  });
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_4"}));
  const auto lines = journal_lines();
  // The text after the bar is the reason handed to the message; the key 00030 is the same one a
  // failed insert reports.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "message 001_043_00030 | 上级类别已不存在。"),
            lines.end());
}

// Ordered as text, rzbl_9 would come after rzbl_10 and the next number would be rzbl_10 again.
// Compared as numbers, the largest is 10 and the next is rzbl_11; counting xx_12 would have given
// 13.
TEST_F(EditDialog, TheNextNumberFollowsTheLargestNumericTailOfTheClassification) {
  category("rzbl_9", "甲", "rzbl_1", "103");
  category("rzbl_10", "乙", "rzbl_1", "104");
  category("xx_12", "别的分类", "0", "1",
           "客户类别");  // another classification's serials do not count
  // The prefix may come with or without its underscore; both forms must produce rzbl_11.
  for (const char* prefix : {"rzbl_", "rzbl"}) {
    SCOPED_TRACE(prefix);
    Arguments a;
    a.类别编号 = prefix;
    through(
        "超级按钮_新建", "出差",
        [](int32_t d) {
          type(d, "编辑框_修改编号", "10201");
          type(d, "编辑框_名称", "国内出差");
          click(d, "超级按钮_确定");
        },
        a);
    EXPECT_EQ(row("rzbl_11"), (std::vector<std::string>{"国内出差", "rzbl_4", "", "0", "10201"}));
    // Without this the second pass would find 11 as the largest serial and form rzbl_12.
    db_.exec("delete from personmanage_sort where `类别编号`='rzbl_11'");
  }
}

// Each case fills in the number and the name, presses 确定 and compares the last message shown. An
// unchanged number in a modification is no conflict, because the row's own number is not held
// against it.
TEST_F(EditDialog, ConfirmRefusesEmptyFieldsAndVisibleNumbersInUse) {
  struct Case {
    const char* name;
    const char* button;
    const char* item;
    const char* number;
    const char* title;
    const char* message;
  };
  // The successful modification has to stay last: it renames 会议记录 to 会议, and the cases before it
  // select the item by its old name.
  const Case cases[] = {
      {"add, empty number", "超级按钮_新建", "会议记录", "", "月会", "message 001_043_00027"},
      {"add, empty name", "超级按钮_新建", "会议记录", "10102", "", "message 001_043_00028"},
      {"add, number of another row", "超级按钮_新建", "会议记录", "102", "月会",
       "message 001_043_00029"},
      {"modify, number of another row", "超级按钮_修改", "会议记录", "102", "会议记录",
       "message 001_043_00029"},
      {"modify, own number", "超级按钮_修改", "会议记录", "101", "会议", "message 001_043_00033"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    dytest::clear_journal();
    std::string message;
    through(k.button, k.item, [&](int32_t d) {
      type(d, "编辑框_修改编号", k.number);
      type(d, "编辑框_名称", k.title);
      click(d, "超级按钮_确定");
      // The journal is read inside the script, right after the click, and the loop keeps the last
      // message line, so nothing logged while the windows close can replace it.
      const auto lines = journal_lines();
      for (const auto& l : lines) {
        if (l.rfind("message ", 0) == 0) message = l;
      }
      // For a number already in use the cursor goes back to the number field, where the user has
      // to correct it.
      if (std::string(k.message).ends_with("00029")) {
        EXPECT_EQ(winshim_get_focus(d), control(d, "编辑框_修改编号"));
      }
    });
    EXPECT_EQ(message, k.message);
  }
  // The refused cases leave no trace: there is no fifth category, and rzbl_2 shows only the change
  // of the last case.
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_2", "rzbl_3", "rzbl_4"}));
  EXPECT_EQ(row("rzbl_2"), (std::vector<std::string>{"会议", "rzbl_1", "", "2", "101"}));
}

// The stored number rzbl_2, the parent and the icon must come through unchanged. The visible
// number 1-01 shows that this field is not restricted to digits.
TEST_F(EditDialog, ModifyingShowsTheRowAndUpdatesOnlyItsEditableColumns) {
  through("超级按钮_修改", "会议记录", [](int32_t d) {
    EXPECT_EQ(text(d), "修改类别");
    EXPECT_EQ(text(d, "编辑框_说明"), "类别编号为：“101” 项名为：“会议记录”");
    EXPECT_EQ(text(d, "编辑框_修改编号"), "101");
    EXPECT_EQ(text(d, "编辑框_名称"), "会议记录");
    EXPECT_EQ(text(d, "编辑框_图标"), "2");
    // Starts at -1, so that a call which leaves the index unset cannot pass for icon 2.
    int32_t index = -1;
    EXPECT_EQ(winshim_get_picture(control(d, "图片框1"), nullptr, 0, &index), 1);
    EXPECT_EQ(index, 2);
    type(d, "编辑框_修改编号", "1-01");
    type(d, "编辑框_名称", "例会");
    type(d, "编辑框_备注", "每周");
    click(d, "超级按钮_确定");
    EXPECT_NE(winshim_find_control(d, "编辑框_名称"), 0) << "the dialog stays open";
  });
  EXPECT_EQ(row("rzbl_2"), (std::vector<std::string>{"例会", "rzbl_1", "每周", "2", "1-01"}));
  // Unlike an added row, a modified one needs no new serial: neither the trace 2004_003 nor the
  // serial query appears.
  expect_journal(opening() + command("001_043_2003_004", "51") + Lines{"trace 001_043_2004_001"} +
                 edit_theme() +
                 Lines{"trace 001_043_2004_004", "begin personmanage_sort",
                       "trace 001_043_2001_014", "commit personmanage_sort",
                       "message 001_043_00033"} +
                 refill() + closing());
}

TEST_F(EditDialog, TheIconListOffersEveryImageOfTheTreeGroup) {
  through("超级按钮_新建", "会议记录", [](int32_t d) {
    const int32_t list = control(d, "超级列表框1");
    EXPECT_FALSE(visible(d, "超级列表框1"));
    EXPECT_EQ(list_rows(list), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
    click(d, "超级按钮_选择");
    EXPECT_TRUE(visible(d, "超级列表框1"));
    // A search from -1 covers the list from its first item and returns -1 if none has the focus,
    // so 0 means that opening the list puts the focus on the first icon.
    EXPECT_EQ(winshim_send_message(list, LVM_GETNEXTITEM, static_cast<uintptr_t>(-1), LVNI_FOCUSED),
              0);
    // Leaving the list hides it and keeps the icon.
    winshim_focus(control(d, "编辑框_名称"));
    EXPECT_FALSE(visible(d, "超级列表框1"));
    EXPECT_EQ(text(d, "编辑框_图标"), "");

    click(d, "超级按钮_选择");
    // Picking an item does four things at once: it hides the list, writes the index, changes the
    // picture and moves the focus on to the remark field.
    winshim_list_pick(list, 5);
    EXPECT_FALSE(visible(d, "超级列表框1"));
    EXPECT_EQ(text(d, "编辑框_图标"), "5");
    int32_t index = -1;
    winshim_get_picture(control(d, "图片框1"), nullptr, 0, &index);
    EXPECT_EQ(index, 5);
    EXPECT_EQ(winshim_get_focus(d), control(d, "编辑框_备注"));
    type(d, "编辑框_修改编号", "10102");
    type(d, "编辑框_名称", "月会");
    click(d, "超级按钮_确定");
  });
  EXPECT_EQ(row("rzbl_5"), (std::vector<std::string>{"月会", "rzbl_2", "", "5", "10102"}));
  const auto lines = journal_lines();
  // The two traces match the two presses of 选择, and the single one matches the pick; leaving the
  // list without choosing logs no pick.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "trace 001_043_2004_007"), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "trace 001_043_2004_008"), 1);
}

TEST_F(EditDialog, ARowThatCannotBeReadClosesTheDialogAndVanishedRowsAreNotModified) {
  // Creation: the parent row went away after the tree was filled.
  settings([&](int32_t w) {
    select_item(w, "会议记录");
    // The row goes after the item is selected and before the button is pressed, so the tree still
    // offers a category that the table no longer has.
    db_.exec("delete from personmanage_sort where `id`=2");
    click(w, "超级按钮_新建");
  });
  open();
  // The theme lines are absent: the dialog gives up on the unreadable row before it is themed, and
  // the settings window goes on to refill its tree.
  expect_journal(opening() + command("001_043_2003_003", "50") +
                 Lines{"trace 001_043_2004_001", "message 001_043_00026"} + refill() + closing());
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_3", "rzbl_4"}));

  // 确定 of a modification after the row went away.
  dytest::clear_journal();
  through("超级按钮_修改", "出差", [&](int32_t d) {
    // Here the dialog has already loaded the row, so the loss can be noticed only when 确定 runs.
    db_.exec("delete from personmanage_sort where `id`=4");
    click(d, "超级按钮_确定");
  });
  const auto lines = journal_lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "message 001_043_00034"), lines.end());
}

TEST_F(EditDialog, NoNumberIsFormedWithoutANumericTail) {
  // Turns rzbl_2 into rzbl_x2 in both columns, so that children still find their parents and the
  // tree can be filled. Every tail then casts to 0, which leaves no serial to count on from.
  db_.exec(
      "update personmanage_sort set `类别编号`=replace(`类别编号`,'rzbl_','rzbl_x'), "
      "`上级编号`=replace(`上级编号`,'rzbl_','rzbl_x')");
  through("超级按钮_新建", "会议记录", [](int32_t d) {
    type(d, "编辑框_修改编号", "10102");
    type(d, "编辑框_名称", "月会");
    click(d, "超级按钮_确定");
  });
  // The message follows the serial query directly, with no begin between them: the add is given up
  // before a transaction starts.
  expect_journal(opening() + command("001_043_2003_003", "50") + Lines{"trace 001_043_2004_001"} +
                 edit_theme() +
                 Lines{"trace 001_043_2004_004", "trace 001_043_2004_003", kNextSerial,
                       "message 001_043_00026"} +
                 refill() + closing());
  EXPECT_EQ(count("personmanage_sort"), "4");
}

// The trigger makes the server refuse the insert itself, after all the checks of 确定 have passed.
TEST_F(EditDialog, AFailedInsertIsRolledBackAndReportsTheServersError) {
  db_.exec(
      "create trigger refuse_insert before insert on personmanage_sort for each row "
      "signal sqlstate '45000' set message_text='no new categories'");
  through("超级按钮_新建", "会议记录", [](int32_t d) {
    type(d, "编辑框_修改编号", "10102");
    type(d, "编辑框_名称", "月会");
    click(d, "超级按钮_确定");
  });
  // The error text is fetched before the rollback, since a later statement on the connection would
  // replace it; the message then carries the trigger's own words.
  expect_journal(opening() + command("001_043_2003_003", "50") + Lines{"trace 001_043_2004_001"} +
                 edit_theme() +
                 Lines{"trace 001_043_2004_004", "trace 001_043_2004_003", kNextSerial,
                       "begin personmanage_sort", "mysql_error", "rollback personmanage_sort",
                       "message 001_043_00030 | no new categories"} +
                 refill() + closing());
  EXPECT_EQ(count("personmanage_sort"), "4");
}

}  // namespace
}  // namespace catui
