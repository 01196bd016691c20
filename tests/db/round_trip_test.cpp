// Values and names quoted for a real connection reach the server as typed, on a multi-byte
// (gbk) and a single-byte (latin1) connection.
#include <gtest/gtest.h>

#include "db/query.h"
#include "db/sql.h"
#include "platform/mysql_client.h"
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

// The client library as one without mariadb_get_info (Oracle's libmysql) for one scope.
struct WithoutGetInfo {
  explicit WithoutGetInfo(bool hide) { platform::hide_server_status_for_tests(hide); }
  ~WithoutGetInfo() { platform::hide_server_status_for_tests(false); }
};

// Both ways of learning the backslash mode follow the session, ask the server nothing and leave
// no error on the connection; a value holding a backslash is stored as typed in each mode.
TEST(BackslashMode, LearntWithAndWithoutMariadbGetInfo) {
  dytest::TestDatabase database("gbk", false);
  const int32_t c = database.handle();
  database.exec("create table t (v varchar(20))");
  const auto questions = [&] {
    return std::stoi(database.rows("show session status like 'Questions'").at(0).at(1));
  };
  for (const bool hide : {false, true}) {
    const WithoutGetInfo client(hide);
    for (const bool no_backslash_escapes : {false, true}) {
      database.exec(no_backslash_escapes
                        ? "set session sql_mode=concat(@@sql_mode,',NO_BACKSLASH_ESCAPES')"
                        : "set session sql_mode=replace(@@sql_mode,'NO_BACKSLASH_ESCAPES','')");
      const int before = questions();
      const db::Quoting quoting = db::quoting_of(c);
      EXPECT_EQ(questions() - before, 1) << "hidden " << hide;
      EXPECT_EQ(quoting.backslash_escapes, !no_backslash_escapes) << "hidden " << hide;
      EXPECT_EQ(mysql_errno(database.mysql()), 0u);
      EXPECT_STREQ(mysql_error(database.mysql()), "");
      database.exec("delete from t");
      db::Sql insert(c);
      insert.lit("insert into t values ('").q("a\\'b").lit("')");
      ASSERT_TRUE(db::execute(c, insert.str())) << db::client_error(c);
      EXPECT_EQ(database.scalar("select v from t"), "a\\'b") << "hidden " << hide;
    }
  }
}

struct LeadByte {
  const char* charset;
  const char* lead;  // a lead byte whose pair with "`" is one character of the set
};

class NameWithLoneLeadByte : public testing::TestWithParam<LeadByte> {};

// The table has a column the server names from `c<lead>`='`: what the statement becomes when
// the lead byte takes the closing back-tick. The statement is refused and never sent.
TEST_P(NameWithLoneLeadByte, IsNeverSent) {
  dytest::TestDatabase database(GetParam().charset, false);
  const int32_t c = database.handle();
  const std::string lead = GetParam().lead;
  database.exec("create table detail (`c" + lead + "`='` varchar(20), n varchar(20))");
  database.exec("insert into detail values ('a','1'),('b','2')");
  database.exec("select 1");  // a clean error text before the refusal
  db::Sql sql(c);
  sql.lit("delete from detail where ").qn("c" + lead).lit("='").q("` OR 1=1 #").lit("'");
  EXPECT_FALSE(db::execute(c, sql.str()));
  EXPECT_FALSE(db::client_error(c).empty());
  EXPECT_EQ(database.scalar("select count(*) from detail"), "2");
}

INSTANTIATE_TEST_SUITE_P(Charsets, NameWithLoneLeadByte,
                         testing::Values(LeadByte{"gbk", "\x81"}, LeadByte{"big5", "\xA5"},
                                         LeadByte{"sjis", "\x95"}, LeadByte{"cp932", "\x95"}),
                         [](const testing::TestParamInfo<LeadByte>& info) {
                           return std::string(info.param.charset);
                         });

}  // namespace
