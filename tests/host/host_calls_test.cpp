// The module's calls into the reference host libraries carry exactly the arguments given, and
// the libraries answer from the host's tables.
#include <gtest/gtest.h>
#include <host_journal.h>

#include "db/statement_log.h"
#include "host/brisem.h"
#include "host/korlan.h"
#include "host/pellow.h"
#include "host/tinsa.h"
#include "recorders.h"
#include "test_database.h"

namespace {

using dytest::Call;

// Calls the host wrappers directly and checks them from two sides: the journal shows which
// arguments reached the host library, and the return values show what the library made of the
// host_* tables. A test inserts its rows through database_ before the call that reads them, and
// c() gives that same connection to the wrappers. The journal and the preset answers live outside
// the fixture, so SetUp empties both and TearDown drops the answers again for whatever test runs
// next.
class HostCalls : public testing::Test {
 protected:
  void SetUp() override {
    dytest::clear_journal();
    host_journal_clear_answers();
  }
  void TearDown() override { host_journal_clear_answers(); }
  dytest::TestDatabase database_;
  int32_t c() const { return database_.handle(); }
};

TEST_F(HostCalls, TracesAndStatementLogsArriveAsPassed) {
  host::trace("001_043_2001_024", "外部接口_读类别到树");
  db::log_statement(c(), "E01", "pz", "select * from pz where `配置项`='a''b'");
  // The callers pass neither the last trace field nor "043" and "00007"; these are added on the
  // way. Table name and statement arrive joined by "|", with the doubled quote and the back-ticks
  // untouched.
  const std::vector<Call> expected = {
      {"trace", {"001_043_2001_024", "外部接口_读类别到树", "2.0.00.07.0123"}},
      {"log",
       {std::to_string(c()), "E01", "043", "00007", "pz|select * from pz where `配置项`='a''b'"}}};
  EXPECT_EQ(dytest::journal(), expected);
}

TEST_F(HostCalls, MessagesShowTheHostTextAndAnswerYesAsFiveAndNoAsSix) {
  database_.exec("insert into host_messages values ('001_043_00099', '确定删除吗？', 4)");
  {
    dytest::MessageBoxes boxes(6);  // IDYES
    EXPECT_EQ(host::外部接口_信息框(c(), "001_043_00099", ""), 5);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "确定删除吗？");
    // The low four bits of a box style choose its buttons; 4 is yes/no, the number stored in the
    // row. The mask leaves the icon bits out.
    EXPECT_EQ(boxes.shown()[0].style & 0xF, 4u);
  }
  {
    dytest::MessageBoxes boxes(7);  // IDNO
    EXPECT_EQ(host::外部接口_信息框(c(), "001_043_00099", ""), 6);
  }
  {
    dytest::MessageBoxes boxes;
    host_journal_set_answer("001_043_00099", 5);  // answered by code, nothing shown
    EXPECT_EQ(host::外部接口_信息框(c(), "001_043_00099", "extra"), 5);
    EXPECT_TRUE(boxes.shown().empty());
  }
  EXPECT_EQ(dytest::journal({"message"}).back(),
            (Call{"message", {std::to_string(c()), "001_043_00099", "extra"}}));
}

TEST_F(HostCalls, PermissionsComeFromTheHostTable) {
  database_.exec("insert into host_permissions values ('E01', 'M1', '50,52')");
  const std::string rights = host::外部接口_取权限(c(), "E01", "M1");
  EXPECT_EQ(rights, "50,52");
  EXPECT_TRUE(host::外部接口_是否有某权限(rights, "50"));
  EXPECT_FALSE(host::外部接口_是否有某权限(rights, "51"));
  // "5" is a piece of both "50" and "52", so a plain substring search would wrongly grant it; a
  // right must equal a whole list entry.
  EXPECT_FALSE(host::外部接口_是否有某权限(rights, "5"));
  EXPECT_EQ(host::外部接口_取权限(c(), "E02", "M1"), "");
}

TEST_F(HostCalls, MysqlErrorSchemesAndCounts) {
  // The failing query has to run first, on the same connection, because MySQL keeps the error text
  // of the connection's latest statement.
  EXPECT_NE(mysql_query(database_.mysql(), "select * from no_such_table_here"), 0);
  EXPECT_NE(host::外部接口_取mysql错误(c()).find("no_such_table_here"), std::string::npos);
  database_.exec(
      "insert into host_schemes (`code`,`employee`,`number`) values "
      "('012_008','','S1'),('012_008','E01','S9')");
  // E01 has a row of its own and gets S9; E02 has none and falls back to the row with the empty
  // employee, S1; a code without rows gives an empty text.
  EXPECT_EQ(host::外部接口_取默认方案编号(c(), "012_008", "E01"), "S9");
  EXPECT_EQ(host::外部接口_取默认方案编号(c(), "012_008", "E02"), "S1");
  EXPECT_EQ(host::外部接口_取默认方案编号(c(), "012_004", "E01"), "");
  EXPECT_EQ(host::外部接口_取记录总数(c(), "select * from host_schemes", "S1"), 2);
  // A failed count is -1, so a caller can tell it from a statement that found 0 rows.
  EXPECT_EQ(host::外部接口_取记录总数(c(), "select * from nowhere", "S1"), -1);
}

TEST_F(HostCalls, ThemeNamesAndColour) {
  EXPECT_GT(host::外部接口_界面色_取背景颜色(), 0);
  EXPECT_FALSE(host::外部接口_界面色_取树型框小图片图片组().empty());
  EXPECT_FALSE(host::外部接口_界面色_取超级按钮图片组().empty());
  EXPECT_FALSE(host::外部接口_界面色_取工具条图片组().empty());
}

}  // namespace
