// 外部接口_取配置 as a host calls it: the module's row wins, "*" holds for every other module.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "module.h"
#include "recorders.h"
#include "test_database.h"

namespace {

using LookupFn = const char* (*)(int32_t, const char*, const char*);

class ConfigLookup : public testing::Test {
 protected:
  void SetUp() override {
    database_.exec(
        "insert into pz (`配置项`,`内容`,`模块号`) values "
        "('打印机','本模块','043'), ('打印机','公共','*'),"
        "('只本模块','本模块','043'),"
        "('空内容','','043'), ('空内容','公共','*'),"
        "('空模块号','空号',''), ('空模块号','公共','*'),"
        // CHAR(92) is a backslash whatever the server's backslash mode.
        "(concat('O''Brien',char(92)),'引号','043'), ('O''Brien','近似','043')");
    dytest::clear_journal();
  }
  std::string lookup(int32_t handle, const char* item, const char* module) {
    return look_up_(handle, item, module);
  }
  int32_t c() const { return database_.handle(); }

  dytest::TestDatabase database_;
  dytest::Module module_;
  LookupFn look_up_ = module_.fn<LookupFn>("外部接口_取配置");
};

TEST_F(ConfigLookup, FindsTheModuleRowElseTheCommonRow) {
  struct Case {
    const char *item, *module, *expected;
  };
  const std::vector<Case> cases = {
      {"打印机", "043", "本模块"},
      {"打印机", "012", "公共"},
      {"只本模块", "012", ""},
      {"空内容", "043", ""},  // an empty content of the module's row still wins over "*"
      {"空模块号", "", "空号"},
      {"打印机", "", "公共"},
      {"O'Brien\\", "043", "引号"},  // matched literally, not as O'Brien
      {"没有", "043", ""},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(lookup(c(), k.item, k.module), k.expected)
        << dytest::utf8(k.item) << " / " << k.module;
  }
  EXPECT_TRUE(dytest::journal({"message", "log"}).empty());
}

// The row the two lookups it replaces chose (the module's, else "*"), sent raw.
std::string two_lookups(const dytest::TestDatabase& db, const std::string& item,
                        const std::string& module) {
  for (const std::string& m : {module, std::string("*")}) {
    const auto rows =
        db.rows("select `内容` from pz where `配置项`='" + item + "' and `模块号`='" + m + "'");
    if (!rows.empty()) return rows[0][0];
  }
  return "";
}

long questions(const dytest::TestDatabase& db) {
  return std::stol(db.rows("show session status like 'Questions'")[0][1]);
}

TEST_F(ConfigLookup, OneStatementChoosesTheRowTheModuleAndTheCommonLookupChose) {
  // Rows that compare equal in the column's collation (case, trailing blanks) and duplicates of
  // one name and module, inserted against their id order.
  database_.exec(
      "insert into pz (`id`,`配置项`,`内容`,`模块号`) values "
      "(90,'重复','后插先号','043'), (80,'重复','先插后号','043 '), (95,'重复','公共','*'),"
      "(70,'大小写','小写','abc'), (60,'大小写','大写','ABC'),"
      "(50,'只公共','公共二','*'), (40,'只公共','公共一','*'),"
      "(30,'Case ','带空格','043')");
  struct Case {
    const char *item, *module;
  };
  const std::vector<Case> cases = {{"重复", "043"},   {"重复", "043  "}, {"重复", "012"},
                                   {"大小写", "aBc"}, {"只公共", "043"}, {"只公共", "*"},
                                   {"case", "043"},   {"打印机", "043"}, {"打印机", "*"}};
  for (const Case& k : cases) {
    const std::string expected = two_lookups(database_, k.item, k.module);
    const long before = questions(database_);
    EXPECT_EQ(lookup(c(), k.item, k.module), expected) << dytest::utf8(k.item) << " / " << k.module;
    EXPECT_EQ(questions(database_) - before - 1, 1) << dytest::utf8(k.item);
  }
}

TEST_F(ConfigLookup, ArgumentErrorsAreReportedByCode) {
  dytest::MessageBoxes boxes;
  EXPECT_EQ(lookup(0, "打印机", "043"), "");
  // A missing name is reported on the module's own connection (none yet), not the caller's.
  EXPECT_EQ(lookup(c(), "", "043"), "");
  const std::vector<dytest::Call> expected = {{"message", {"0", "001_002_00001", ""}},
                                              {"message", {"0", "001_043_00008", ""}}};
  EXPECT_EQ(dytest::journal({"message"}), expected);
}

TEST_F(ConfigLookup, ANullNameIsAnEmptyName) {
  dytest::MessageBoxes boxes;
  EXPECT_EQ(look_up_(c(), nullptr, "043"), std::string());
  const std::vector<dytest::Call> expected = {{"message", {"0", "001_043_00008", ""}}};
  EXPECT_EQ(dytest::journal({"message"}), expected);
}

TEST_F(ConfigLookup, AFailingStatementGivesAnEmptyTextSilently) {
  database_.exec("drop table pz");
  EXPECT_EQ(lookup(c(), "打印机", "043"), "");
  EXPECT_TRUE(dytest::journal({"message"}).empty());
}

}  // namespace
