// What a deletion keeps to: the current classification (others use the same numbers), a branch
// whose 上级编号 links form a cycle, record ids that are integers, and one transaction that a
// failure in its last step undoes whole.
#include <algorithm>

#include "category_ui_fixture.h"

namespace catui {
namespace {

class DeletionLimits : public CategoryUi {
 protected:
  void delete_item(const std::string& item, const Arguments& arguments = {}) {
    settings([=](int32_t w) {
      select_item(w, item);
      click(w, "超级按钮_删除");
    });
    open(arguments);
  }
  size_t times(const std::string& line) {
    const auto lines = journal_lines();
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
  }
};

// Collected and deleted by number in every classification, a leaf of this tree took the
// categories of another tree that uses the same numbers with it.
TEST_F(DeletionLimits, OnlyTheCurrentClassificationLosesCategories) {
  category("rzbl_1", "旧工作日志", "0", "1", "旧日志");
  category("rzbl_4", "旧出差", "rzbl_1", "101", "旧日志");
  category("rzbl_5", "旧出差明细", "rzbl_4", "10101", "旧日志");
  answer("001_043_00037", 5);
  delete_item("出差");
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_2", "rzbl_3"}));
  EXPECT_EQ(numbers("旧日志"), (std::vector<std::string>{"rzbl_1", "rzbl_4", "rzbl_5"}));
  EXPECT_EQ(times("message 001_043_00037"), 1u) << "a leaf of this tree, asked as a leaf";
  EXPECT_EQ(times("message 001_043_00038"), 1u);
}

// A second row numbered rzbl_2 under 周会 closes a loop rzbl_2 > rzbl_3 > rzbl_2 that the
// collection followed without end.
TEST_F(DeletionLimits, ACycleOfParentLinksEndsAtANumberAlreadyCollected) {
  category("rzbl_2", "会议记录副本", "rzbl_3", "10102");
  delete_item("会议记录");
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_4"}));
  // The look-up and the branch's one statement: the walk ended.
  const auto lines = journal_lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.rfind("log 00007 personmanage_sort|", 0) == 0;
                          }),
            2);
  // rzbl_2's records are looked for once, with those of rzbl_3.
  EXPECT_EQ(times("log 00007 rz|select p.`k`,t.`id` from (select 0 as `k`,'rzbl_3' as `n` union "
                  "all select 1,'rzbl_2') as p join `rz` as t on t.`类别编号`=p.`n`"),
            1u);
}

// The ids of the list's condition come from the host's table; pasted as they are, an id such as
// "5 or 1=1" made the list show every record of the table.
TEST_F(DeletionLimits, RecordIdsEnterTheListsConditionOnlyAsIntegers) {
  db_.exec(
      "create table rzt (`id` varchar(20) not null primary key, `标题` varchar(100) not null "
      "default '', `类别编号` varchar(100) not null default '') engine=InnoDB default charset=gbk");
  db_.exec(
      "insert into rzt values ('5 or 1=1','甲','rzbl_4'),('7','乙','rzbl_4'),('9','丙','rzbl_1')");
  std::vector<std::string> listed;
  deletion([&](int32_t d) {
    listed = list_rows(control(d, "超级列表框_日志表"));
    click(d, "超级按钮_确定");
  });
  Arguments a;
  a.主表名 = "rzt";
  delete_item("出差", a);
  EXPECT_EQ(listed, (std::vector<std::string>{"乙|rzbl_4"}));
  EXPECT_EQ(times("fill 9001 1 1 select * from `rzt` where `id` in (7)"), 1u);
  // Deleting by id still takes both records of the category, as quoted texts.
  EXPECT_EQ(db_.rows("select `id` from rzt"), (std::vector<std::vector<std::string>>{{"9"}}));
}

// The categories' own transaction runs inside the one of 确定: a failure in its last statement
// must leave the related rows, the records and the categories as they were.
TEST_F(DeletionLimits, AFailureInTheLastStepUndoesEveryStepBeforeIt) {
  record("出差一", "rzbl_4", "L1");
  db_.exec("insert into rz_fj (`日志编号`) values ('L1')");
  db_.exec("insert into rz_pl (`日志编号`) values ('L1')");
  db_.exec(
      "create trigger keep_rzbl_4 before delete on personmanage_sort for each row begin if "
      "old.`类别编号`='rzbl_4' then signal sqlstate '45000' set message_text='kept'; end if; end");
  bool stays_open = false;
  deletion([&](int32_t d) {
    click(d, "超级按钮_确定");
    stays_open = winshim_find_control(d, "超级按钮_确定") != 0;
  });
  Arguments a;
  a.是否单表 = false;
  a.主表字段2 = "编号";
  a.关联表名 = "rz_fj,rz_pl";
  a.关联字段1 = "日志编号";
  delete_item("出差", a);
  EXPECT_TRUE(stays_open);
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_2", "rzbl_3", "rzbl_4"}));
  EXPECT_EQ(count("rz"), "1");
  EXPECT_EQ(count("rz_fj"), "1");
  EXPECT_EQ(count("rz_pl"), "1");
  const auto lines = journal_lines();
  const auto from = std::find(lines.begin(), lines.end(), "trace 001_043_2006_003");
  ASSERT_NE(from, lines.end());
  // The record's id is the server's (a cluster node's auto-increment does not start at 1).
  const std::string id = db_.scalar("select `id` from rz");
  EXPECT_EQ(
      Lines(from, lines.end()),
      Lines({"trace 001_043_2006_003", "begin rz,rz_fj,rz_pl", "trace 001_043_2001_021",
             "log 00007 rz|select `编号`,`id` from `rz` where `id`='" + id + "'",
             "trace 001_043_2001_019", "begin personmanage_sort", "rollback personmanage_sort",
             "log 00006 personmanage_sort", "rollback rz,rz_fj,rz_pl", "log 00006 rz",
             "log 00006 rz_fj,rz_pl", "message 001_043_00042"}) +
          refill() + closing());
}

}  // namespace
}  // namespace catui
