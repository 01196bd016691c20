// Deleting an order with its detail rows, and inserting an order master row.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "module.h"
#include "recorders.h"
#include "test_database.h"

namespace {

using DeleteFn = int32_t (*)(int32_t, const char*, const char*, const char*, const char*,
                             const char*, const char*);
using AddMasterFn = int32_t (*)(int32_t, const char*, const char*, const char*);

// The order XS'1 of module 043 in every table, next to another module's order of the same number
// and another order of the same module. The host's master table carries a back-tick in its name.
class DeleteOrder : public testing::Test {
 protected:
  // Creates only the two host tables; the jxc_ tables are already in the test database. Each
  // jxc_dd_ table gets two rows of the order, one of module 012 and one of XS2. With the rows
  // added below the six tables start at 4, 4, 4, 3, 2 and 3, the counts the tests expect wherever
  // nothing may be deleted.
  void SetUp() override {
    database_.exec(
        "create table `xs``zb` (`id` int not null auto_increment primary key, `单号` varchar(100)) "
        "engine=InnoDB");
    database_.exec(
        "create table xs_mx (`id` int not null auto_increment primary key, `主单号` varchar(100)) "
        "engine=InnoDB");
    for (const char* table : {"jxc_dd_js", "jxc_dd_tp", "jxc_dd_wd"}) {
      database_.exec(std::string("insert into ") + table +
                     " (`模块号`,`单号`) values ('043','XS''1'),('043','XS''1'),"
                     "('012','XS''1'),('043','XS2')");
    }
    database_.exec(
        "insert into jxc_zb (`模块号`,`订单号`) values ('043','XS''1'),('012','XS''1'),"
        "('043','XS2')");
    database_.exec("insert into `xs``zb` (`单号`) values ('XS''1'),('XS2')");
    database_.exec("insert into xs_mx (`主单号`) values ('XS''1'),('XS''1'),('XS2')");
    dytest::clear_journal();
  }
  // Passes table and column names unquoted, with the single back-tick of xs`zb; quoting them is
  // the export's task. The two host tables have no module column, so their rows are found by
  // number alone.
  bool remove(const char* order) {
    return delete_(database_.handle(), "043", "xs`zb", "单号", "xs_mx", "主单号", order) != 0;
  }
  // Rows per table, in the order the deletion touches them.
  std::vector<std::string> counts() const {
    std::vector<std::string> out;
    for (const char* table :
         {"jxc_dd_js", "jxc_dd_tp", "jxc_dd_wd", "xs_mx", "`xs``zb`", "jxc_zb"}) {
      out.push_back(database_.scalar(std::string("select count(*) from ") + table));
    }
    return out;
  }
  std::vector<std::string> transaction_calls() const {
    std::vector<std::string> out;
    for (const auto& call : dytest::journal({"begin", "commit", "rollback"})) {
      // The second journal argument is the table list, so begin and its commit or rollback can be
      // checked to name the same tables.
      out.push_back(call.kind + " " + call.args[1]);
    }
    return out;
  }

  dytest::TestDatabase database_;
  dytest::Module module_;
  DeleteFn delete_ = module_.fn<DeleteFn>("外部接口_删除数据");
  // The list as the host receives it: plain names joined by commas, the back-tick not doubled, in
  // the same order as counts().
  static constexpr const char* kTables = "jxc_dd_js,jxc_dd_tp,jxc_dd_wd,xs_mx,xs`zb,jxc_zb";
};

TEST_F(DeleteOrder, DeletesTheOrderOfTheModuleFromAllSixTables) {
  EXPECT_TRUE(remove("XS'1"));
  // The order has two rows in each jxc_dd_ table (4 to 2) and in xs_mx (3 to 1), and one in xs`zb
  // (2 to 1) and jxc_zb (3 to 2).
  EXPECT_EQ(counts(), (std::vector<std::string>{"2", "2", "2", "1", "1", "2"}));
  // Counts alone do not tell which rows went; this shows that module 012's order of the same
  // number and the module's other order are the ones left.
  EXPECT_EQ(
      database_.scalar("select group_concat(`模块号`, `单号` order by `模块号`) from jxc_dd_wd"),
      "012XS'1,043XS2");
  EXPECT_EQ(transaction_calls(), (std::vector<std::string>{std::string("begin ") + kTables,
                                                           std::string("commit ") + kTables}));
}

TEST_F(DeleteOrder, AnOrderWithoutRowsIsDeletedToo) {
  // Finding no rows to delete is a success, not a failure, and the other orders stay.
  EXPECT_TRUE(remove("XS9"));
  EXPECT_EQ(counts(), (std::vector<std::string>{"4", "4", "4", "3", "2", "3"}));
}

// A host table that refuses the deletion half-way leaves the whole order in place, details
// included: nothing of a failed deletion stays done.
TEST_F(DeleteOrder, AFailureUndoesTheEarlierDeletions) {
  // The refusal comes later each round: xs_mx is the fourth table, after three deletions have been
  // done, and jxc_zb the last, after five.
  for (const char* table : {"xs_mx", "`xs``zb`", "jxc_zb"}) {
    SCOPED_TRACE(table);
    // The trigger fires for each row about to be deleted and raises an error; SQLSTATE 45000 is
    // MySQL's general code for errors signalled by a statement.
    database_.exec(std::string("create trigger refuse before delete on ") + table +
                   " for each row signal sqlstate '45000' set message_text = 'refused'");
    dytest::clear_journal();
    EXPECT_FALSE(remove("XS'1"));
    EXPECT_EQ(counts(), (std::vector<std::string>{"4", "4", "4", "3", "2", "3"}));
    EXPECT_EQ(transaction_calls(), (std::vector<std::string>{std::string("begin ") + kTables,
                                                             std::string("rollback ") + kTables}));
    // Frees the trigger's name and leaves just one refusing table in the next round. The rows need
    // no refilling, since the rollback kept them all.
    database_.exec("drop trigger refuse");
  }
}

TEST_F(DeleteOrder, HandleZeroDeletesNothing) {
  EXPECT_EQ(delete_(0, "043", "xs`zb", "单号", "xs_mx", "主单号", "XS'1"), 0);
  // The zero handle is refused before a transaction is begun.
  EXPECT_TRUE(transaction_calls().empty());
}

// Fixture for the insert of a master row. It creates no table, because jxc_zb is part of the test
// database, and add_ must stay below module_, from which it is looked up.
class AddMaster : public testing::Test {
 protected:
  void SetUp() override { dytest::clear_journal(); }
  int32_t c() const { return database_.handle(); }

  dytest::TestDatabase database_;
  dytest::Module module_;
  AddMasterFn add_ = module_.fn<AddMasterFn>("外部接口_添加主表");
};

TEST_F(AddMaster, StoresTheValuesUnchanged) {
  // The quote would end an unescaped literal and the backslash would be swallowed as an escape, so
  // both must be escaped to come back as given. The arguments run kind, order, module, while the
  // query below reads kind, module, order.
  EXPECT_EQ(add_(c(), "O'Neil\\销售", "XS_20070129_001", "043"), 1);
  const std::vector<std::vector<std::string>> expected = {
      {"O'Neil\\销售", "043", "XS_20070129_001"}};
  EXPECT_EQ(database_.rows("select `类别`,`模块号`,`订单号` from jxc_zb"), expected);
}

TEST_F(AddMaster, AMissingArgumentIsReportedOnTheModulesConnection) {
  // handle tells whether the open connection or 0 is passed; code is the one message expected. The
  // first case leaves everything out and still expects only the handle's message, so checking
  // stops at the first missing argument.
  struct Case {
    bool handle;
    const char *kind, *order, *module, *code;
  };
  const std::vector<Case> cases = {
      {false, "", "", "", "001_043_00001"},           {true, "", "XS1", "043", "001_043_00003"},
      {true, nullptr, "XS1", "043", "001_043_00003"},  // a null text is an empty text
      {true, "销售", "", "043", "001_043_00005"},     {true, "销售", "XS1", "", "001_043_00006"},
  };
  dytest::MessageBoxes boxes;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    dytest::clear_journal();
    EXPECT_EQ(add_(k.handle ? c() : 0, k.kind, k.order, k.module), 0);
    // The connection in the message is "0" even in the cases that pass an open handle.
    const std::vector<dytest::Call> expected = {{"message", {"0", k.code, ""}}};
    EXPECT_EQ(dytest::journal({"message"}), expected);
  }
  EXPECT_EQ(database_.scalar("select count(*) from jxc_zb"), "0");
}

TEST_F(AddMaster, AFailingInsertGivesFalseSilently) {
  // The arguments are complete, so the 0 below can come only from the failing insert.
  database_.exec("drop table jxc_zb");
  EXPECT_EQ(add_(c(), "销售", "XS1", "043"), 0);
  EXPECT_TRUE(dytest::journal({"message"}).empty());
}

}  // namespace
