// The branch lookup reads the branch in one recursive statement, or where the server cannot a
// level per statement, and rebuilds its order on the client: on data of every shape, on both
// paths, its text is the one the statement-per-category walk gives, order included.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "category/branch_numbers.h"
#include "category/category_lookup.h"
#include "category/table_facts.h"
#include "category_fixture.h"
#include "index_schemas.h"
#include "platform/mysql_client.h"

namespace {

using cattest::Category;

// The two ways of reading a branch: the recursive statement (this server has recursive WITH) and
// the statements per level, taken where the client library cannot tell the server's version.
enum class Path { recursive, per_level };

struct OnPath {
  explicit OnPath(Path path) { platform::hide_server_version_for_tests(path == Path::per_level); }
  ~OnPath() { platform::hide_server_version_for_tests(false); }
  OnPath(const OnPath&) = delete;
  OnPath& operator=(const OnPath&) = delete;
};

const char* name_of(Path path) { return path == Path::recursive ? "recursive" : "per_level"; }
void PrintTo(Path path, std::ostream* os) { *os << name_of(path); }

// A column of the rows of a query, NULL read as an empty text as the module reads it.
std::vector<std::string> numbers(const dytest::TestDatabase& db, const std::string& sql) {
  std::vector<std::string> out;
  EXPECT_EQ(mysql_real_query(db.mysql(), sql.data(), sql.size()), 0) << mysql_error(db.mysql());
  MYSQL_RES* r = mysql_store_result(db.mysql());
  if (r == nullptr) return out;
  while (MYSQL_ROW row = mysql_fetch_row(r)) {
    out.emplace_back(row[0] != nullptr ? std::string(row[0], mysql_fetch_lengths(r)[0]) : "");
  }
  mysql_free_result(r);
  return out;
}

// Numbers in the order first met, each once.
struct Listed {
  std::vector<std::string> entries;
  std::unordered_set<std::string> met;
  bool contains(const std::string& n) const { return met.count(n) != 0; }
  void add(const std::string& n) {
    if (met.insert(n).second) entries.push_back(n);
  }
};

// The walk as the module did it before: one statement per category, the descent along the last
// child, then the level-by-level collection. Also counts the levels below the start.
struct Reference {
  std::string text;
  int levels = 0;
};

Reference reference(const dytest::TestDatabase& db, const std::string& table,
                    const std::string& number, const std::string& classification) {
  const std::string from = "select `类别编号` from `" + table +
                           "` where `分类项`=" + cattest::quoted(db, classification);
  const auto children = [&](const std::string& parent) {
    return numbers(db, from + " and `上级编号`=" + cattest::quoted(db, parent));
  };
  const auto found = numbers(db, from + " and `类别编号`=" + cattest::quoted(db, number));
  if (found.empty() || found[0].empty()) return {};
  const std::string start = found[0];
  Listed branch;
  branch.met.insert(start);
  std::unordered_set<std::string> walked{start};
  for (std::string parent = start; !parent.empty();) {
    const auto rows = children(parent);
    parent.clear();
    for (const std::string& n : rows) {
      parent = n;
      if (!n.empty()) branch.add(n);
    }
    if (!parent.empty() && !walked.insert(parent).second) break;
  }
  std::vector<std::string> level = branch.entries;
  while (true) {
    std::vector<std::string> next;
    std::unordered_set<std::string> here;
    for (const std::string& parent : level) {
      for (const std::string& n : children(parent)) {
        if (n.empty() || branch.contains(n) || !here.insert(n).second) continue;
        next.push_back(n);
      }
    }
    for (const std::string& n : next) branch.add(n);
    if (next.empty()) break;
    level = next;
  }
  Reference r{start + ","};
  for (const std::string& n : branch.entries) r.text += n + ",";
  // Levels as a walk one level at a time meets them.
  std::unordered_set<std::string> met{start};
  for (std::vector<std::string> at{start}; !at.empty(); ++r.levels) {
    std::vector<std::string> below;
    for (const std::string& parent : at) {
      for (const std::string& n : children(parent)) {
        if (!n.empty() && met.insert(n).second) below.push_back(n);
      }
    }
    at = below;
  }
  return r;
}

struct Shape {
  const char* name;
  std::vector<Category> rows;
  const char* start;
  const char* classification = "部门";
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

// The table's indexes, read at the first walk of a session: counted apart.
void learn_indexes(int32_t connection, const std::string& table = "personmanage_sort") {
  category::table_facts(connection, table, db::runner_of(connection));
}

// The lookup runs in this process, where the path can be chosen, on the test's connection. On
// the recursive path the table's indexes choose between the recursive statement and the
// classification read once and walked on the client.
class BranchShapes
    : public cattest::ModuleTest,
      public testing::WithParamInterface<std::tuple<Shape, Path, dytest::IndexSchema>> {
 protected:
  void SetUp() override {
    dytest::apply_index_schema(db_, std::get<2>(GetParam()));
    cattest::insert_categories(db_, std::get<0>(GetParam()).rows);
    learn_indexes(c());
  }
};

TEST_P(BranchShapes, GiveTheTextOfTheCategoryByCategoryWalk) {
  const auto& [s, path, schema] = GetParam();
  const Reference expected = reference(db_, "personmanage_sort", s.start, s.classification);
  const OnPath on(path);
  std::string text;
  const cattest::ServerWork work = cattest::server_work(db_, [&] {
    text = category::外部接口_取类别编号(c(), "personmanage_sort", s.start, s.classification);
  });
  EXPECT_EQ(dytest::utf8(text), dytest::utf8(expected.text));
  if (path == Path::recursive) {
    EXPECT_EQ(work.statements, 1) << "the start and the branch in one";
  } else {
    EXPECT_LE(work.statements, 1 + expected.levels) << "the start, then one per level";
  }
}

// The collection below a list of numbers (a repeat and a number without categories among them)
// gives the same numbers on both paths.
TEST_P(BranchShapes, CollectTheSameBelowAListOfNumbers) {
  const auto& [s, path, schema] = GetParam();
  const auto collected = [&](Path on_path) {
    const OnPath on(on_path);
    category::NumberList list;
    EXPECT_TRUE(category::子程序_取类别编号1(c(), "personmanage_sort", {s.start, "无", s.start},
                                             s.classification, list));
    return list.entries();
  };
  EXPECT_EQ(collected(path), collected(Path::per_level));
}

// Rows are stored in this order; siblings come back in it, which is not their numbers' order.
std::vector<Category> wide_and_deep() {
  std::vector<Category> rows = {{1, "a", "甲", "0", "部门"}};
  int id = 2;
  for (int i = 9; i >= 1; --i) {
    const std::string child = "a_" + std::to_string(i);
    rows.push_back({id++, child, "乙", "a", "部门"});
    for (int j = 1; j <= i; ++j) {
      rows.push_back({id++, child + "_" + std::to_string(j), "丙", child, "部门"});
    }
  }
  // A long descent below the last child of a, and one below another.
  std::string parent = "a_1";
  for (int depth = 1; depth <= 30; ++depth) {
    const std::string child = "d" + std::to_string(depth);
    rows.push_back({id++, child, "丁", parent, "部门"});
    parent = child;
  }
  rows.push_back({id++, "e1", "戊", "a_5_2", "部门"});
  rows.push_back({id++, "e2", "戊", "e1", "部门"});
  return rows;
}

const std::vector<Shape> kShapes = {
    Shape{"wide_and_deep", wide_and_deep(), "a"},
    Shape{"a_leaf", {{1, "a", "甲", "0", "部门"}}, "a"},
    Shape{"no_such_category", {{1, "a", "甲", "0", "部门"}}, "b"},
    // b -> c -> b, the start below c, and a row that is its own parent.
    Shape{"cycles",
          {{1, "a", "甲", "0", "部门"},
           {2, "b", "乙", "a", "部门"},
           {3, "c", "丙", "b", "部门"},
           {4, "b", "乙又", "c", "部门"},
           {5, "a", "甲又", "c", "部门"},
           {6, "x", "自", "x", "部门"},
           {7, "x", "自又", "b", "部门"}},
          "a"},
    // The same number twice in the branch, in another classification, and rows without a
    // number.
    Shape{"duplicates_and_empty_numbers",
          {{1, "a", "甲", "0", "部门"},
           {2, "b", "乙", "a", "部门"},
           {3, "c", "丙", "a", "部门"},
           {4, "d", "丁", "b", "部门"},
           {5, "d", "丁又", "c", "部门"},
           {6, "", "空", "a", "部门"},
           {7, "", "空", "d", "部门"},
           {8, "e", "戊", "d", "部门"},
           {9, "f", "外", "b", "其它"},
           {10, "g", "己", "", "部门"}},
          "a"},
    // Numbers the column's collation holds equal: case and trailing blanks, also between two
    // categories of the branch.
    Shape{"numbers_equal_in_the_collation",
          {{1, "BM_1", "甲", "0", "部门"},
           {2, "bm_2", "乙", "bm_1 ", "部门"},
           {3, "Bm_2", "乙又", "bm_1", "部门"},
           {4, "bm_3", "丙", "BM_2", "部门"},
           {5, "bm_4", "丁", "bm_2  ", "部门"},
           {6, "bm_5", "戊", "bm_3", "部门"}},
          "bm_1"},
    // GBK numbers, one with a trail byte that is a backslash, and a name with a quote.
    Shape{"gbk_numbers",
          {{1, "部\x81\x5c", "甲", "0", "部门"},
           {2, "部门乙", "乙'", "部\x81\x5c", "部门"},
           {3, "部\x81\x5c\x81\x5c", "丙", "部\x81\x5c", "部门"},
           {4, "丁'\\", "丁", "部门乙", "部门"}},
          "部\x81\x5c"},
};

INSTANTIATE_TEST_SUITE_P(
    Data, BranchShapes,
    testing::Combine(testing::ValuesIn(kShapes), testing::Values(Path::recursive, Path::per_level),
                     testing::ValuesIn(dytest::kIndexSchemas)),
    [](const testing::TestParamInfo<std::tuple<Shape, Path, dytest::IndexSchema>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + name_of(std::get<1>(info.param)) +
             "_" + dytest::name_of(std::get<2>(info.param));
    });

// A chain far beyond the servers' default caps on recursion (1,000): a cut recursion is never
// taken, and the text is whole on both paths.
class DeepChain : public cattest::ModuleTest,
                  public testing::WithParamInterface<std::tuple<Path, dytest::IndexSchema>> {};

TEST_P(DeepChain, IsReadWhole) {
  const auto& [path, schema] = GetParam();
  dytest::apply_index_schema(db_, schema);
  constexpr int kLevels = 5000;
  std::vector<Category> rows = {{1, "c0", "链", "0", "部门"}};
  std::string expected = "c0,";
  for (int i = 1; i <= kLevels; ++i) {
    rows.push_back({i + 1, "c" + std::to_string(i), "链", "c" + std::to_string(i - 1), "部门"});
    expected += "c" + std::to_string(i) + ",";
  }
  cattest::insert_categories(db_, rows);
  learn_indexes(c());
  const OnPath on(path);
  std::string text;
  const cattest::ServerWork work = cattest::server_work(
      db_, [&] { text = category::外部接口_取类别编号(c(), "personmanage_sort", "c0", "部门"); });
  EXPECT_EQ(text, expected);
  if (path == Path::recursive) {
    // On the reference schema the recursion stops at a thousand levels and the classification
    // is read whole; elsewhere it is read whole at once.
    EXPECT_EQ(work.statements, schema == dytest::IndexSchema::reference ? 2 : 1);
  }
}

// The statements per level stay on the reference schema: elsewhere each is a scan.
INSTANTIATE_TEST_SUITE_P(
    Paths, DeepChain,
    testing::Values(std::tuple(Path::recursive, dytest::IndexSchema::reference),
                    std::tuple(Path::recursive, dytest::IndexSchema::parent_only),
                    std::tuple(Path::recursive, dytest::IndexSchema::none),
                    std::tuple(Path::per_level, dytest::IndexSchema::reference)),
    [](const testing::TestParamInfo<std::tuple<Path, dytest::IndexSchema>>& info) {
      return std::string(name_of(std::get<0>(info.param))) + "_" +
             dytest::name_of(std::get<1>(info.param));
    });

// A table of the host's own with the three columns, NULLs allowed, and no index: the lookup
// works on it as on personmanage_sort.
using OtherTable = cattest::ModuleTest;

TEST_F(OtherTable, WithNullsAndNoIndexGivesTheSameBranch) {
  db_.exec(
      "create table `其它表` (`id` int primary key, `类别编号` varchar(20) null, `上级编号` "
      "varchar(20) null, `分类项` varchar(20) null) engine=InnoDB");
  db_.exec(
      "insert into `其它表` values (1,'a','0','树'),(2,null,'a','树'),(3,'b','a','树'),"
      "(4,'c',null,'树'),(5,'d','b',null),(6,'e','b','树'),(7,'f','e','树')");
  const Reference expected = reference(db_, "其它表", "a", "树");
  EXPECT_EQ(expected.text, "a,b,e,f,");
  EXPECT_EQ(
      std::string(module_.fn<cattest::BranchFn>("外部接口_取类别编号")(c(), "其它表", "a", "树")),
      expected.text);
}

// Siblings come in `id` order on both paths, also where the table is keyed by something else and
// the server would return them in that key's order.
TEST_F(OtherTable, KeyedByNumberKeepsSiblingsInIdOrderOnBothPaths) {
  db_.exec(
      "create table `编号表` (`类别编号` varchar(20) primary key, `id` int not null unique, "
      "`上级编号` varchar(20), `分类项` varchar(20)) engine=InnoDB");
  db_.exec(
      "insert into `编号表` values ('a',1,'0','树'),('z',2,'a','树'),('m',3,'a','树'),"
      "('b',4,'a','树'),('y',5,'m','树'),('c',6,'m','树')");
  for (const Path path : {Path::recursive, Path::per_level}) {
    const OnPath on(path);
    EXPECT_EQ(category::外部接口_取类别编号(c(), "编号表", "a", "树"), "a,z,m,b,y,c,")
        << name_of(path);
  }
}

}  // namespace
