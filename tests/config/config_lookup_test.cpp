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
