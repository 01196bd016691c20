// q and qn as pure functions of the text, the connection's character set and the believed
// backslash mode, and the statement builder around them.
#include "db/quoting.h"

#include <gtest/gtest.h>

#include "db/sql.h"
#include "recorders.h"

namespace {

using db::Charset;

struct Case {
  const char* name;
  Charset charset;
  std::string in;
  std::string value;  // q(in)
  std::string ident;  // qn(in); "" when the name must not be sent
};

class Quoting : public testing::TestWithParam<Case> {};

TEST_P(Quoting, ValueAndName) {
  const Case& c = GetParam();
  const db::Quoting quoting{c.charset, true, ""};
  EXPECT_EQ(db::子程序_SQL转义(c.in, quoting), c.value) << dytest::utf8(c.in);
  EXPECT_EQ(db::子程序_名称转义(c.in, quoting), c.ident) << dytest::utf8(c.in);
}

// "\xBF\x5C" and "\xBF\x60" are single GBK characters whose second byte is "\" or "`". A lead
// byte without its second byte would take the closing back-tick as one, so such a name is
// refused; as a value it is harmless ("'" is no second byte) and keeps today's bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Quoting,
    testing::Values(
        Case{"plain", Charset::gbk, "abc类别", "abc类别", "`abc类别`"},
        Case{"apostrophe_and_backslash", Charset::single_byte, "a'b\\c", "a''b\\\\c", "`a'b\\c`"},
        Case{"backslash_then_apostrophe", Charset::single_byte, "\\'", "\\\\''", "`\\'`"},
        Case{"backtick_in_name", Charset::single_byte, "a`b", "a`b", "`a``b`"},
        Case{"gbk_trail_backslash_kept_whole", Charset::gbk, "\xBF\x5C", "\xBF\x5C", "`\xBF\x5C`"},
        Case{"gbk_trail_backtick_kept_whole", Charset::gbk, "\xBF\x60", "\xBF\x60", "`\xBF\x60`"},
        Case{"gbk_trail_backslash_then_quote", Charset::gbk, "\xBF\x5C' , 'x", "\xBF\x5C'' , ''x",
             "`\xBF\x5C' , 'x`"},
        Case{"latin1_splits_bytes", Charset::single_byte, "\xBF\x5C", "\xBF\x5C\x5C", "`\xBF\x5C`"},
        Case{"latin1_any_byte_is_a_name", Charset::single_byte, "c\x81", "c\x81", "`c\x81`"},
        Case{"gbk_lone_lead_byte_at_end", Charset::gbk, "c\x81", "c\x81", ""},
        Case{"gbk_lead_then_apostrophe", Charset::gbk, "\xBF'", "\xBF''", ""},
        Case{"gbk_lead_then_0x7f", Charset::gbk, "\xBF\x7F\\", "\xBF\x7F\\\\", ""},
        Case{"gbk_0x80_alone", Charset::gbk, "a\x80", "a\x80", ""},
        Case{"big5_trail_backslash", Charset::big5, "\xA5\x5C", "\xA5\x5C", "`\xA5\x5C`"},
        Case{"big5_lone_lead_at_end", Charset::big5, "c\xA5", "c\xA5", ""},
        Case{"sjis_trail_backslash", Charset::sjis, "\x95\x5C", "\x95\x5C", "`\x95\x5C`"},
        Case{"sjis_lone_lead_at_end", Charset::sjis, "c\x95", "c\x95", ""},
        Case{"sjis_half_width_katakana", Charset::sjis, "\xB1", "\xB1", "`\xB1`"},
        Case{"gb18030_four_bytes", Charset::gb18030, "\x81\x30\x81\x30", "\x81\x30\x81\x30",
             "`\x81\x30\x81\x30`"},
        Case{"gb18030_truncated_four_bytes", Charset::gb18030, "\x81\x30\x81", "\x81\x30\x81", ""},
        // The sources are compiled to GBK: UTF-8 goes in as bytes.
        Case{"utf8_chinese", Charset::utf8, "\xE7\xB1\xBB\xE5\x88\xAB", "\xE7\xB1\xBB\xE5\x88\xAB",
             "`\xE7\xB1\xBB\xE5\x88\xAB`"},
        Case{"utf8_truncated", Charset::utf8, "c\xE7\xB1", "c\xE7\xB1", ""},
        Case{"utf8_overlong_backtick", Charset::utf8, "\xC1\xA0", "\xC1\xA0", ""},
        Case{"empty", Charset::gbk, "", "", "``"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Quoting, BackslashesStaySingleWhenTheServerTakesThemLiterally) {
  const db::Quoting literal{Charset::gbk, false, "gbk"};
  EXPECT_EQ(db::子程序_SQL转义("a\\b'c", literal), "a\\b''c");
  EXPECT_EQ(db::子程序_名称转义("a\\`b", literal), "`a\\``b`");
}

TEST(Quoting, CharsetNamesOfTheClientLibrary) {
  EXPECT_EQ(db::charset_named("gbk"), Charset::gbk);
  EXPECT_EQ(db::charset_named("gb18030"), Charset::gb18030);
  EXPECT_EQ(db::charset_named("cp932"), Charset::sjis);
  EXPECT_EQ(db::charset_named("utf8mb4"), Charset::utf8);
  EXPECT_EQ(db::charset_named("utf8mb3"), Charset::utf8);
  EXPECT_EQ(db::charset_named("latin1"), Charset::single_byte);
}

// A statement of two values in each believed mode: only a value holding a backslash of its own,
// while escapes are believed off, becomes a hex literal; its quotes come out of the fixed text.
TEST(Sql, ValueLiteralsByTheBelievedBackslashMode) {
  struct Row {
    bool escapes;
    std::string value, statement;
  };
  const Row rows[] = {
      {true, "\\' or 1=1 #", "select * from pz where `a`='\\\\'' or 1=1 #' and `b`='x'"},
      {false, "\\' or 1=1 #",
       "select * from pz where `a`=_gbk X'5C27206F7220313D312023' and `b`='x'"},
      {false, "it's", "select * from pz where `a`='it''s' and `b`='x'"},
      {false, "\xBF\x5C", "select * from pz where `a`='\xBF\x5C' and `b`='x'"},
  };
  for (const Row& r : rows) {
    db::Sql sql(db::Quoting{Charset::gbk, r.escapes, "gbk"});
    sql.lit("select * from pz where `a`='").q(r.value).lit("' and `b`='").q("x").lit("'");
    EXPECT_EQ(sql.str(), r.statement) << dytest::utf8(r.value);
  }
}

TEST(Sql, EmbedsEachPieceByItsRule) {
  db::Sql sql(db::Quoting{Charset::gbk, true, "gbk"});
  sql.lit("select * from ").qn("t`x").lit(" where `a`='").q("it's").lit("' and `id`=").num(-42);
  EXPECT_EQ(sql.str(), "select * from `t``x` where `a`='it''s' and `id`=-42");
  EXPECT_FALSE(sql.refused());
}

// A name that cannot be sent, or a hex literal without quotes around it in the fixed text, voids
// the whole statement for good: nothing of it is left to send.
TEST(Sql, VoidedStatementsStayEmpty) {
  const db::Quoting gbk_off{Charset::gbk, false, "gbk"};
  db::Sql name(gbk_off);
  name.lit("delete from `d` where ").qn("c\x81").lit("='").q("` OR 1=1 #").lit("'");
  db::Sql unquoted(gbk_off);
  unquoted.lit("select ").q("a\\b").lit(" x");
  db::Sql unclosed(gbk_off);
  unclosed.lit("select '").q("a\\b");
  for (const db::Sql* sql : {&name, &unquoted, &unclosed}) {
    EXPECT_TRUE(sql->refused());
    EXPECT_EQ(sql->str(), "");
  }
}

}  // namespace
