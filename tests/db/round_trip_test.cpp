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

// The client library's flag of the backslash mode as a routine leaves it: the reply of the CALL
// carries the mode the routine set inside, while the session keeps its own.
struct Belief {
  const char* charset;
  std::vector<std::string> valid;    // characters of the set, holding backslashes of their own
  std::vector<std::string> invalid;  // bytes that are no characters of it, and backslashes
};

class BackslashValues : public testing::TestWithParam<Belief> {};

bool flag_says_escapes(MYSQL* mysql) {
  unsigned int status = 0;
  mariadb_get_info(mysql, MARIADB_CONNECTION_SERVER_STATUS, &status);
  return (status & SERVER_STATUS_NO_BACKSLASH_ESCAPES) == 0;
}

// In each mode, with the flag right and with it wrong (a routine of the other mode called just
// before the statement is built): every value is stored byte for byte and found again. Those
// with bytes that are no characters of the set go to a binary column; their lookup in a column
// of the set finds nothing, as a plain literal's would, instead of failing.
TEST_P(BackslashValues, MeanTheSameWhateverTheFlagSays) {
  const Belief& p = GetParam();
  dytest::TestDatabase database(p.charset, false);
  const int32_t c = database.handle();
  database.exec(std::string("create table t (id int auto_increment primary key, b varbinary(100), "
                            "v varchar(100) character set ") +
                p.charset + ")");
  database.exec("create procedure escapes_on() set session sql_mode=''");
  database.exec("create procedure escapes_off() set session sql_mode='NO_BACKSLASH_ESCAPES'");
  for (const bool off : {false, true}) {
    database.exec(off ? "set session sql_mode=concat(@@sql_mode,',NO_BACKSLASH_ESCAPES')"
                      : "set session sql_mode=replace(@@sql_mode,'NO_BACKSLASH_ESCAPES','')");
    for (const bool stale : {false, true}) {
      const std::string how = std::string(off ? "off" : "on") + (stale ? ", flag stale" : "");
      const auto belief = [&] {
        if (stale) database.exec(off ? "call escapes_on()" : "call escapes_off()");
        EXPECT_EQ(flag_says_escapes(database.mysql()), off == stale) << how;
      };
      const auto check = [&](const std::string& value, bool valid) {
        database.exec("delete from t");
        belief();
        db::Sql insert(c);
        insert.lit("insert into t (b, v) values ('").q(value).lit("', ");
        if (valid) {
          insert.lit("'").q(value).lit("')");
        } else {
          insert.lit("'')");
        }
        ASSERT_TRUE(db::execute(c, insert.str())) << how << db::client_error(c);
        belief();
        db::Sql find(c);
        find.lit("select b, v from t where b='")
            .q(value)
            .lit("' and (v='")
            .q(value)
            .lit("' or v='')");
        db::QueryResult r = db::query(c, find.str());
        ASSERT_TRUE(r.has_rows()) << how << " " << dytest::utf8(value) << db::client_error(c);
        EXPECT_EQ(r.rows.text("b"), value) << how;
        if (valid) {
          EXPECT_EQ(r.rows.text("v"), value) << how;
        }
        if (valid) return;
        belief();
        db::Sql in_set(c);
        in_set.lit("select v from t where v='").q(value).lit("'");
        r = db::query(c, in_set.str());
        EXPECT_EQ(r.outcome, db::Outcome::stored) << how << db::client_error(c);
        EXPECT_FALSE(r.has_rows()) << how;
      };
      for (const std::string& value : p.valid) check(value, true);
      for (const std::string& value : p.invalid) check(value, false);
    }
  }
  EXPECT_EQ(database.scalar("select @@sql_mode like '%NO_BACKSLASH_ESCAPES%'"), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Charsets, BackslashValues,
    testing::Values(Belief{"gbk",
                           {"a\\b", "\\'", "\\\\", "\xBF\x5C\\", "类别\\' or 1=1 #"},
                           {"\x80\\", "\\\xFF", "a\\\x81", "\xBF'\\\x80"}},
                    Belief{"big5", {"\xA5\x5C\\", "\\\\'"}, {"\x80\\", "\\\xFF\xA5", "\xA5'\\"}},
                    Belief{"latin1", {"a\\b", "\x80\\\xFF", "\\\xBF\x5C"}, {}}),
    [](const testing::TestParamInfo<Belief>& info) { return std::string(info.param.charset); });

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
