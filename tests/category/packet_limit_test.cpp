// On a session whose max_allowed_packet is as small as servers allow it to be set (16 kB), no
// statement the walks build is larger than the session takes: a level of thousands of long
// numbers goes in several statements, and a value that fits in none is a failure the caller
// hears of, with the session kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "category/branch_numbers.h"
#include "category/category_lookup.h"
#include "category/subtree_walk.h"
#include "category_fixture.h"
#include "db/statement_batches.h"
#include "platform/mysql_client.h"
#include "small_packet.h"

namespace {

using PacketLimit = cattest::ModuleTest;

// 3,000 children of "a" with 60-character numbers, each with one child of its own.
std::string wide_branch(const dytest::TestDatabase& db) {
  db.exec(
      "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`) values "
      "(1,'a','甲','0','部门')");
  db.exec(
      "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`) select "
      "1+seq,concat(repeat('宽',26),'_',lpad(seq,7,'0')),'乙','a','部门' from seq_1_to_3000");
  db.exec(
      "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`) select "
      "3001+seq,concat('下_',seq),'丙',concat(repeat('宽',26),'_',lpad(seq,7,'0')),'部门' from "
      "seq_1_to_3000");
  return db.scalar(
      "select concat('a,',group_concat(`类别编号` order by `id` separator ','),',') from "
      "personmanage_sort where `id`>1");
}

TEST_F(PacketLimit, AWideLevelGoesInStatementsTheSessionTakes) {
  db_.exec("set session group_concat_max_len=1000000");
  const std::string expected = wide_branch(db_);
  const dytest::SmallPacketConnection small(db_);
  // As on a session with the usual limit.
  const std::string usual = category::外部接口_取类别编号(c(), "personmanage_sort", "a", "部门");
  EXPECT_EQ(usual.size(), expected.size());
  for (const bool per_level : {false, true}) {
    platform::hide_server_version_for_tests(per_level);
    const std::string text =
        category::外部接口_取类别编号(small.handle(), "personmanage_sort", "a", "部门");
    platform::hide_server_version_for_tests(false);
    EXPECT_TRUE(small.alive()) << "per level: " << per_level;
    EXPECT_EQ(text, usual) << "per level: " << per_level;
  }
  // The level reader of the deletion and the pickers: the second level in several statements.
  std::vector<std::string> sizes;
  const std::optional<category::ChildLists> children = category::read_branch(
      {"a"}, category::table_level_reader(small.handle(), "personmanage_sort", "部门", false,
                                          [&](std::string_view statement) {
                                            sizes.push_back(std::to_string(statement.size()));
                                            return db::query(small.handle(), statement);
                                          }));
  ASSERT_TRUE(children.has_value());
  EXPECT_TRUE(small.alive());
  EXPECT_EQ(children->at("a").size(), 3000u);
  EXPECT_GT(sizes.size(), 4u) << "the level of 3,000 long numbers split";
  for (const std::string& size : sizes) EXPECT_LE(std::stol(size), 16 * 1024);
}

// The splitter itself: runs in order, none beyond the limit, and a value larger than any
// statement the session takes refused before anything of it is sent.
TEST_F(PacketLimit, TheSplitterKeepsEveryStatementWithinTheLimitAndRefusesWhatCannotFit) {
  const dytest::SmallPacketConnection small(db_);
  std::vector<std::string> values;
  for (int i = 0; i < 2000; ++i)
    values.push_back("值'" + std::to_string(i) + std::string(i % 40, 'x'));
  const db::BuildFn build = [&](db::Sql& sql, size_t first, size_t end) {
    sql.lit("select count(*) from ");
    db::value_table(sql, values, first, end);
    sql.lit(" as p");
  };
  size_t next = 0, statements = 0;
  long counted = 0;
  const db::SendFn send = [&](const std::string& statement, size_t first, size_t end) {
    EXPECT_EQ(first, next);
    EXPECT_LE(statement.size(), 16u * 1024);
    next = end;
    ++statements;
    db::QueryResult rows = db::query(small.handle(), statement);
    if (!rows.has_rows()) return false;
    counted += rows.rows.integer(0);
    return true;
  };
  EXPECT_EQ(db::send_in_batches(small.handle(), values, db::kValueTableRow, build, send,
                                db::runner_of(small.handle())),
            db::Batched::sent);
  EXPECT_EQ(next, values.size());
  EXPECT_EQ(counted, 2000);
  EXPECT_GT(statements, 3u);

  values = {"前", std::string(20 * 1024, 'y'), "后"};
  next = 0;
  statements = 0;
  EXPECT_EQ(db::send_in_batches(small.handle(), values, db::kValueTableRow, build, send,
                                db::runner_of(small.handle())),
            db::Batched::too_large);
  EXPECT_EQ(statements, 1u) << "the value before it, alone";
  EXPECT_NE(db::client_error(small.handle()).find("max_allowed_packet"), std::string::npos);
  EXPECT_TRUE(small.alive());
}

}  // namespace
