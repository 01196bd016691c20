// q and qn as pure functions of the text and the connection's character set.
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
  std::string ident;  // qn(in)
};

class Quoting : public testing::TestWithParam<Case> {};

TEST_P(Quoting, ValueAndName) {
  const Case& c = GetParam();
  EXPECT_EQ(db::子程序_SQL转义(c.in, {c.charset}), c.value) << dytest::utf8(c.in);
  EXPECT_EQ(db::子程序_名称转义(c.in, {c.charset}), c.ident) << dytest::utf8(c.in);
}

// "\xBF\x5C" and "\xBF\x60" are single GBK characters whose second byte is "\" or "`".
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
        Case{"gbk_lone_lead_byte_at_end", Charset::gbk, "a\xBF", "a\xBF", "`a\xBF`"},
        Case{"gbk_lead_then_apostrophe", Charset::gbk, "\xBF'", "\xBF''", "`\xBF'`"},
        Case{"gbk_lead_then_0x7f_stays_single", Charset::gbk, "\xBF\x7F\\", "\xBF\x7F\\\\",
             "`\xBF\x7F\\`"},
        Case{"big5_trail_backslash", Charset::big5, "\xA5\x5C", "\xA5\x5C", "`\xA5\x5C`"},
        Case{"sjis_trail_backslash", Charset::sjis, "\x95\x5C", "\x95\x5C", "`\x95\x5C`"},
        Case{"empty", Charset::gbk, "", "", "``"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Quoting, BackslashesStaySingleWhenTheServerTakesThemLiterally) {
  const db::Quoting literal{Charset::gbk, false};
  EXPECT_EQ(db::子程序_SQL转义("a\\b'c", literal), "a\\b''c");
  EXPECT_EQ(db::子程序_名称转义("a\\`b", literal), "`a\\``b`");
}

TEST(Quoting, CharsetNamesOfTheClientLibrary) {
  EXPECT_EQ(db::charset_named("gbk"), Charset::gbk);
  EXPECT_EQ(db::charset_named("gb18030"), Charset::gb18030);
  EXPECT_EQ(db::charset_named("cp932"), Charset::sjis);
  EXPECT_EQ(db::charset_named("utf8mb4"), Charset::single_byte);
  EXPECT_EQ(db::charset_named("latin1"), Charset::single_byte);
}

TEST(Sql, EmbedsEachPieceByItsRule) {
  db::Sql sql(db::Quoting{Charset::gbk});
  sql.lit("select * from ").qn("t`x").lit(" where `a`='").q("it's").lit("' and `id`=").num(-42);
  EXPECT_EQ(sql.str(), "select * from `t``x` where `a`='it''s' and `id`=-42");
}

}  // namespace
