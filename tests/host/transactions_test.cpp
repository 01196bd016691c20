// The reference base-services library's transactions nest on one connection: an inner rollback
// undoes only the inner work, an outer rollback undoes all.
#include <gtest/gtest.h>

#include "db/query.h"
#include "db/statement_log.h"
#include "host/brisem.h"
#include "recorders.h"
#include "test_database.h"

namespace {

class NestingTransactions : public testing::Test {
 protected:
  void SetUp() override {
    database_.exec("create table w (v int primary key) engine=InnoDB");
    dytest::clear_journal();  // only this case's calls
  }
  void insert(int v) {
    ASSERT_TRUE(db::execute(c(), "insert into w values (" + std::to_string(v) + ")"));
  }
  std::string values() const {
    return database_.scalar("select coalesce(group_concat(v order by v), '') from w");
  }
  int32_t c() const { return database_.handle(); }
  dytest::TestDatabase database_{"gbk", false};
};

TEST_F(NestingTransactions, InnerRollbackUndoesOnlyTheInnerWork) {
  host::外部接口_开始事务(c(), "w");
  insert(1);
  host::外部接口_开始事务(c(), "w");
  insert(2);
  host::外部接口_回滚事务(c(), "w");
  // The outer transaction must still be open after the inner rollback: row 3 joins row 1, and the
  // one commit below keeps both.
  insert(3);
  host::外部接口_保存事务(c(), "w");
  EXPECT_EQ(values(), "1,3");
}

TEST_F(NestingTransactions, OuterRollbackUndoesEverythingCommittedInside) {
  {
    // The block matters: inner is destroyed first and is already committed, then outer's
    // destructor rolls back, all before values() is read.
    db::HostTransaction outer(c(), "w");
    insert(1);
    db::HostTransaction inner(c(), "w");
    insert(2);
    EXPECT_TRUE(inner.commit());
  }  // the outer one was never committed
  EXPECT_EQ(values(), "");
  const std::vector<std::string> kinds = {"begin", "commit", "rollback"};
  std::vector<std::string> seen;
  for (const auto& call : dytest::journal(kinds)) seen.push_back(call.kind + ":" + call.args[2]);
  // The number is the count of transactions open when the call arrives: 0 and 1 for the two
  // begins, 2 for the inner commit, 1 for the outer rollback. The committed inner object adds no
  // rollback of its own.
  EXPECT_EQ(seen, (std::vector<std::string>{"begin:0", "begin:1", "commit:2", "rollback:1"}));
}

TEST_F(NestingTransactions, CommittedWorkStaysAndAStrayCommitDoesNothing) {
  host::外部接口_保存事务(c(), "w");  // nothing open: ignored
  host::外部接口_开始事务(c(), "w");
  insert(5);
  host::外部接口_保存事务(c(), "w");
  // Nothing is open any more, so this must not take back row 5.
  host::外部接口_回滚事务(c(), "w");
  EXPECT_EQ(values(), "5");
}

}  // namespace
