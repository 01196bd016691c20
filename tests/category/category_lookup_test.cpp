// The numbers of a branch, whether a classification exists, and its first category.
#include <gtest/gtest.h>
#include <host_journal.h>
#include <mysql.h>
#include <unistd.h>
#include <winshim.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "category_fixture.h"

namespace {

using cattest::Category;

class CategoryLookup : public cattest::ModuleTest {
 protected:
  CategoryLookup()
      : branch_(module_.fn<cattest::BranchFn>("外部接口_取类别编号")),
        has_(module_.fn<cattest::HasClassificationFn>("外部接口_是否有分类项")),
        add_top_(module_.fn<cattest::AddTopFn>("外部接口_添加父分类")) {}

  // The export on another thread, given a minute (a hang guard far above the case's time, also
  // under valgrind on a busy machine): data with circles must not hang it.
  std::string branch(const std::string& number, const std::string& classification,
                     const std::string& table = "personmanage_sort") {
    auto call = std::async(std::launch::async, [&] {
      return std::string(branch_(c(), table.c_str(), number.c_str(), classification.c_str()));
    });
    if (call.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
      ADD_FAILURE() << "the branch lookup did not return within 60 s";
      std::fflush(nullptr);
      std::_Exit(1);  // the call still runs and holds the connection; nothing else can go on
    }
    return call.get();
  }

  std::vector<std::string> messages() {
    std::vector<std::string> codes;
    for (const auto& m : dytest::journal({"message"})) {
      EXPECT_EQ(m.args.at(0), "0");  // the module's current connection, none after loading
      EXPECT_EQ(m.args.at(2), "");
      codes.push_back(m.args.at(1));
    }
    return codes;
  }

  cattest::BranchFn branch_;
  cattest::HasClassificationFn has_;
  cattest::AddTopFn add_top_;
};

// rz_1 has the children rz_2 and rz_3. rz_2 has rz_4 (with rz_8) and rz_5; rz_3 has rz_6 (with
// rz_9) and rz_7 (with rz_10). Rows are stored, and so come back, in this order.
const std::vector<Category> kLog = {
    {1, "rz_1", "日志", "0", "日志类别"},      {2, "rz_2", "甲", "rz_1", "日志类别"},
    {3, "rz_3", "乙", "rz_1", "日志类别"},     {4, "rz_4", "甲一", "rz_2", "日志类别"},
    {5, "rz_5", "甲二", "rz_2", "日志类别"},   {6, "rz_6", "乙一", "rz_3", "日志类别"},
    {7, "rz_7", "乙二", "rz_3", "日志类别"},   {8, "rz_8", "甲一一", "rz_4", "日志类别"},
    {9, "rz_9", "乙一一", "rz_6", "日志类别"}, {10, "rz_10", "乙二一", "rz_7", "日志类别"},
    {11, "rz_11", "别类", "rz_3", "客户类别"},
};

TEST_F(CategoryLookup, ABranchListsTheDescentAlongLastChildrenFirstThenTheLevelsBelow) {
  cattest::insert_categories(db_, kLog);
  // rz_1, its children, the descent through rz_3 and rz_7, then what the levels add.
  EXPECT_EQ(branch("rz_1", "日志类别"), "rz_1,rz_2,rz_3,rz_6,rz_7,rz_10,rz_4,rz_5,rz_9,rz_8,");
  EXPECT_EQ(branch("rz_3", "日志类别"), "rz_3,rz_6,rz_7,rz_10,rz_9,");
  EXPECT_EQ(dytest::journal({"trace"}).at(0),
            (dytest::Call{"trace", {"001_043_2001_031", "外部接口_取类别编号", "2.0.00.07.0123"}}));
}

TEST_F(CategoryLookup, BranchCases) {
  cattest::insert_categories(db_, kLog);
  cattest::insert_categories(
      db_, {{20, "pz_pzx_5", "配置", "0", "pz_pzx"},
            {21, "pz_pzx_12", "十二", "pz_pzx_5", "pz_pzx"},
            {22, "pz_pzx_1", "一", "pz_pzx_5", "pz_pzx"},
            {23, "it's\\乗", "引号", "0", "it's\\乣"},
            {24, "b\\'乣", "斜杠", "it's\\乗", "it's\\乣"},
            {25, "", "空号", "pz_pzx_5", "pz_pzx"},        // the last child has no number: the
            {26, "pz_pzx_9", "空号下级", "", "pz_pzx"}});  // descent ends instead of reading this
  db_.exec("create table `my``sort` like personmanage_sort");
  db_.exec("insert into `my``sort` select * from personmanage_sort where `分类项`='日志类别'");
  struct Case {
    const char *number, *classification, *table, *result;
  };
  const std::vector<Case> cases = {
      {"rz_5", "日志类别", "personmanage_sort", "rz_5,"},  // no sub-categories
      {"rz_11", "日志类别", "personmanage_sort", ""},      // of another classification
      {"rz_99", "日志类别", "personmanage_sort", ""},      // no such number
      {"", "日志类别", "personmanage_sort", ""},           //
      {"pz_pzx_5", "pz_pzx", "personmanage_sort", "pz_pzx_5,pz_pzx_12,pz_pzx_1,"},
      {"it's\\乗", "it's\\乣", "personmanage_sort", "it's\\乗,b\\'乣,"},
      {"rz_2", "日志类别", "my`sort", "rz_2,rz_4,rz_5,rz_8,"},  // any table with the columns
      {"rz_2", "日志类别", "no_such_table", ""},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(dytest::utf8(branch(k.number, k.classification, k.table)), dytest::utf8(k.result))
        << dytest::utf8(k.number);
  }
  EXPECT_STREQ(branch_(0, "personmanage_sort", "rz_1", "日志类别"), "");
}

TEST_F(CategoryLookup, CirclesOfParentNumbersEndTheWalkAtANumberAlreadyCollected) {
  // ring_1 and ring_2 are each other's parent: the descent would never end.
  // loop_1 -> loop_2 -> loop_3 -> loop_1, with the leaf loop_4 as loop_1's last child: the
  // descent ends, the collection level by level would not.
  cattest::insert_categories(db_, {{1, "ring_1", "环一", "ring_2", "环"},
                                   {2, "ring_2", "环二", "ring_1", "环"},
                                   {3, "loop_1", "圈一", "loop_3", "圈"},
                                   {4, "loop_2", "圈二", "loop_1", "圈"},
                                   {5, "loop_3", "圈三", "loop_2", "圈"},
                                   {6, "loop_4", "圈四", "loop_1", "圈"}});
  EXPECT_EQ(branch("ring_1", "环"), "ring_1,ring_2,");
  EXPECT_EQ(branch("loop_1", "圈"), "loop_1,loop_2,loop_4,loop_3,");
  EXPECT_EQ(branch("loop_2", "圈"), "loop_2,loop_3,loop_1,loop_4,");
}

TEST_F(CategoryLookup, WhetherAClassificationHasRows) {
  cattest::insert_categories(db_, {{1, "a_1", "甲", "0", "it's\\乗"}});
  struct Case {
    int32_t connection;  // 1: the test's own
    const char* classification;
    int32_t result;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {0, "it's\\乗", 3, {"001_043_00001"}},
      {1, "", 3, {"001_043_00004"}},
      {1, nullptr, 3, {"001_043_00004"}},
      {1, "it's\\乗", 2, {}},
      {1, "it's\\", 1, {}},
      {0x7ffffff0, "it's\\乗", 3, {}},  // a connection without a client behind it
  };
  for (const Case& k : cases) {
    dytest::clear_journal();
    EXPECT_EQ(has_(k.connection == 1 ? c() : k.connection, k.classification), k.result)
        << k.connection << " " << (k.classification ? dytest::utf8(k.classification) : "null");
    EXPECT_EQ(messages(), k.messages);
  }
}

TEST_F(CategoryLookup, TheFirstCategoryOfANewClassification) {
  cattest::insert_categories(db_, {{1, "kh_1", "客户", "0", "客户类别"}});
  struct Case {
    int32_t connection;  // 1: the test's own
    const char *number, *name, *remark, *classification;
    int32_t result;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {0, "x_1", "名", "", "新类", 2, {"001_043_00001"}},
      {1, "", "", "", "", 2, {"001_043_00002"}},
      {1, "x_1", "", "", "", 2, {"001_043_00003"}},
      {1, "x_1", "名", "", nullptr, 2, {"001_043_00004"}},
      {1, "x_1", "名", "", "客户类别", 3, {}},  // exists already: nothing written
      {0x7ffffff0, "x_1", "名", "", "新类", 2, {}},
  };
  for (const Case& k : cases) {
    dytest::clear_journal();
    EXPECT_EQ(add_top_(k.connection == 1 ? c() : k.connection, k.number, k.name, k.remark,
                       k.classification, 5),
              k.result);
    EXPECT_EQ(messages(), k.messages);
  }
  EXPECT_EQ(db_.scalar("select count(*) from personmanage_sort"), "1");

  EXPECT_EQ(add_top_(c(), "x'1\\乗", "名'\\乣", "备'注\\", "新'类\\乗", 5), 1);
  EXPECT_EQ(add_top_(c(), "x_2", "名二", "", "空备注类", 5), 1);
  EXPECT_EQ(db_.rows("select `类别编号`,`类别名称`,`上级编号`,`类别备注`,`分类项`,`修改编号` "
                     "from personmanage_sort where id>1 order by id"),
            (std::vector<std::vector<std::string>>{
                {"x'1\\乗", "名'\\乣", "0", "备'注\\", "新'类\\乗", "x'1\\乗"},
                {"x_2", "名二", "0", "", "空备注类", "x_2"}}));
  EXPECT_TRUE(messages().empty());
}

// Two hosts add the first category of one new classification at once, both in READ COMMITTED,
// where a locking read of rows that are not there locks nothing: the second, arriving while the
// first is in its transaction, waits its turn, then finds the first one's row.
TEST_F(CategoryLookup, TwoHostsAddingTheFirstCategoryUnderReadCommittedTakeTurns) {
  struct Second {
    cattest::AddTopFn add;
    MYSQL* mysql;
    int32_t handle;
    std::thread thread;
    int32_t result = 0;
    bool waited = false;
    std::string waiting;
  } second{add_top_, dytest::connect("gbk", db_.name()), 0, {}, 0, false, {}};
  second.waiting =
      "select count(*) from information_schema.processlist where state='User lock' "
      "and db='" +
      db_.name() + "'";
  second.handle = winshim_register_connection(second.mysql);
  for (MYSQL* m : {db_.mysql(), second.mysql}) {
    ASSERT_EQ(mysql_query(m, "set session transaction isolation level read committed"), 0);
  }
  host_journal_set_hook(
      [](const char* kind, int32_t, const char* const*, void* context) {
        auto* s = static_cast<Second*>(context);
        if (std::string(kind) != "begin" || s->thread.joinable()) return;
        // The first host is in its transaction: the second one starts and reaches its turn.
        s->thread = std::thread([s] { s->result = s->add(s->handle, "x_2", "乙", "", "新类", 5); });
        MYSQL* watch = dytest::connect("gbk");
        for (int i = 0; i < 600 && !s->waited; ++i) {  // a hang guard of 30 s
          usleep(50 * 1000);
          if (mysql_query(watch, s->waiting.c_str()) != 0) continue;
          MYSQL_RES* r = mysql_store_result(watch);
          MYSQL_ROW row = r != nullptr ? mysql_fetch_row(r) : nullptr;
          s->waited = row != nullptr && std::string(row[0]) != "0";
          if (r != nullptr) mysql_free_result(r);
        }
        mysql_close(watch);
      },
      &second);
  const int32_t first = add_top_(c(), "x_1", "甲", "", "新类", 5);
  host_journal_set_hook(nullptr, nullptr);
  if (second.thread.joinable()) second.thread.join();
  winshim_unregister_connection(second.handle);
  mysql_close(second.mysql);
  EXPECT_TRUE(second.waited) << "the second add never waited for the first";
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second.result, 3);  // the classification exists now
  EXPECT_EQ(db_.scalar("select group_concat(`类别编号`) from personmanage_sort where "
                       "`分类项`='新类'"),
            "x_1");
}

}  // namespace
