// The write transaction: it stops at the first failed statement, and a connection lost under it
// (the client library reconnecting by itself) makes it a failure, never a success.
#include "db/write_transaction.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <winshim.h>

#include <string>

#include "test_database.h"

namespace {

class WriteTransaction : public testing::Test {
 protected:
  void SetUp() override {
    db_.exec("create table t (`v` varchar(10) primary key) engine=InnoDB");
    // Outside every transaction: a statement that reached the server leaves its row here.
    db_.exec("create table sent (`v` varchar(10)) engine=MyISAM");
  }

  std::string rows(const char* table) const {
    std::string all;
    for (const auto& row : db_.rows(std::string("select `v` from ") + table + " order by `v`")) {
      all += row[0] + ";";
    }
    return all;
  }

  // Ends the session from another connection and waits until the server has rolled it back.
  void kill(MYSQL* victim) const {
    MYSQL* killer = dytest::connect("gbk", db_.name());
    const std::string id = std::to_string(mysql_thread_id(victim));
    ASSERT_EQ(mysql_query(killer, ("kill connection " + id).c_str()), 0) << mysql_error(killer);
    const std::string left = "select count(*) from information_schema.processlist where `id`=" + id;
    for (int i = 0; i < 2000; ++i) {
      mysql_query(killer, left.c_str());
      MYSQL_RES* r = mysql_store_result(killer);
      const bool gone = r != nullptr && std::string(mysql_fetch_row(r)[0]) == "0";
      mysql_free_result(r);
      if (gone) break;
      usleep(5000);
    }
    mysql_close(killer);
  }

  dytest::TestDatabase db_;
};

TEST_F(WriteTransaction, CommitsWhenEveryStatementSucceeds) {
  db::WriteTransaction w(db_.handle(), "t");
  EXPECT_TRUE(w.execute("insert into t values ('a')"));
  EXPECT_TRUE(w.execute("insert into t values ('b')"));
  EXPECT_EQ(w.finish(), db::Ending::committed);
  EXPECT_EQ(rows("t"), "a;b;");
}

TEST_F(WriteTransaction, StopsAtTheFirstFailedStatementAndRollsBack) {
  db::WriteTransaction w(db_.handle(), "t", db::ErrorText::read);
  EXPECT_TRUE(w.execute("insert into t values ('a')"));
  EXPECT_FALSE(w.execute("insert into t values ('a')"));  // a duplicate key
  EXPECT_FALSE(w.execute("insert into sent values ('after')"));
  EXPECT_FALSE(w.query("select * from t").has_rows());
  EXPECT_FALSE(w.ok());
  EXPECT_NE(w.error_text().find("Duplicate"), std::string::npos) << w.error_text();
  EXPECT_EQ(w.finish(), db::Ending::undone);
  EXPECT_EQ(rows("t"), "");
  EXPECT_EQ(rows("sent"), "");
}

TEST_F(WriteTransaction, AbandonedRollsBackWhatRan) {
  {
    db::WriteTransaction w(db_.handle(), "t");
    ASSERT_TRUE(w.execute("insert into t values ('a')"));
    EXPECT_EQ(w.abandon(), db::Ending::undone);
  }
  {
    db::WriteTransaction w(db_.handle(), "t");
    ASSERT_TRUE(w.execute("insert into t values ('b')"));
  }  // neither finished nor abandoned
  EXPECT_EQ(rows("t"), "");
}

// The host's connection reconnects by itself, and its session is killed in the middle of the
// transaction: the server rolls the session's work back. Where the loss is met decides what the
// module can know; it never reports a success, and sends nothing in the transaction after it.
enum class MetBy {
  statement,  // the transaction's next statement fails on the lost connection
  host,       // a statement of the host's own meets the loss first; the client then sends the
              // transaction's next statement on a new session, in autocommit, where it stays
  commit,     // the commit goes out on the lost connection
};

struct LossCase {
  const char* name;
  MetBy met_by;
  db::Ending ending;
  const char* sent;  // what reached the table outside the transaction
};

class LostSession : public WriteTransaction, public testing::WithParamInterface<LossCase> {};

TEST_P(LostSession, IsNeverASuccess) {
  const LossCase& k = GetParam();
  MYSQL* host = dytest::connect("gbk", db_.name());
  const my_bool reconnect = 1;
  mysql_optionsv(host, MYSQL_OPT_RECONNECT, &reconnect);
  const int32_t handle = winshim_register_connection(host);
  {
    db::WriteTransaction w(handle, "t,sent");
    ASSERT_TRUE(w.execute("insert into t values ('a')"));
    kill(host);
    if (k.met_by == MetBy::host) {
      EXPECT_NE(mysql_query(host, "select 1"), 0);
    }
    if (k.met_by != MetBy::commit) {
      EXPECT_FALSE(w.execute("insert into sent values ('lost')"));
      EXPECT_FALSE(w.execute("insert into sent values ('after')"));
    }
    EXPECT_EQ(w.finish(), k.ending);
  }
  EXPECT_EQ(rows("t"), "");
  EXPECT_EQ(rows("sent"), k.sent);
  {
    db::WriteTransaction w(handle, "t");  // the new session works as any
    ASSERT_TRUE(w.execute("insert into t values ('b')"));
    EXPECT_EQ(w.finish(), db::Ending::committed);
  }
  EXPECT_EQ(rows("t"), "b;");
  winshim_unregister_connection(handle);
  mysql_close(host);
}

INSTANTIATE_TEST_SUITE_P(
    Reconnecting, LostSession,
    testing::Values(LossCase{"at_a_statement", MetBy::statement, db::Ending::undone, ""},
                    LossCase{"before_a_statement", MetBy::host, db::Ending::unknown, "lost;"},
                    LossCase{"at_the_commit", MetBy::commit, db::Ending::unknown, ""}),
    [](const testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

}  // namespace
