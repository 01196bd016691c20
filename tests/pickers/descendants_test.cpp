// The category numbers below a node: level by level, alternating between the classification's
// own children and children of any classification, and finite on a cycle in 上级编号.
#include "pickers/descendants.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>  // not <chrono>: its "µs" has no GBK form
#include <string>
#include <vector>

#include "pickers/picker_session.h"
#include "test_database.h"

namespace {

class Descendants : public testing::Test {
 protected:
  void SetUp() override {
    session_.全局_Mysql句柄 = database_.handle();
    session_.全局_员工编号 = "E001";
    session_.全局_分类项 = "部门";
  }

  void categories(const std::string& values) {
    database_.exec(
        "insert into personmanage_sort (`类别编号`,`上级编号`,`分类项`,`类别名称`) values " +
        values);
  }

  // Collects below N within a time limit: a collection that does not end fails the test.
  std::vector<std::string> collect(const std::string& N) {
    auto done =
        std::async(std::launch::async, [this, N] { pickers::子程序_收集下级编号(N, session_); });
    if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
      ADD_FAILURE() << "collecting below " << N << " does not end";
      std::quick_exit(1);  // the runaway collection cannot be joined
    }
    return session_.全局_下级编号列表;
  }

  dytest::TestDatabase database_;
  pickers::选择会话 session_;
};

TEST_F(Descendants, AlternateBetweenTheClassificationAndAnyClassification) {
  categories(
      "('a','0','部门','a'),('b','a','部门','b'),('c','a','部门','c'),"
      "('x','a','其它','x'),"                       // a child in another classification: not listed
      "('','b','部门','空'),"                       // a row without a number: skipped
      "('d','b','部门','d'),('e','c','其它','e'),"  // grandchildren of any classification
      "('f','d','部门','f'),('g','d','其它','g'),"  // great-grandchildren of the classification
      "('h','f','其它','h')");
  EXPECT_EQ(collect("a"), (std::vector<std::string>{"b", "c", "d", "e", "f", "h"}));
}

TEST_F(Descendants, ACycleInTheParentNumbersEndsTheCollection) {
  // b -> c -> b, and a row numbered like the start below b.
  categories(
      "('a','0','部门','a'),('b','a','部门','b'),('c','b','部门','c'),"
      "('b','c','部门','b again'),('a','b','其它','a again'),('d','c','部门','d')");
  EXPECT_EQ(collect("a"), (std::vector<std::string>{"b", "c", "d"}));
}

}  // namespace
