// The tree of years, months and days over a host table's date column.
#include <gtest/gtest.h>

#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include "category_fixture.h"

namespace {

int this_year() {
  // tm_year counts from 1900, so 124 gives 2024.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Year and month items as the tree shows them (year image 1, month image 2), without days.
std::vector<std::string> years(int first, int last) {
  std::vector<std::string> lines;
  // Each year adds 13 lines, its own and twelve months, so 2023 to 2024 gives 26. Only the year
  // line carries the bold and expanded states.
  for (int y = first; y <= last; ++y) {
    lines.push_back(std::to_string(y) + "年 #1 =1 [BE]");
    for (int m = 1; m <= 12; ++m)
      lines.push_back("  " + std::to_string(y) + "年" + two(m) + "月 #2 =2");
  }
  return lines;
}

// Gives each test a table jxc_rz whose date column allows null, and calls the export with images
// 1, 2 and 3 for years, months and days, which reappear as #1, #2 and #3 in the expected lines.
class TimeTree : public cattest::ModuleTest {
 protected:
  TimeTree() : read_(module_.fn<dytest::ReadTimeTreeFn>("外部接口_读时间类别到树")) {
    db_.exec(
        "create table jxc_rz (`id` int auto_increment primary key, `日期` datetime null, "
        "`备注` varchar(200) not null default '')");
  }
  void add_dates(const std::vector<std::string>& dates) {
    // The text goes into the statement unescaped, so this suits plain date literals only; other
    // texts need quoted.
    for (const auto& d : dates) db_.exec("insert into jxc_rz (`日期`) values ('" + d + "')");
  }
  void read(int days, const char* table = "jxc_rz", const char* column = "日期") {
    read_(c(), tree_, table, column, days, 1, 2, 3);
  }

  dytest::ReadTimeTreeFn read_;
  // Read once per test, so the inserted dates and the expected lines are worked out from the same
  // year.
  const int now_ = this_year();
};

struct Range {
  const char* name;
  std::vector<int> data_years;  // relative to the current year when below 100
  int first, last;              // likewise
};

// googletest finds this by its name and prints the case name in place of the raw bytes of the
// struct.
void PrintTo(const Range& r, std::ostream* os) { *os << r.name; }

// With 2024 as the current year, -3 gives 2021, 0 gives 2024 and 2005 stays 2005.
int year_of(int y, int now) { return y < 100 ? now + y : y; }

class TimeTreeRange : public TimeTree, public testing::WithParamInterface<Range> {};

TEST_P(TimeTreeRange, CoversTheDataAndTheCurrentYearInOneStatementThatSendsOneRow) {
  for (int y : GetParam().data_years) {
    // Two rows a year make the table larger than the single row the server may send: PastYears
    // stores six dates and a null.
    add_dates({std::to_string(year_of(y, now_)) + "-06-15 08:30:00"});
    add_dates({std::to_string(year_of(y, now_)) + "-01-01 00:00:00"});
  }
  db_.exec("insert into jxc_rz (`日期`) values (null)");  // neither a first nor a last value
  // Only the read is measured; the inserts above have already run and are not in the counts.
  const cattest::ServerWork work = cattest::server_work(db_, [&] { read(0); });
  cattest::expect_tree(tree_,
                       years(year_of(GetParam().first, now_), year_of(GetParam().last, now_)));
  EXPECT_EQ(work.statements, 1);
  EXPECT_EQ(work.rows_sent, 1);  // the earliest and latest value, not the table's rows
  EXPECT_TRUE(boxes_.shown().empty());
}

// PastYears has data up to 2007 yet expects the tree to run on to the current year; FutureYear
// starts at the current year although its only data lies two years ahead.
INSTANTIATE_TEST_SUITE_P(
    Data, TimeTreeRange,
    testing::Values(Range{"EmptyTable", {}, 0, 0}, Range{"PastYears", {2005, 2006, 2007}, 2005, 0},
                    Range{"ThisYearOnly", {0}, 0, 0}, Range{"FutureYear", {2}, 0, 2},
                    Range{"PastAndFuture", {-3, 1}, -3, 1}),
    [](const testing::TestParamInfo<Range>& info) { return std::string(info.param.name); });

TEST_F(TimeTree, DaysFollowTheCalendarOnlyWhenTheFlagIsOne) {
  add_dates({"2024-03-01 00:00:00", "2023-03-01 00:00:00"});
  read(1);
  std::vector<std::string> lines = cattest::tree_lines(tree_);
  auto count = [&](const std::string& prefix) {
    int n = 0;
    // rfind with position 0 can match only at the start of the line, so this counts lines
    // beginning with the prefix.
    for (const auto& l : lines) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(count("    2024年02月"), 29);
  EXPECT_EQ(count("    2023年02月"), 28);
  EXPECT_EQ(count("    2023年04月"), 30);
  EXPECT_EQ(count("    2023年12月"), 31);
  int days = 0;
  // Four leading blanks occur on day lines only, as years have none and months two. The loop adds
  // up the calendar from the earliest date on: 2023 and 2024 alone make 365 + 366 = 731.
  for (int y = 2023; y <= now_; ++y)
    days += (y % 4 == 0 && y % 100 != 0) || y % 400 == 0 ? 366 : 365;
  EXPECT_EQ(count("    "), days);
  const std::vector<std::string> start(lines.begin(), lines.begin() + 4);
  EXPECT_EQ(start,
            (std::vector<std::string>{"2023年 #1 =1 [BE]", "  2023年01月 #2 =2",
                                      "    2023年01月01日 #3 =3", "    2023年01月02日 #3 =3"}));

  // A flag of 2 gives no days, and the exact comparison also shows that a second read replaces the
  // tree and does not add to it.
  read(2);
  cattest::expect_tree(tree_, years(2023, now_));
}

// The column is text, so the first and last values are those in text order. One end that is no
// real date is enough to fall back to the current year: 2005-02-30 does so although 2006-01-01 is
// valid.
TEST_F(TimeTree, TextsThatAreNoDatesGiveTheCurrentYearOnly) {
  struct Case {
    std::vector<std::string> texts;
    int first;  // 0: the current year only
  };
  const std::vector<Case> cases = {
      {{"abc", "xyz"}, 0},
      {{"2005-01-01", "zzz"}, 0},  // the last value in order is no date
      {{"2005-02-30", "2006-01-01"}, 0},
      {{"2005/3/1", "2006年5月1日"}, 2005},
      {{"20050301", "2006-05-01 10:20:30"}, 2005},
  };
  for (const Case& k : cases) {
    db_.exec("drop table if exists hz");
    db_.exec(
        "create table hz (`id` int not null auto_increment primary key, `时间` varchar(40) not "
        "null)");
    for (const auto& t : k.texts)
      db_.exec("insert into hz (`时间`) values (" + cattest::quoted(db_, t) + ")");
    // An empty text sorts before all the others; were it taken as the first value, the two cases
    // expecting 2005 would fail.
    db_.exec("insert into hz (`时间`) values ('')");  // empty texts are left out
    read(0, "hz", "时间");
    cattest::expect_tree(tree_, years(k.first == 0 ? now_ : k.first, now_));
  }
}

TEST_F(TimeTree, TableAndColumnNamesWithBackTicksAndGbkTrailBackslashes) {
  // 乗 ends in 0x5C. (The server itself cuts a quoted name after a character ending in 0x60.)
  db_.exec("create table `r``乗z` (`日``期乗` date not null primary key)");
  db_.exec("insert into `r``乗z` values ('2010-05-05'), ('2011-01-01')");
  // The names are passed plain, while the statements above double each back-tick, so the tree
  // reaches back to 2010 only if the export does its own quoting.
  read(0, "r`乗z", "日`期乗");
  cattest::expect_tree(tree_, years(2010, now_));
}

TEST_F(TimeTree, AFailingQueryGivesTheCurrentYearWithoutAMessage) {
  read(0, "no_such_table");
  cattest::expect_tree(tree_, years(now_, now_));
  EXPECT_TRUE(boxes_.shown().empty());
  // Redrawing is switched off and on once each, even though the query fails.
  EXPECT_EQ(cattest::redraws(tree_), (cattest::Redraws{1, 1}));
  EXPECT_EQ(dytest::journal({"trace"}),
            (std::vector<dytest::Call>{
                {"trace", {"001_043_2001_033", "外部接口_读时间类别到树", "2.0.00.07.0123"}},
                {"trace", {"001_043_2001_034", "内部接口_取年段", "2.0.00.07.0123"}}}));
}

TEST_F(TimeTree, BadArgumentsAreRefusedWithAMessageBoxAndTheTreeUntouched) {
  struct Case {
    bool no_connection, no_tree;
    const char *table, *column, *text;
  };
  // The first case has every argument wrong and expects only the connection message. Each later
  // case mends one more argument, which pins the order of the checks: connection, tree, table,
  // column. A null table name counts as an empty one.
  const std::vector<Case> cases = {
      {true, true, "", "", "MYSQL传递错误，不能为0，请联系管理员。"},
      {false, true, "", "", "树型视图传递错误，不能为0，请联系管理员。"},
      {false, false, "", "", "表名传递错误，不能为空，请联系管理员。"},
      {false, false, nullptr, "日期", "表名传递错误，不能为空，请联系管理员。"},
      {false, false, "jxc_rz", "", "时间字段名传递错误，不能为空，请联系管理员。"},
  };
  // Fills the tree and uses up one pair of redraw messages. The same single pair at the end shows
  // that no refused call got as far as switching redrawing off.
  read(0);
  const std::vector<std::string> before = cattest::tree_lines(tree_);
  for (const Case& k : cases) {
    // A new capture for each case, so the comparison sees just the box of this call.
    dytest::MessageBoxes boxes;
    read_(k.no_connection ? 0 : c(), k.no_tree ? 0 : tree_, k.table, k.column, 1, 1, 2, 3);
    EXPECT_EQ(boxes.shown(),
              (std::vector<dytest::Box>{{k.text, "参数错误", MB_ICONEXCLAMATION | MB_OK}}))
        << dytest::utf8(k.text);
  }
  EXPECT_EQ(cattest::tree_lines(tree_), before);
  EXPECT_EQ(cattest::redraws(tree_), (cattest::Redraws{1, 1}));
}

}  // namespace
