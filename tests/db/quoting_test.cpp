// q and qn as pure functions of the text and the connection's character set, and the statement
// builder around them.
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
  std::string value;  // the literal of in
  std::string ident;  // qn(in); "" when the name must not be sent
};

class Quoting : public testing::TestWithParam<Case> {};

TEST_P(Quoting, ValueAndName) {
  const Case& c = GetParam();
  const db::Quoting quoting{c.charset};
  EXPECT_EQ(db::value_literal(c.in, quoting), c.value) << dytest::utf8(c.in);
  EXPECT_EQ(db::子程序_名称转义(c.in, quoting), c.ident) << dytest::utf8(c.in);
}

// "\xBF\x5C" and "\xBF\x60" are single GBK characters whose second byte is "\" or "`". A lead
// byte without its second byte would take the closing back-tick as one, so such a name is
// refused; as a value it is harmless ("'" is no second byte) and keeps today's bytes. A value
// with a backslash of its own becomes concat() of quoted pieces and left() of the backslashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Quoting,
    testing::Values(
        Case{"plain", Charset::gbk, "abc类别", "'abc类别'", "`abc类别`"},
        Case{"apostrophe", Charset::gbk, "it's", "'it''s'", "`it's`"},
        Case{"apostrophe_and_backslash", Charset::single_byte, "a'b\\c",
             "concat('a''b',left('\\\\',1),'c')", "`a'b\\c`"},
        Case{"backslash_then_apostrophe", Charset::single_byte, "\\'",
             "concat(left('\\\\',1),'''')", "`\\'`"},
        Case{"backslash_run_alone", Charset::single_byte, "\\\\\\",
             "concat(left('\\\\\\\\\\\\',3))", "`\\\\\\`"},
        Case{"backslash_runs_between", Charset::gbk, "\\a\\\\b\\",
             "concat(left('\\\\',1),'a',left('\\\\\\\\',2),'b',left('\\\\',1))", "`\\a\\\\b\\`"},
        Case{"backtick_in_name", Charset::single_byte, "a`b", "'a`b'", "`a``b`"},
        Case{"gbk_trail_backslash_kept_whole", Charset::gbk, "\xBF\x5C", "'\xBF\x5C'",
             "`\xBF\x5C`"},
        Case{"gbk_trail_backslash_then_lone_one", Charset::gbk, "\xBF\x5C\\",
             "concat('\xBF\x5C',left('\\\\',1))", "`\xBF\x5C\\`"},
        Case{"gbk_trail_backtick_kept_whole", Charset::gbk, "\xBF\x60", "'\xBF\x60'", "`\xBF\x60`"},
        Case{"gbk_trail_backslash_then_quote", Charset::gbk, "\xBF\x5C' , 'x", "'\xBF\x5C'' , ''x'",
             "`\xBF\x5C' , 'x`"},
        Case{"latin1_splits_bytes", Charset::single_byte, "\xBF\x5C",
             "concat('\xBF',left('\\\\',1))", "`\xBF\x5C`"},
        Case{"latin1_any_byte_is_a_name", Charset::single_byte, "c\x81", "'c\x81'", "`c\x81`"},
        Case{"gbk_lone_lead_byte_at_end", Charset::gbk, "c\x81", "'c\x81'", ""},
        Case{"gbk_lead_then_apostrophe", Charset::gbk, "\xBF'", "'\xBF'''", ""},
        Case{"gbk_lead_then_0x7f", Charset::gbk, "\xBF\x7F\\", "concat('\xBF\x7F',left('\\\\',1))",
             ""},
        Case{"gbk_0x80_then_backslash", Charset::gbk, "a\x80\\", "concat('a\x80',left('\\\\',1))",
             ""},
        Case{"big5_trail_backslash", Charset::big5, "\xA5\x5C", "'\xA5\x5C'", "`\xA5\x5C`"},
        Case{"big5_lone_lead_at_end", Charset::big5, "c\xA5", "'c\xA5'", ""},
        Case{"sjis_trail_backslash", Charset::sjis, "\x95\x5C", "'\x95\x5C'", "`\x95\x5C`"},
        Case{"sjis_lone_lead_at_end", Charset::sjis, "c\x95", "'c\x95'", ""},
        Case{"sjis_half_width_katakana", Charset::sjis, "\xB1", "'\xB1'", "`\xB1`"},
        Case{"gb18030_four_bytes", Charset::gb18030, "\x81\x30\x81\x30", "'\x81\x30\x81\x30'",
             "`\x81\x30\x81\x30`"},
        Case{"gb18030_truncated_four_bytes", Charset::gb18030, "\x81\x30\x81", "'\x81\x30\x81'",
             ""},
        // The sources are compiled to GBK: UTF-8 goes in as bytes.
        Case{"utf8_chinese", Charset::utf8, "\xE7\xB1\xBB\xE5\x88\xAB",
             "'\xE7\xB1\xBB\xE5\x88\xAB'", "`\xE7\xB1\xBB\xE5\x88\xAB`"},
        Case{"utf8_truncated", Charset::utf8, "c\xE7\xB1", "'c\xE7\xB1'", ""},
        Case{"utf8_overlong_backtick", Charset::utf8, "\xC1\xA0", "'\xC1\xA0'", ""},
        Case{"empty", Charset::gbk, "", "''", "``"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Quoting, CharsetNamesOfTheClientLibrary) {
  EXPECT_EQ(db::charset_named("gbk"), Charset::gbk);
  EXPECT_EQ(db::charset_named("gb18030"), Charset::gb18030);
  EXPECT_EQ(db::charset_named("cp932"), Charset::sjis);
  EXPECT_EQ(db::charset_named("utf8mb4"), Charset::utf8);
  EXPECT_EQ(db::charset_named("utf8mb3"), Charset::utf8);
  EXPECT_EQ(db::charset_named("latin1"), Charset::single_byte);
}

// A value holding a backslash of its own takes its quotes out of the fixed text; the others
// keep theirs.
TEST(Sql, ValueLiteralsInTheirQuotes) {
  struct Row {
    std::string value, statement;
  };
  const Row rows[] = {
      {"\\' or 1=1 #",
       "select * from pz where `a`=concat(left('\\\\',1),''' or 1=1 #') and `b`='x'"},
      {"it's", "select * from pz where `a`='it''s' and `b`='x'"},
      {"\xBF\x5C", "select * from pz where `a`='\xBF\x5C' and `b`='x'"},
  };
  for (const Row& r : rows) {
    db::Sql sql(db::Quoting{Charset::gbk});
    sql.lit("select * from pz where `a`='").q(r.value).lit("' and `b`='").q("x").lit("'");
    EXPECT_EQ(sql.str(), r.statement) << dytest::utf8(r.value);
  }
}

TEST(Sql, EmbedsEachPieceByItsRule) {
  db::Sql sql(db::Quoting{Charset::gbk});
  sql.lit("select * from ").qn("t`x").lit(" where `a`='").q("it's").lit("' and `id`=").num(-42);
  EXPECT_EQ(sql.str(), "select * from `t``x` where `a`='it''s' and `id`=-42");
  EXPECT_FALSE(sql.refused());
}

// A name that cannot be sent, or a concat() form without quotes around it in the fixed text,
// voids the whole statement for good: nothing of it is left to send.
TEST(Sql, VoidedStatementsStayEmpty) {
  const db::Quoting gbk{Charset::gbk};
  db::Sql name(gbk);
  name.lit("delete from `d` where ").qn("c\x81").lit("='").q("` OR 1=1 #").lit("'");
  db::Sql unquoted(gbk);
  unquoted.lit("select ").q("a\\b").lit(" x");
  db::Sql unclosed(gbk);
  unclosed.lit("select '").q("a\\b");
  for (const db::Sql* sql : {&name, &unquoted, &unclosed}) {
    EXPECT_TRUE(sql->refused());
    EXPECT_EQ(sql->str(), "");
  }
}

}  // namespace
