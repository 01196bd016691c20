// Names and values built to break out of their quotes, against the real server: a name ending in
// a lone lead byte, and values holding "\'" while the client library's idea of the backslash
// mode is stale (a procedure that changed sql_mode, a reconnect into a fresh session).
#include <gtest/gtest.h>
#include <mysql.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "killer.h"
#include "module.h"
#include "recorders.h"
#include "test_database.h"

namespace {

using DeleteFn = int32_t (*)(int32_t, const char*, const char*, const char*, const char*,
                             const char*, const char*);
using ConfigFn = const char* (*)(int32_t, const char*, const char*);

constexpr const char* kAttack = "\\' or 1=1 #";

bool flag_says_no_backslash_escapes(MYSQL* mysql) {
  unsigned int status = 0;
  mariadb_get_info(mysql, MARIADB_CONNECTION_SERVER_STATUS, &status);
  return (status & SERVER_STATUS_NO_BACKSLASH_ESCAPES) != 0;
}

// Order rows of modules 043 and 012 in every order table, none of them numbered like the attack.
void add_orders(const dytest::TestDatabase& db) {
  for (const char* table : {"jxc_dd_js", "jxc_dd_tp", "jxc_dd_wd"}) {
    db.exec(std::string("insert into ") + table +
            " (`模块号`,`单号`) values ('043','XS1'),('012','XS2')");
  }
  db.exec("insert into jxc_zb (`模块号`,`订单号`) values ('043','XS1'),('012','XS2')");
}

std::vector<std::string> order_counts(const dytest::TestDatabase& db) {
  std::vector<std::string> out;
  for (const char* table : {"jxc_dd_js", "jxc_dd_tp", "jxc_dd_wd", "jxc_zb"}) {
    out.push_back(db.scalar(std::string("select count(*) from ") + table));
  }
  return out;
}

// The detail table has a column the server names from `c\x81`='`: the name the statement
// becomes when the lead byte takes the closing back-tick (the other multi-byte sets are in
// tests/db).
TEST(NameWithLoneLeadByte, IsNeverSentAndDeletesNothing) {
  dytest::TestDatabase db;
  db.exec("create table detail (`c\x81`='` varchar(20), `单号` varchar(20))");
  db.exec("insert into detail values ('a','XS1'),('b','XS2')");
  add_orders(db);
  dytest::Module module;
  EXPECT_EQ(module.fn<DeleteFn>("外部接口_删除数据")(db.handle(), "012", "jxc_zb", "订单号",
                                                     "detail", "c\x81", "` OR 1=1 #"),
            0);
  EXPECT_EQ(db.scalar("select count(*) from detail"), "2");
  EXPECT_EQ(order_counts(db), (std::vector<std::string>{"2", "2", "2", "2"}));
}

// A procedure that sets NO_BACKSLASH_ESCAPES: the server restores the caller's mode when it
// returns, but the reply of the CALL still carries the procedure's flag.
class StaleBackslashFlag : public testing::Test {
 protected:
  void SetUp() override {
    db_.exec("insert into pz (`配置项`,`内容`,`模块号`) values ('份数','secret','043')");
    add_orders(db_);
    db_.exec("set session sql_mode=replace(@@sql_mode,'NO_BACKSLASH_ESCAPES','')");
    db_.exec("create procedure p() set session sql_mode='NO_BACKSLASH_ESCAPES'");
  }
  void call_p() const {
    db_.exec("call p()");
    ASSERT_TRUE(flag_says_no_backslash_escapes(db_.mysql()));
  }

  dytest::TestDatabase db_;
  dytest::Module module_;
};

TEST_F(StaleBackslashFlag, ConfigLookupFindsNothing) {
  call_p();
  EXPECT_EQ(std::string(module_.fn<ConfigFn>("外部接口_取配置")(db_.handle(), kAttack, "043")), "");
  EXPECT_EQ(db_.scalar("select @@sql_mode like '%NO_BACKSLASH_ESCAPES%'"), "0");
}

TEST_F(StaleBackslashFlag, OrderDeletionDeletesNothing) {
  call_p();
  EXPECT_NE(module_.fn<DeleteFn>("外部接口_删除数据")(db_.handle(), "043", "jxc_zb", "订单号",
                                                      "jxc_zb", "订单号", kAttack),
            0);
  EXPECT_EQ(order_counts(db_), (std::vector<std::string>{"2", "2", "2", "2"}));
}

// The host's connection reconnects by itself. Its session, in NO_BACKSLASH_ESCAPES, is killed;
// the client replays the module's next statement in a fresh session of the server's own mode.
TEST(ReconnectedSession, ConfigLookupFindsNothing) {
  dytest::TestDatabase db;
  db.exec("insert into pz (`配置项`,`内容`,`模块号`) values ('份数','secret','043')");
  my_bool reconnect = 1;
  ASSERT_EQ(mysql_optionsv(db.mysql(), MYSQL_OPT_RECONNECT, &reconnect), 0);
  db.exec("set session sql_mode=concat(@@sql_mode,',NO_BACKSLASH_ESCAPES')");
  const unsigned long victim = mysql_thread_id(db.mysql());

  MYSQL* killer = dytest::connect("gbk", db.name());
  const std::string id = std::to_string(victim);
  ASSERT_EQ(mysql_query(killer, ("kill connection " + id).c_str()), 0) << mysql_error(killer);
  for (int i = 0; i < 2000; ++i) {
    if (mysql_query(killer,
                    ("select 1 from information_schema.processlist where id=" + id).c_str()) != 0)
      break;
    MYSQL_RES* r = mysql_store_result(killer);
    const bool gone = r == nullptr || mysql_num_rows(r) == 0;
    mysql_free_result(r);
    if (gone) break;
    usleep(5000);
  }
  mysql_close(killer);

  dytest::Module module;
  EXPECT_EQ(std::string(module.fn<ConfigFn>("外部接口_取配置")(db.handle(), kAttack, "043")), "");
  // The statement did reach the server, in a new session.
  EXPECT_NE(mysql_thread_id(db.mysql()), victim);
  EXPECT_EQ(std::string(module.fn<ConfigFn>("外部接口_取配置")(db.handle(), "份数", "043")),
            "secret");
}

// The flag wrong in each direction, with values holding backslashes of their own: the session
// in one mode and a routine of the other mode called before the module's call (its flag stays
// on every reply until the session's mode is set again). Beside each row of "D\1" is one of
// "D\\1", which a backslash doubled in vain would select instead.
class WrongFlag : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The rows as typed here: escapes on while they are stored.
    db_.exec("set session sql_mode=replace(@@sql_mode,'NO_BACKSLASH_ESCAPES','')");
    db_.exec("insert into pz (`配置项`,`内容`,`模块号`) values ('a\\\\b','found','043')");
    for (const char* number : {"D\\\\1", "D\\\\\\\\1"}) {
      for (const char* table : {"jxc_dd_js", "jxc_dd_tp", "jxc_dd_wd"}) {
        db_.exec(std::string("insert into ") + table + " (`模块号`,`单号`) values ('043','" +
                 number + "')");
      }
      db_.exec(std::string("insert into jxc_zb (`模块号`,`订单号`) values ('043','") + number +
               "')");
    }
    today_ = db_.scalar("select date_format(now(), '%Y%m%d')");
    db_.exec("create table `单据` (`id` int auto_increment primary key, `单号` varchar(100))");
    db_.exec("insert into `单据` (`单号`) values ('D\\\\_" + today_ + "_001'),('D\\\\_" + today_ +
             "_002')");
    const bool off = GetParam();
    db_.exec(off ? "set session sql_mode=concat(@@sql_mode,',NO_BACKSLASH_ESCAPES')"
                 : "set session sql_mode=replace(@@sql_mode,'NO_BACKSLASH_ESCAPES','')");
    db_.exec(std::string("create procedure other_mode() set session sql_mode='") +
             (off ? "" : "NO_BACKSLASH_ESCAPES") + "'");
    db_.exec("call other_mode()");
    ASSERT_EQ(flag_says_no_backslash_escapes(db_.mysql()), !off);
  }
  void TearDown() override {
    EXPECT_EQ(flag_says_no_backslash_escapes(db_.mysql()), !GetParam()) << "the flag stayed wrong";
  }
  std::string left(const char* number) const {
    std::string out;
    for (const char* table : {"jxc_dd_js", "jxc_dd_tp", "jxc_dd_wd"}) {
      out += db_.scalar(std::string("select count(*) from ") + table + " where `单号`='" + number +
                        "'");
    }
    return out +
           db_.scalar(std::string("select count(*) from jxc_zb where `订单号`='") + number + "'");
  }

  dytest::TestDatabase db_;
  dytest::Module module_;
  std::string today_;
};

TEST_P(WrongFlag, ConfigLookupFindsTheItem) {
  EXPECT_EQ(std::string(module_.fn<ConfigFn>("外部接口_取配置")(db_.handle(), "a\\b", "043")),
            "found");
}

TEST_P(WrongFlag, OrderDeletionDeletesTheOrderAndNoOther) {
  // The literals below are read by the session's own mode.
  const bool off = GetParam();
  EXPECT_NE(module_.fn<DeleteFn>("外部接口_删除数据")(db_.handle(), "043", "jxc_zb", "订单号",
                                                      "jxc_zb", "订单号", "D\\1"),
            0);
  EXPECT_EQ(left(off ? "D\\1" : "D\\\\1"), "0000");
  EXPECT_EQ(left(off ? "D\\\\1" : "D\\\\\\\\1"), "1111");
}

TEST_P(WrongFlag, DocumentNumbersOfABackslashPrefixCount) {
  using GenerateFn = const char* (*)(int32_t, const char*, const char*, const char*);
  EXPECT_EQ(
      std::string(module_.fn<GenerateFn>("外部接口_生成编号")(db_.handle(), "单据", "单号", "D\\")),
      "D\\_" + today_ + "_003");
}

INSTANTIATE_TEST_SUITE_P(Sessions, WrongFlag, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "session_off_flag_on"
                                                         : "session_on_flag_off");
                         });

// A reconnect into a session of the other mode: the host's connection reconnects by itself and
// runs its init command, which sets the mode, on every new session. The killed session was in
// the other mode; the statement the module built for it is replayed on the new one.
class ReconnectIntoTheOtherMode : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The rows as typed here: escapes on while they are stored.
    db_.exec("set session sql_mode=replace(@@sql_mode,'NO_BACKSLASH_ESCAPES','')");
    db_.exec("insert into pz (`配置项`,`内容`,`模块号`) values ('a\\\\b','found','043')");
    const bool off = GetParam();  // the new session's mode
    my_bool reconnect = 1;
    ASSERT_EQ(mysql_optionsv(db_.mysql(), MYSQL_OPT_RECONNECT, &reconnect), 0);
    const char* escapes_off = "set session sql_mode=concat(@@sql_mode,',NO_BACKSLASH_ESCAPES')";
    const char* escapes_on = "set session sql_mode=replace(@@sql_mode,'NO_BACKSLASH_ESCAPES','')";
    ASSERT_EQ(mysql_optionsv(db_.mysql(), MYSQL_INIT_COMMAND, off ? escapes_off : escapes_on), 0);
    db_.exec(off ? escapes_on : escapes_off);
    victim_ = mysql_thread_id(db_.mysql());
    dytest::kill_session(db_.name(), victim_);
  }
  void TearDown() override {
    EXPECT_NE(mysql_thread_id(db_.mysql()), victim_) << "no reconnect";
    EXPECT_EQ(db_.scalar("select @@sql_mode like '%NO_BACKSLASH_ESCAPES%'"),
              GetParam() ? "1" : "0");
  }

  dytest::TestDatabase db_;
  dytest::Module module_;
  unsigned long victim_ = 0;
};

TEST_P(ReconnectIntoTheOtherMode, ConfigLookupFindsTheItem) {
  EXPECT_EQ(std::string(module_.fn<ConfigFn>("外部接口_取配置")(db_.handle(), "a\\b", "043")),
            "found");
}

INSTANTIATE_TEST_SUITE_P(Sessions, ReconnectIntoTheOtherMode, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "into_off" : "into_on");
                         });

}  // namespace
