// 外部接口_生成编号: prefix, the server's date and the day's next serial.
#include <gtest/gtest.h>
#include <winshim.h>

#include <cstdint>
#include <string>
#include <vector>

#include "module.h"
#include "recorders.h"
#include "test_database.h"

namespace {

using GenerateFn = const char* (*)(int32_t, const char*, const char*, const char*);

// Stores numbers of the form prefix_date_serial in a table, asks the module's export for the next
// one and compares the whole text. store() plants the earlier numbers and generate() calls the
// export on the same connection. Because the serial depends on what the table already holds, a
// test that runs several cases empties the table between them.
class DocumentNumber : public testing::Test {
 protected:
  void SetUp() override {
    database_.exec(
        "create table `单据` (`id` int auto_increment primary key, `单号` varchar(100),"
        " key (`单号`)) engine=InnoDB");
    // Both dates come from the database server, whose date goes into the number, so a test machine
    // with another clock or time zone still expects the right day.
    today_ = database_.scalar("select date_format(now(), '%Y%m%d')");
    yesterday_ = database_.scalar("select date_format(now() - interval 1 day, '%Y%m%d')");
    dytest::clear_journal();
  }
  void store(const std::string& number) {
    database_.exec("insert into `单据` (`单号`) values ('" + number + "')");
  }
  // Copies the returned C string into a std::string at once, so results compare by content and do
  // not depend on the module's buffer after later calls.
  std::string generate(const char* table, const char* column, const char* prefix) {
    return generate_(database_.handle(), table, column, prefix);
  }

  dytest::TestDatabase database_;
  dytest::Module module_;
  // Members are initialised in declaration order, so module_ has to stand above this line for the
  // lookup to find a loaded library.
  GenerateFn generate_ = module_.fn<GenerateFn>("外部接口_生成编号");
  std::string today_, yesterday_;
};

TEST_F(DocumentNumber, TheNextSerialOfTheDay) {
  struct Case {
    std::vector<std::string> today, yesterday;  // stored serials of prefix XS
    std::string expected;
  };
  // Serials are padded to three digits but not cut to them: 9 + 1 gives "010", while 999 + 1 grows
  // to "1000". Compared as text "999" would beat "1000" and "1000" would be handed out a second
  // time.
  const std::vector<Case> cases = {
      {{}, {}, "001"},
      {{"001", "009"}, {}, "010"},
      {{"999"}, {}, "1000"},
      {{"1000", "999"}, {}, "1001"},  // the largest number, not the largest text
      {{}, {"005", "777"}, "001"},
      {{"003"}, {"777"}, "004"},
      {{"abc"}, {}, "001"},  // a last part that is not a number counts as 0
      {{"abc", "004"}, {}, "005"},
  };
  for (const Case& k : cases) {
    database_.exec("delete from `单据`");
    for (const auto& s : k.today) store("XS_" + today_ + "_" + s);
    for (const auto& s : k.yesterday) store("XS_" + yesterday_ + "_" + s);
    EXPECT_EQ(generate("单据", "单号", "XS"), "XS_" + today_ + "_" + k.expected)
        << testing::PrintToString(k.today) << " " << testing::PrintToString(k.yesterday);
  }
}

TEST_F(DocumentNumber, BothQueriesAreLoggedInOrder) {
  store("XS_" + today_ + "_004");
  ASSERT_EQ(generate("单据", "单号", "XS"), "XS_" + today_ + "_005");
  const std::string pattern = "'XS_" + today_ + "_%'";
  const std::string h = std::to_string(database_.handle());
  const std::vector<dytest::Call> expected = {
      {"log",
       {h, "", "043", "00007",
        "单据|select * from `单据` where `单号` like " + pattern + " limit 1"}},
      {"log",
       {h, "", "043", "00007",
        "单据|select max(cast(substring_index(`单号`,'_',-1) as signed)) as '最大值' from `单据` "
        "where `单号` like " +
            pattern}},
  };
  EXPECT_EQ(dytest::journal({"log"}), expected);
}

// Whether the day has numbers is one row's question: the server sends one row, not the day's
// thousands, and the maximum is its own one-row answer.
TEST_F(DocumentNumber, TheDaysRowsAreNotReadToTellThatThereAreSome) {
  database_.exec("insert into `单据` (`单号`) select concat('XS_" + today_ +
                 "_', lpad(seq, 4, '0')) from seq_1_to_3000");
  const auto status = [this](const char* name) {
    return std::stol(database_.rows(std::string("show session status like '") + name + "'")[0][1]);
  };
  EXPECT_EQ(generate("单据", "单号", "XS"), "XS_" + today_ + "_3001");  // the session is known
  const long statements = status("Questions"), rows = status("Rows_sent");
  EXPECT_EQ(generate("单据", "单号", "XS"), "XS_" + today_ + "_3001");
  // The module's three statements (the time, the test, the maximum) and two status reads; the
  // status reads' own rows are not counted as sent.
  EXPECT_EQ(status("Questions") - statements, 5);
  EXPECT_EQ(status("Rows_sent") - rows, 3);
}

TEST_F(DocumentNumber, QuotesTheNamesAndThePrefix) {
  // Inside a quoted name a doubled back-tick stands for one, so the table is really called we`ird.
  // The test passes the plain names and the plain prefix; the doubling has to happen in the
  // module.
  database_.exec("create table `we``ird` (`n``o` varchar(100) primary key) engine=InnoDB");
  database_.exec("insert into `we``ird` values ('O''K_" + today_ + "_041')");
  EXPECT_EQ(generate("we`ird", "n`o", "O'K"), "O'K_" + today_ + "_042");
}

// "\" and "%" of a prefix match only themselves, in both backslash modes of the session; the
// numbers of the two prefixes share the table, and "A%" must not count those of "A\B".
TEST_F(DocumentNumber, PrefixesWithBackslashOrPercentCountTheirOwnNumbers) {
  // Under NO_BACKSLASH_ESCAPES a backslash in a string literal is an ordinary character, otherwise
  // it starts an escape, so one fixed way of escaping the prefix cannot serve both rounds.
  for (const bool no_backslash_escapes : {false, true}) {
    database_.exec(no_backslash_escapes
                       ? "set session sql_mode=concat(@@sql_mode,',NO_BACKSLASH_ESCAPES')"
                       : "set session sql_mode=replace(@@sql_mode,'NO_BACKSLASH_ESCAPES','')");
    database_.exec("delete from `单据`");
    for (const char* serial : {"001", "002", "003"}) {
      // In each round "A\B" stores its number first. If "%" acted as a wildcard, "A%" would then
      // find A\B's 001 and answer 002 where 001 is expected.
      for (const std::string prefix : {"A\\B", "A%"}) {
        const std::string number = generate("单据", "单号", prefix.c_str());
        EXPECT_EQ(number, prefix + "_" + today_ + "_" + serial) << no_backslash_escapes;
        std::string hex;
        // Writes each byte as two hex digits, "A" (0x41) as "41", so that the insert below needs
        // no escaping and works in both modes. The unsigned type keeps bytes above 0x7F from
        // giving a negative index.
        for (unsigned char c : number)
          hex += "0123456789ABCDEF"[c >> 4], hex += "0123456789ABCDEF"[c & 15];
        database_.exec("insert into `单据` (`单号`) values (unhex('" + hex + "'))");
      }
    }
  }
}

TEST_F(DocumentNumber, AFailingQueryGivesAnEmptyText) {
  dytest::MessageBoxes boxes;
  // The table does not exist, so the query fails; the caller gets an empty text and no box
  // appears.
  EXPECT_EQ(generate("没有这张表", "单号", "XS"), "");
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(DocumentNumber, HandleZeroIsRefusedInTheModulesOwnBox) {
  dytest::MessageBoxes boxes;
  // Calls the pointer directly, since generate() passes the open handle. The refusal comes before
  // any statement is logged.
  EXPECT_EQ(generate_(0, "单据", "单号", "XS"), std::string());
  const std::vector<dytest::Box> expected = {{"句柄不能为0", "错误信息", MB_ICONERROR}};
  EXPECT_EQ(boxes.shown(), expected);
  EXPECT_TRUE(dytest::journal({"log"}).empty());
}

}  // namespace
