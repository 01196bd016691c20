// The pager bar of 窗口_删除确认, through the module's export: no rows, one page, and three pages
// moved through with 下页, 尾页, 上页, 首页 and the page chooser.
#include "category_ui_fixture.h"

namespace catui {
namespace {

// A copy of what the pager shows at one moment. The defaulted comparison covers every member, so a
// single EXPECT_EQ checks labels, chooser, buttons and row count together.
struct Bar {
  std::string pages, rows;
  std::vector<std::string> entries;
  std::string chosen;
  bool first, previous, next, last;  // enabled
  size_t listed;
  bool operator==(const Bar&) const = default;
};

// Makes a failed comparison readable. The four button flags print as adjacent digits, so the first
// of three pages reads "1/3 20/45 [1 2 3 ] 1 0011 20".
std::ostream& operator<<(std::ostream& out, const Bar& b) {
  out << b.pages << " " << b.rows << " [";
  for (const auto& e : b.entries) out << e << " ";
  return out << "] " << b.chosen << " " << b.first << b.previous << b.next << b.last << " "
             << b.listed;
}

// The initializers are positional and must follow the member order of Bar; swapping two of the
// same type still compiles. The result holds values, not controls, so it can be compared after the
// window has gone.
Bar bar(int32_t d) {
  return {text(d, "标签_页"),
          text(d, "标签_行"),
          combo_entries(control(d, "组合框_跳到")),
          text(d, "组合框_跳到"),
          enabled(d, "超级按钮_首页"),
          enabled(d, "超级按钮_上页"),
          enabled(d, "超级按钮_下页"),
          enabled(d, "超级按钮_尾页"),
          list_rows(control(d, "超级列表框_日志表")).size()};
}

class PagerBar : public CategoryUi {
 protected:
  // Files n records under 出差 and opens its deletion window, run by `script`.
  void with_records(int n, ModalWindows::Script script) {
    for (int i = 1; i <= n; ++i) record("出差" + std::to_string(i), "rzbl_4");
    // Both scripts are registered before open(), because the click in the settings script is what
    // brings up the deletion window.
    deletion(std::move(script));
    settings([](int32_t w) {
      select_item(w, "出差");
      click(w, "超级按钮_删除");
    });
    open();
  }
};

TEST_F(PagerBar, NoRowsShowZeroPagesWithEveryButtonDisabled) {
  // Records whose ids are no integers give the list no condition and so no rows.
  db_.exec(
      "create table rzt (`id` varchar(20) not null primary key, `标题` varchar(100), "
      "`类别编号` varchar(100)) engine=InnoDB default charset=gbk");
  db_.exec("insert into rzt values ('a','甲','rzbl_4'),('b','乙','rzbl_4')");
  // Starts out empty, so if the deletion script never ran, the "" in pages would differ from "0/0"
  // and the test would fail.
  Bar shown{};
  deletion([&](int32_t d) { shown = bar(d); });
  settings([](int32_t w) {
    select_item(w, "出差");
    click(w, "超级按钮_删除");
  });
  Arguments a;
  a.主表名 = "rzt";
  open(a);
  // The chooser is not empty here: it holds the single entry "0", which is also the chosen one.
  EXPECT_EQ(shown, (Bar{"0/0", "0/0", {"0"}, "0", false, false, false, false, 0}));
}

TEST_F(PagerBar, OnePageShowsItsRowsWithEveryButtonDisabled) {
  Bar shown{};
  with_records(7, [&](int32_t d) { shown = bar(d); });
  EXPECT_EQ(shown, (Bar{"1/1", "7/7", {"1"}, "1", false, false, false, false, 7}));
}

TEST_F(PagerBar, ThreePagesAreMovedThroughPageByPage) {
  std::vector<Bar> seen;
  Lines moves;
  with_records(45, [&](int32_t d) {
    seen.push_back(bar(d));
    // Drops the calls made while opening, so that moves holds only what the five page changes
    // cause.
    dytest::clear_journal();
    click(d, "超级按钮_下页");
    seen.push_back(bar(d));
    click(d, "超级按钮_尾页");
    seen.push_back(bar(d));
    click(d, "超级按钮_上页");
    seen.push_back(bar(d));
    click(d, "超级按钮_首页");
    seen.push_back(bar(d));
    // The index counts from zero, so 2 picks page "3", a jump from the first page straight to the
    // last.
    winshim_combo_select(control(d, "组合框_跳到"), 2);
    seen.push_back(bar(d));
    moves = journal_lines();
  });
  const std::vector<std::string> pages = {"1", "2", "3"};
  // With 20 rows to a page, 45 records give pages of 20, 20 and 5. The row label pairs the rows on
  // the page with the total.
  EXPECT_EQ(seen, (std::vector<Bar>{
                      {"1/3", "20/45", pages, "1", false, false, true, true, 20},
                      {"2/3", "20/45", pages, "2", true, true, true, true, 20},
                      {"3/3", "5/45", pages, "3", true, true, false, false, 5},
                      {"2/3", "20/45", pages, "2", true, true, true, true, 20},
                      {"1/3", "20/45", pages, "1", false, false, true, true, 20},
                      {"3/3", "5/45", pages, "3", true, true, false, false, 5},
                  }));
  // The ids as the server gave them (on a cluster they step by its size).
  std::string statement = "select * from `rz` where `id` in (";
  const char* before = "";
  for (const auto& row : db_.rows("select `id` from rz order by `id`")) {
    statement += before + row[0];
    before = ",";
  }
  statement += ")";
  // Only the page number varies between fills; the statement names all 45 ids whichever page is
  // shown.
  const auto fill = [&](const char* page) {
    return "fill 9001 1 " + std::string(page) + " " + statement;
  };
  // Four of the moves log a pager call, a fill and a closing pager call. 首页 differs: after its
  // fill come a second 002 call and a count, then the closing 004.
  EXPECT_EQ(moves,
            (Lines{"pager 001_ec_Korlan_1001_009", fill("2"), "pager 001_ec_Korlan_1001_004",
                   "pager 001_ec_Korlan_1001_007", fill("3"), "pager 001_ec_Korlan_1001_004",
                   "pager 001_ec_Korlan_1001_008", fill("2"), "pager 001_ec_Korlan_1001_004",
                   "pager 001_ec_Korlan_1001_002", fill("1"), "pager 001_ec_Korlan_1001_002",
                   "count 9001", "pager 001_ec_Korlan_1001_004", "pager 001_ec_Korlan_1001_010",
                   fill("3"), "pager 001_ec_Korlan_1001_004"}));
}

}  // namespace
}  // namespace catui
