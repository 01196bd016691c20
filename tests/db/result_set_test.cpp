// Reading stored result sets: outcomes, NULLs, positions and names, moving the current row,
// several result sets open at once.
#include "db/result_set.h"

#include <gtest/gtest.h>

#include "db/query.h"
#include "test_database.h"

namespace {

// SetUp builds the table anew for each test. Row 2 holds NULL in both nullable columns, and the
// expected texts and numbers below depend on these three rows.
class ResultSets : public testing::Test {
 protected:
  void SetUp() override {
    database_.exec("create table r (id int primary key, 名称 varchar(20), n int)");
    database_.exec("insert into r values (1,'甲',10),(2,NULL,NULL),(3,'丙',-7)");
  }
  dytest::TestDatabase database_{"gbk", false};
  int32_t c() const { return database_.handle(); }
};

TEST_F(ResultSets, OutcomesTellFailureNoResultAndRowsApart) {
  EXPECT_EQ(db::query(c(), "select * from missing_table").outcome, db::Outcome::failed);
  // No row has id 0, yet the update still succeeds: no_result means the statement returns no
  // result set, while a select that matches nothing is stored with zero rows.
  EXPECT_EQ(db::query(c(), "update r set n=n where id=0").outcome, db::Outcome::no_result);
  db::QueryResult none = db::query(c(), "select * from r where id=0");
  EXPECT_EQ(none.outcome, db::Outcome::stored);
  EXPECT_FALSE(none.has_rows());
  EXPECT_EQ(db::query(0, "select 1").outcome, db::Outcome::failed);
  EXPECT_EQ(db::query(987654, "select 1").outcome, db::Outcome::failed);
}

TEST_F(ResultSets, ColumnsReadByNameOrPositionWithNullAsEmptyAndZero) {
  db::QueryResult r = db::query(c(), "select * from r order by id");
  ASSERT_TRUE(r.has_rows());
  EXPECT_EQ(r.rows.row_count(), 3u);
  EXPECT_EQ(r.rows.text("名称"), "甲");
  EXPECT_EQ(r.rows.integer("N"), 10);  // column names match regardless of ASCII case
  EXPECT_EQ(r.rows.text(0), "1");
  // On row 2 a NULL reads as "" or 0, and an unknown column also reads as "", so these reads alone
  // cannot tell the two apart.
  r.rows.next();
  EXPECT_EQ(r.rows.text("名称"), "");
  EXPECT_EQ(r.rows.integer("n"), 0);
  EXPECT_EQ(r.rows.text("no_such_column"), "");
  r.rows.last();
  EXPECT_EQ(r.rows.integer("n"), -7);
  r.rows.first();
  EXPECT_EQ(r.rows.integer("id"), 1);
  // Positions count from zero, so 2 is the third row; the next step leaves the rows, and reads
  // then give "" instead of the last row's values.
  r.rows.seek(2);
  EXPECT_EQ(r.rows.text("名称"), "丙");
  r.rows.next();
  EXPECT_FALSE(r.rows.at_row());
  EXPECT_EQ(r.rows.text("名称"), "");
}

TEST_F(ResultSets, SeveralResultSetsStayOpenOnOneConnection) {
  db::QueryResult outer = db::query(c(), "select id from r order by id");
  ASSERT_TRUE(outer.has_rows());
  std::string seen;
  // The inner query runs on the same connection while the outer set is half read. Row 2 adds only
  // ";" for its NULL, giving "10;" + ";" + "-7;".
  for (uint64_t i = 0; i < outer.rows.row_count(); ++i, outer.rows.next()) {
    db::QueryResult inner = db::query(c(), "select n from r where id=" + outer.rows.text("id"));
    ASSERT_TRUE(inner.has_rows());
    seen += inner.rows.text(0) + ";";
  }
  EXPECT_EQ(seen, "10;;-7;");
}

TEST_F(ResultSets, MovingAResultSetLeavesOneOwner) {
  db::QueryResult r = db::query(c(), "select id from r order by id");
  db::ResultSet moved = std::move(r.rows);
  EXPECT_EQ(moved.row_count(), 3u);
  EXPECT_EQ(r.rows.row_count(), 0u);  // NOLINT(bugprone-use-after-move): the moved-from is empty
  // Assigns over a set that still holds three rows; reads must then come from the new one.
  moved = db::query(c(), "select id from r where id=3").rows;
  EXPECT_EQ(moved.integer("id"), 3);
}

TEST_F(ResultSets, SharedRoutinesForTimeAndPresence) {
  const std::string now = db::子程序_取服务器时间(c());
  EXPECT_EQ(now.size(), 19u) << now;  // "YYYY-MM-DD hh:mm:ss"
  EXPECT_EQ(db::子程序_取服务器时间(0), "");
  EXPECT_TRUE(db::子程序_有记录(c(), "select * from r where id=1"));
  EXPECT_FALSE(db::子程序_有记录(c(), "select * from r where id=0"));
  EXPECT_TRUE(db::子程序_有记录(c(), "select * from missing_table"));  // failure counts as taken
}

TEST(IntegerText, LeadingNumberSaturatedToThirtyTwoBits) {
  EXPECT_EQ(db::to_int32("42"), 42);
  EXPECT_EQ(db::to_int32(" -17x"), -17);
  EXPECT_EQ(db::to_int32("abc"), 0);
  EXPECT_EQ(db::to_int32("99999999999"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit a 32-bit int before the minus
  // applies.
  EXPECT_EQ(db::to_int32("-99999999999"), -2147483647 - 1);
}

}  // namespace
