// Values and names quoted for a real connection reach the server as typed, on a multi-byte
// (gbk) and a single-byte (latin1) connection.
#include <gtest/gtest.h>

#include "db/query.h"
#include "db/sql.h"
#include "recorders.h"
#include "test_database.h"

namespace {

struct RoundTrip {
  const char* name;
  const char* charset;
  const char* sql_mode;  // added to the session's mode; "" keeps the server's
  std::vector<std::string> values;
};

class QuotingRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(QuotingRoundTrip, EveryValueIsStoredAndFoundAsTyped) {
  dytest::TestDatabase database(GetParam().charset, false);
  const int32_t c = database.handle();
  if (*GetParam().sql_mode != '\0') {
    database.exec(std::string("set session sql_mode=concat(@@sql_mode, ',") + GetParam().sql_mode +
                  "')");
  }
  ASSERT_TRUE(db::execute(c, db::Sql(c)
                                 .lit("create table t (id int auto_increment primary key, "
                                      "v varchar(100) not null)")
                                 .str()));
  for (const std::string& value : GetParam().values) {
    db::Sql insert(c);
    insert.lit("insert into t (v) values ('").q(value).lit("')");
    ASSERT_TRUE(db::execute(c, insert.str())) << dytest::utf8(value) << db::client_error(c);
    db::Sql find(c);
    find.lit("select v from t where v='").q(value).lit("' order by id desc");
    db::QueryResult r = db::query(c, find.str());
    ASSERT_TRUE(r.has_rows()) << dytest::utf8(value);
    EXPECT_EQ(r.rows.text("v"), value) << dytest::utf8(value);
  }
  EXPECT_EQ(database.scalar("select count(*) from t"), std::to_string(GetParam().values.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Connections, QuotingRoundTrip,
    testing::Values(RoundTrip{"gbk",
                              "gbk",
                              "",
                              {"\xBF\x5C", "\xBF\x5C' , 'x", "\xBF\x60", "it's", "\\'", "a\\b",
                               "类别\\", "'\xBF\x5C\\\xBF\x60'"}},
                    RoundTrip{
                        "latin1", "latin1", "", {"\xBF\x5C", "a'b\\c", "\\'", "\xBF\x5C' , 'x"}},
                    RoundTrip{"gbk_no_backslash_escapes",
                              "gbk",
                              "NO_BACKSLASH_ESCAPES",
                              {"a\\b", "\\'", "\xBF\x5C", "it's\\", "\\\\"}}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(QuotingRoundTrip, CallerGivenNamesWithBackTicksAndGbkTrailBackslash) {
  dytest::TestDatabase database("gbk", false);
  const int32_t c = database.handle();
  // MariaDB 10.11 itself truncates a quoted name after a GBK character ending in 0x60, so the
  // names here hold a back-tick and a GBK character ending in 0x5C.
  const std::string table = "t`x", column =
                                       "\xBF\x5C"
                                       "c";
  db::Sql create(c);
  create.lit("create table ").qn(table).lit(" (").qn(column).lit(" varchar(10) primary key)");
  ASSERT_TRUE(db::execute(c, create.str())) << db::client_error(c);
  db::Sql insert(c);
  insert.lit("insert into ").qn(table).lit(" (").qn(column).lit(") values ('x')");
  ASSERT_TRUE(db::execute(c, insert.str())) << db::client_error(c);
  db::QueryResult r = db::query(c, db::Sql(c).lit("select * from ").qn(table).str());
  ASSERT_TRUE(r.has_rows());
  EXPECT_EQ(r.rows.text(column), "x");
}

}  // namespace
