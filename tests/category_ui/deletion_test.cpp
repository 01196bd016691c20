// Deleting categories from 窗口_类别设置: a leaf, a branch, categories with records in the main
// table alone and with related tables, the refusals, and 取消 in 窗口_删除确认.
#include <algorithm>

#include "category_ui_fixture.h"

namespace catui {
namespace {

// The `id` is the row's key, not its category number: 出差 is looked up as 4, while its number is
// rzbl_4.
Lines lookup(int id) {
  return {"trace 001_043_2001_016",
          "log 00007 personmanage_sort|select * from personmanage_sort where `id`='" +
              std::to_string(id) + "'"};
}

// The derived table of positions and values the batched statements join to.
std::string positions(const std::vector<std::string>& values) {
  // The values must hold at least one entry, since the first is read before the loop; they go in
  // between quotes as they are. Only the first select names the columns, and the union takes its
  // names from there: rzbl_3 and rzbl_5 give (select 0 as `k`,'rzbl_3' as `n` union all select
  // 1,'rzbl_5') as p.
  std::string table = "(select 0 as `k`,'" + values[0] + "' as `n`";
  for (size_t i = 1; i < values.size(); ++i) {
    table += " union all select " + std::to_string(i) + ",'" + values[i] + "'";
  }
  return table + ") as p";
}

// The logged read of the branch below the number, in one recursive statement.
std::string branch(const std::string& number) {
  // Rows directly under the number carry its position 0 in `r`; deeper rows carry -1 there and
  // their parent's id in `p`. The plain union drops rows it already has, which ends the recursion
  // when categories form a loop, and the length test keeps an empty number from collecting
  // children.
  return "log 00007 personmanage_sort|set statement max_recursive_iterations=1000 for with "
         "recursive `duoyong_branch_rows`(`r`,`p`,`i`,`n`) as (select p.`k`,t.`id`,t.`id`,"
         "t.`类别编号` from " +
         positions({number}) +
         " join `personmanage_sort` as t on t.`上级编号`=p.`n` where t.`分类项`='日志类别' union "
         "select -1,b.`i`,t.`id`,t.`类别编号` from `duoyong_branch_rows` as b join "
         "`personmanage_sort` as t on t.`上级编号`=b.`n` where t.`分类项`='日志类别' and "
         "length(b.`n`)>0) select `r`,`p`,`i`,`n` from `duoyong_branch_rows`";
}

// The logged read of the records filed under the numbers: as one equality for one number.
std::string records(const std::vector<std::string>& numbers) {
  // The two forms differ in their first column: one number reads back the number itself, several
  // read back `k`, the position in the list. The order of `numbers` is therefore part of the
  // expected text.
  if (numbers.size() == 1) {
    return "log 00007 rz|select `类别编号`,`id` from `rz` where `类别编号`='" + numbers[0] + "'";
  }
  return "log 00007 rz|select p.`k`,t.`id` from " + positions(numbers) +
         " join `rz` as t on t.`类别编号`=p.`n`";
}

// The begin and commit here belong to the category table alone. When records go too, the tests
// place this whole block between the begin and commit of the record tables.
Lines categories_deleted() {
  return {"trace 001_043_2001_019", "begin personmanage_sort", "commit personmanage_sort",
          "log 00005 personmanage_sort"};
}

// The deletion window's creation with a scheme: the pager is made, bound and loaded with the
// one page of the statement.
Lines window_opened(const std::string& statement) {
  // The theme lines come last, after the pager has filled and counted, so a change in the window's
  // creation order shows up as a journal difference.
  return Lines{"trace 001_043_2006_001",       "default_scheme 012_009",
               "pager 001_ec_Korlan_1001_001", "pager 001_ec_Korlan_1001_004",
               "pager 001_ec_Korlan_1001_002", "fill 9001 1 1 " + statement,
               "pager 001_ec_Korlan_1001_002", "count 9001",
               "pager 001_ec_Korlan_1001_004"} +
         delete_theme();
}

// Tests set their answers and the script of 窗口_删除确认 before calling delete_item, because the whole
// run, from opening to closing, takes place inside that call.
class Deletion : public CategoryUi {
 protected:
  // Opens the settings window and presses 删除 on the item; `confirm` drives 窗口_删除确认.
  void delete_item(const std::string& item, const Arguments& arguments = {}) {
    // The item is captured by value because the script is stored first and runs later, from open.
    // The tree is read right after the click, while the settings window still exists, so
    // tree_after shows what the user would see once the deletion has finished or been refused.
    settings([this, item](int32_t w) {
      select_item(w, item);
      click(w, "超级按钮_删除");
      tree_after = tree_lines(control(w, "树型框_类别"));
    });
    open(arguments);
  }
  // Holds the tree of the latest delete_item; a second call overwrites it.
  std::vector<std::string> tree_after;
};

// A leaf is asked about through the host's message 00037, where the answer 5 goes ahead and 6, in
// the next test, stops. The branch and record reads both run before the question, since their
// empty results are what select it.
TEST_F(Deletion, ALeafWithoutRecordsGoesAfterTheHostsQuestion) {
  answer("001_043_00037", 5);
  delete_item("出差");
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_2", "rzbl_3"}));
  // 会议记录 still has its child rzbl_3; the tree prints a placeholder line under it in place of the
  // child's name.
  EXPECT_EQ(tree_after,
            (std::vector<std::string>{"工作日志", "  会议记录", "    数据读取中......"}));
  expect_journal(opening() + command("001_043_2003_006", "52") + lookup(4) +
                 Lines{"trace 001_043_2001_017", branch("rzbl_4"), "trace 001_043_2001_018",
                       records({"rzbl_4"}), "message 001_043_00037"} +
                 categories_deleted() + Lines{"message 001_043_00038"} + refill() + closing());
}

// Two questions are covered: the leaf 出差 is refused through the host's message, and 会议记录, which
// has a child, through a message box answered IDNO.
TEST_F(Deletion, NoToTheQuestionDeletesNothing) {
  answer("001_043_00037", 6);
  delete_item("出差");
  dytest::MessageBoxes no(IDNO);
  delete_item("会议记录");
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_2", "rzbl_3", "rzbl_4"}));
  // The journal is not cleared between the two deletions, so a count of zero for the deleting step
  // covers both.
  const auto lines = journal_lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "trace 001_043_2001_019"), 0);
}

// With rzbl_5 added under rzbl_3, the branch of rzbl_2 is two levels deep. Depth first with the
// selected category last gives rzbl_3, rzbl_5, rzbl_2, and records() expects exactly these
// positions 0, 1 and 2.
TEST_F(Deletion, ABranchGoesWithEveryLevelBelowItAfterOneQuestion) {
  category("rzbl_5", "周一例会", "rzbl_3", "1010101");
  delete_item("会议记录");
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_4"}));
  // The assertion stops the test before shown()[0] is read from a list that may be empty. Two
  // boxes for three categories also show that the question is not repeated for each of them.
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[0],
            (dytest::Box{"是否删除该项及其子项", "", MB_YESNO | MB_ICONINFORMATION}));
  // The branch in one statement; the records of every category in one, depth first, the
  // selected category last.
  expect_journal(opening() + command("001_043_2003_006", "52") + lookup(2) +
                 Lines{"trace 001_043_2001_017", branch("rzbl_2"), "trace 001_043_2001_018",
                       records({"rzbl_3", "rzbl_5", "rzbl_2"})} +
                 categories_deleted() + Lines{"message 001_043_00038"} + refill() + closing());
}

// Records under the selected category replace the question with 窗口_删除确认, and the closing message
// is 00041 instead of 00038. The record under rzbl_3 is the control: it must be neither listed nor
// deleted.
TEST_F(Deletion, RecordsOfTheMainTableAreListedAndGoWithTheCategories) {
  const int first = record("出差一", "rzbl_4");
  const int second = record("出差二", "rzbl_4");
  record("周会纪要", "rzbl_3");
  deletion([&](int32_t d) {
    EXPECT_EQ(text(d), "删除日志类别");
    EXPECT_EQ(text(d, "标签_提示"), "以下日志将一并删除");
    const int32_t list = control(d, "超级列表框_日志表");
    EXPECT_EQ(list_rows(list), (std::vector<std::string>{"出差一|rzbl_4", "出差二|rzbl_4"}));
    // Each list row carries its record's id as its value, which ties the visible rows to the ids
    // in the statement expected below.
    EXPECT_EQ(list_values(list), (std::vector<intptr_t>{first, second}));
    click(d, "超级按钮_确定");
    EXPECT_EQ(winshim_find_control(d, "超级按钮_确定"), 0) << "确定 closes the window";
  });
  delete_item("出差");
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_2", "rzbl_3"}));
  EXPECT_EQ(db_.rows("select `标题` from rz"),
            (std::vector<std::vector<std::string>>{{"周会纪要"}}));
  // The ids stand in ascending order, unquoted, as the window's pager receives them.
  const std::string statement = "select * from `rz` where `id` in (" + std::to_string(first) + "," +
                                std::to_string(second) + ")";
  // The record table's begin comes before the categories' block and its commit after it, so the
  // records' transaction stays open until the categories are gone.
  expect_journal(opening() + command("001_043_2003_006", "52") + lookup(4) +
                 Lines{"trace 001_043_2001_017", branch("rzbl_4"), "trace 001_043_2001_018",
                       records({"rzbl_4"})} +
                 window_opened(statement) + Lines{"trace 001_043_2006_003", "begin rz"} +
                 categories_deleted() +
                 Lines{"commit rz", "log 00005 rz", "message 001_043_00041"} + refill() +
                 closing());
}

// Runs the same deletion twice, once with related rows holding the records' `编号` and once with
// their `id`. The table list has an empty name in the middle and one at the end; the journal keeps
// the list as given, while the deletion has to pass over the gaps.
TEST_F(Deletion, RelatedRowsGoByTheMainTablesLinkColumnSkippingEmptyTableNames) {
  struct Case {
    const char* link_column;  // 参数_主表字段2
    bool by_id;               // the related rows refer to the main-table ids
  };
  for (const Case& k : {Case{"编号", false}, Case{"id", true}}) {
    SCOPED_TRACE(k.link_column);
    // Both passes share one database and one journal, so the leftovers of the first are removed
    // before the second.
    dytest::clear_journal();
    db_.exec("delete from rz");
    db_.exec("delete from rz_fj");
    db_.exec("delete from rz_pl");
    // The first pass deletes 出差, so it is put back here. Its `id` is fixed at 4 because the
    // expected lookup(4) names that key.
    db_.exec(
        "replace into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,"
        "`图标索引`,`修改编号`) values (4,'rzbl_4','出差','rzbl_1','日志类别',2,'102')");
    const int a = record("出差一", "rzbl_4", "L1");
    const int b = record("出差二", "rzbl_4", "L2");
    const int kept = record("周会纪要", "rzbl_3", "L3");
    // Gives the value a related row must hold to belong to a record: L1 in the first pass, the id
    // of that record as text in the second.
    const auto link = [&](int id, const char* number) {
      return k.by_id ? std::to_string(id) : std::string(number);
    };
    db_.exec("insert into rz_fj (`日志编号`) values ('" + link(a, "L1") + "'),('" + link(b, "L2") +
             "'),('" + link(kept, "L3") + "')");
    // Only the first record has a row in rz_pl, so an empty rz_pl at the end shows that the table
    // after the empty name was reached.
    db_.exec("insert into rz_pl (`日志编号`) values ('" + link(a, "L1") + "')");
    deletion([](int32_t d) { click(d, "超级按钮_确定"); });
    Arguments args;
    args.是否单表 = false;
    args.主表字段2 = k.link_column;
    args.关联表名 = "rz_fj,,rz_pl,";
    args.关联字段1 = "日志编号";
    delete_item("出差", args);

    EXPECT_EQ(db_.rows("select `日志编号` from rz_fj"),
              (std::vector<std::vector<std::string>>{{link(kept, "L3")}}));
    EXPECT_EQ(count("rz_pl"), "0");
    EXPECT_EQ(count("rz"), "1");
    // The values of both records in one statement.
    const std::string value_lookup =
        std::string("log 00007 rz|select ") + (k.by_id ? "" : "`编号`,") +
        "`id` from `rz` where `id` in ('" + std::to_string(a) + "','" + std::to_string(b) + "')";
    // This statement writes the ids bare, while the value lookup above quotes them, so each needs
    // its own text.
    const std::string statement =
        "select * from `rz` where `id` in (" + std::to_string(a) + "," + std::to_string(b) + ")";
    // The link values are read after the begin and before the categories' block, while the records
    // that hold them can still be read.
    expect_journal(opening() + command("001_043_2003_006", "52") + lookup(4) +
                   Lines{"trace 001_043_2001_017", branch("rzbl_4"), "trace 001_043_2001_018",
                         records({"rzbl_4"})} +
                   window_opened(statement) +
                   Lines{"trace 001_043_2006_003", "begin rz,rz_fj,,rz_pl,",
                         "trace 001_043_2001_021", value_lookup} +
                   categories_deleted() +
                   Lines{"commit rz,rz_fj,,rz_pl,", "log 00005 rz", "log 00005 rz_fj,,rz_pl,",
                         "message 001_043_00041"} +
                   refill() + closing());
  }
}

// In the first half 是否删除 is false: the record is found, message 00040 follows, and 窗口_删除确认 is not
// opened. The tree is refilled all the same.
TEST_F(Deletion, RecordsKeepTheirCategoryWhenTheHostForbidsOrTheUserCancels) {
  record("出差一", "rzbl_4");
  Arguments forbidden;
  forbidden.是否删除 = false;
  delete_item("出差", forbidden);
  expect_journal(opening() + command("001_043_2003_006", "52") + lookup(4) +
                 Lines{"trace 001_043_2001_017", branch("rzbl_4"), "trace 001_043_2001_018",
                       records({"rzbl_4"}), "message 001_043_00040"} +
                 refill() + closing());

  // Clearing here limits the counts below to the cancelled run.
  dytest::clear_journal();
  deletion([](int32_t d) { click(d, "超级按钮_取消"); });
  delete_item("出差");
  EXPECT_EQ(tree_after,
            (std::vector<std::string>{"工作日志", "  会议记录", "    数据读取中......", "  出差"}));
  const auto lines = journal_lines();
  // One creation trace and no trace of 确定 show that the window did open and that 取消 ended it
  // without starting the deletion.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "trace 001_043_2006_001"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "trace 001_043_2006_003"), 0);

  // The list spans both halves: the forbidden run adds one settings window, the cancelled run a
  // settings window and the deletion window.
  EXPECT_EQ(windows_.opened(), (std::vector<std::string>{kSettings, kSettings, kDelete}));
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_2", "rzbl_3", "rzbl_4"}));
  EXPECT_EQ(count("rz"), "1");
}

// A leaf numbered "k\2" beside one numbered "k\\2", deleted while the client's flag of the
// backslash mode is wrong in each direction: a routine of the other mode called before the
// window opens leaves its flag on every reply. Only "k\2" goes, and the message says so.
TEST_F(Deletion, ABackslashNumberIsDeletedWhateverTheFlagSays) {
  // Each routine changes the mode only while it runs; the server restores the caller's mode when
  // it returns. That is how the reply's flag and the session's real mode can be made to disagree.
  db_.exec("create procedure escapes_on() set session sql_mode=''");
  db_.exec("create procedure escapes_off() set session sql_mode='NO_BACKSLASH_ESCAPES'");
  for (const bool off : {false, true}) {
    SCOPED_TRACE(off ? "session off, flag on" : "session on, flag off");
    // Backslash escapes must be on while the two rows are inserted, or the doubled backslashes
    // would be stored doubled. The C++ text k\\\\2 is k\\2 in the statement and k\2 in the row.
    db_.exec("set session sql_mode=replace(@@sql_mode,'NO_BACKSLASH_ESCAPES','')");
    category("k\\\\2", "斜杠", "rzbl_1", "105");
    category("k\\\\\\\\2", "双斜杠", "rzbl_1", "106");
    // Sets the session's real mode for this pass; the call that follows is to the routine of the
    // opposite mode and must come last, so that its flag is the one left standing.
    db_.exec(off ? "set session sql_mode=concat(@@sql_mode,',NO_BACKSLASH_ESCAPES')"
                 : "set session sql_mode=replace(@@sql_mode,'NO_BACKSLASH_ESCAPES','')");
    db_.exec(off ? "call escapes_on()" : "call escapes_off()");
    answer("001_043_00037", 5);
    dytest::clear_journal();
    delete_item("斜杠");
    // The literal left in the list is k\\2 with two backslashes, the neighbour that a wrongly
    // escaped comparison would hit instead.
    EXPECT_EQ(numbers(),
              (std::vector<std::string>{"rzbl_1", "rzbl_2", "rzbl_3", "rzbl_4", "k\\\\2"}));
    std::vector<std::string> messages;
    for (const auto& call : dytest::journal({"message"})) messages.push_back(call.args.at(1));
    EXPECT_EQ(messages, (std::vector<std::string>{"001_043_00037", "001_043_00038"}));
    // Deletes by name, since a number with backslashes would read differently in the two modes.
    // Left in place, the row would turn up a second time in the next pass's list.
    db_.exec("delete from personmanage_sort where `类别名称`='双斜杠'");
  }
}

}  // namespace
}  // namespace catui
