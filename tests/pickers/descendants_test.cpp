// The category numbers below a node: the collection reads the branch in a few statements and
// gives what the walk reading one category's children at a time gave (kept here as the
// reference), on a table of shapes, on both reading paths and on the three schemas a host table
// may have.
#include "pickers/descendants.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <future>  // not <chrono>: its "µs" has no GBK form
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "pickers/picker_session.h"
#include "platform/mysql_client.h"
#include "test_database.h"

namespace {

// The two ways the walker reads a branch: the recursive statement (this server has recursive
// WITH) and the statements per level, taken where the client library cannot tell the version.
enum class Path { recursive, per_level };
// The reference schema's indexes, an index on 上级编号 alone, none.
enum class Schema { reference, parent_only, none };

struct OnPath {
  explicit OnPath(Path path) { platform::hide_server_version_for_tests(path == Path::per_level); }
  ~OnPath() { platform::hide_server_version_for_tests(false); }
  OnPath(const OnPath&) = delete;
  OnPath& operator=(const OnPath&) = delete;
};

class Descendants : public testing::Test {
 protected:
  Descendants() {
    session_.全局_Mysql句柄 = database_.handle();
    session_.全局_员工编号 = "E001";
    session_.全局_分类项 = "部门";
  }

  void categories(const std::string& values) {
    database_.exec(
        "insert into personmanage_sort (`类别编号`,`上级编号`,`分类项`,`类别名称`) values " +
        values);
  }

  // Collects below N.
  std::vector<std::string> collect(const std::string& N) {
    return within_time([this, N] {
      EXPECT_EQ(pickers::子程序_收集下级编号(N, session_), pickers::收集结果::完成);
    });
  }

  // As a node change collects: the number of the category with this id, with its branch where
  // one statement reads both, then the collection below it.
  std::vector<std::string> collect_by_id(int32_t id, const std::string& N) {
    return within_time([this, id, N] {
      pickers::预读分支 branch;
      EXPECT_EQ(pickers::子程序_取选中类别编号(id, session_, &branch), N);
      EXPECT_EQ(pickers::子程序_收集下级编号(N, session_, &branch), pickers::收集结果::完成);
    });
  }

  // Runs a collection within a time limit: one that does not end fails the test.
  std::vector<std::string> within_time(const std::function<void()>& collecting) {
    session_.全局_下级编号列表.clear();
    auto done = std::async(std::launch::async, collecting);
    if (done.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
      ADD_FAILURE() << "a collection does not end";
      std::quick_exit(1);  // the runaway collection cannot be joined
    }
    return session_.全局_下级编号列表;
  }

  long questions() const {
    return std::stol(database_.rows("show session status like 'Questions'")[0][1]);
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

class DescendantShapes : public Descendants,
                         public testing::WithParamInterface<std::tuple<Path, Schema>> {
 protected:
  DescendantShapes() {
    // A host table may allow NULL in every column the walk reads.
    database_.exec(
        "alter table personmanage_sort modify `类别编号` varchar(100) null, modify `上级编号` "
        "varchar(100) null, modify `分类项` varchar(100) null");
    const Schema schema = std::get<1>(GetParam());
    if (schema != Schema::reference) {
      database_.exec("alter table personmanage_sort drop key `by_parent`, drop key `by_number`");
    }
    if (schema == Schema::none) {
      database_.exec("alter table personmanage_sort drop key `by_parent_number`");
    }
  }

  // The children of N as one statement gives them: in the classification, or in any.
  std::vector<std::string> children(const std::string& N, bool own) {
    const std::string sql = "select `类别编号` from personmanage_sort where `上级编号`='" + N +
                            "'" + (own ? " and `分类项`='部门'" : "");
    std::vector<std::string> out;
    for (const auto& row : database_.rows(sql)) out.push_back(row[0] == "NULL" ? "" : row[0]);
    return out;
  }

  // The collection as the two routines calling each other made it, one statement per category:
  // the children in the classification, then (each number once) their children in any
  // classification, each of which is collected in turn. The shapes are shallow enough for the
  // recursion.
  std::vector<std::string> reference(const std::string& N) {
    std::vector<std::string> list;
    std::unordered_set<std::string> seen{N};
    walk(N, seen, list);
    return list;
  }

  void walk(const std::string& N, std::unordered_set<std::string>& seen,
            std::vector<std::string>& list) {
    std::vector<std::string> L, M;
    for (const std::string& number : children(N, true)) {
      if (!number.empty() && seen.insert(number).second) L.push_back(number);
    }
    list.insert(list.end(), L.begin(), L.end());
    for (const std::string& n : L) {
      for (const std::string& number : children(n, false)) {
        if (!number.empty() && seen.insert(number).second)
          M.push_back(number), list.push_back(number);
      }
    }
    for (const std::string& m : M) walk(m, seen, list);
  }
};

TEST_P(DescendantShapes, GiveWhatTheCategoryByCategoryWalkGave) {
  // wide: w with 40 children of 3 children each.
  std::string wide = "('w','0','部门','w')";
  for (int i = 1; i <= 40; ++i) {
    const std::string child = "w_" + std::to_string(i);
    wide += ",('" + child + "','w','部门','w')";
    for (int j = 1; j <= 3; ++j)
      wide += ",('" + child + "_" + std::to_string(j) + "','" + child + "','部门','w')";
  }
  categories(wide);
  // deep: a chain of 300.
  std::string deep = "('d_1','0','部门','d')";
  for (int i = 2; i <= 300; ++i) {
    deep += ",('d_" + std::to_string(i) + "','d_" + std::to_string(i - 1) + "','部门','d')";
  }
  categories(deep);
  categories(
      // a cycle below the start, and one through it
      "('c1','c3','部门','c'),('c2','c1','部门','c'),('c3','c2','部门','c'),('c4','c2','部门','c'),"
      // duplicates: one number under two parents, and twice under one
      "('u','0','部门','u'),('u1','u','部门','u'),('u2','u','部门','u'),('u1','u','部门','u'),"
      "('dup','u1','部门','u'),('dup','u2','部门','u'),('dd','dup','部门','u'),"
      // NULLs and empty numbers
      "('n','0','部门','n'),(NULL,'n','部门','n'),('','n','部门','n'),('n1','n','部门','n'),"
      "('n2','n',NULL,'n'),('n3','n1',NULL,'n'),(NULL,'n1',NULL,'n'),('n4',NULL,'部门','n'),"
      "('n5','n3','部门','n'),"
      // the classification alternating with any classification, down several levels
      "('x','0','部门','x'),('x1','x','部门','x'),('xo','x','其它','x'),('x2','x1','其它','x'),"
      "('x2f','x1','部门','x'),('x3','x2','部门','x'),('x3o','x2','其它','x'),"
      "('x4','x3','其它','x'),('x5','x4','部门','x'),('x6','x5','其它','x'),"
      // the server's comparison: case and trailing blanks
      "('k','0','部门','k'),('K1','k','部门','k'),('k2','k1','部门','k'),('k3','k2 ','其它','k'),"
      // a number met first two levels up from where it is met again
      "('p','0','部门','p'),('p1','p','部门','p'),('p1b','p','部门','p'),('p2','p1','部门','p'),"
      "('z','p1b','其它','p'),('z','p2','部门','p'),('z1','z','其它','p'),('z2','z1','部门','p')");

  const OnPath on(std::get<0>(GetParam()));
  struct Start {
    const char* number;
    // At most, on the recursive path: two where no child is in another classification, more
    // where the look for them narrows down to the categories that have some.
    long statements;
  };
  const Start starts[] = {{"w", 2},  {"d_1", 2}, {"c1", 2}, {"u", 2},  {"n", 7},
                          {"x", 12}, {"k", 3},   {"p", 8},  {"0", 45}, {"none", 1}};
  for (const Start& s : starts) {
    SCOPED_TRACE(s.number);
    const std::vector<std::string> expected = reference(s.number);
    const long before = questions();
    EXPECT_EQ(collect(s.number), expected);
    // The status query itself counts once; the first walk of the session also reads the
    // table's indexes.
    if (std::get<0>(GetParam()) == Path::recursive) {
      EXPECT_LE(questions() - before - 1, s.statements + (&s == &starts[0] ? 1 : 0));
    }
  }

  // From the category's id, as a node change starts: one statement where the table's indexes
  // make the recursion lookups (the reference schema), the number looked up first elsewhere.
  const bool at_once =
      std::get<0>(GetParam()) == Path::recursive && std::get<1>(GetParam()) == Schema::reference;
  for (const Start& s : starts) {
    const auto ids =
        database_.rows("select `id` from personmanage_sort where `分类项`='部门' and `类别编号`='" +
                       std::string(s.number) + "'");
    if (ids.empty()) continue;
    SCOPED_TRACE(std::string("by id: ") + s.number);
    const std::vector<std::string> expected = reference(s.number);
    const long before = questions();
    EXPECT_EQ(collect_by_id(std::stoi(ids[0][0]), s.number), expected);
    if (at_once) {
      EXPECT_EQ(questions() - before - 1, 1);
    }
  }
}

std::string name_of(const testing::TestParamInfo<std::tuple<Path, Schema>>& info) {
  const char* path = std::get<0>(info.param) == Path::recursive ? "recursive" : "per_level";
  const Schema schema = std::get<1>(info.param);
  return std::string(path) + (schema == Schema::reference     ? "_reference"
                              : schema == Schema::parent_only ? "_parent_only"
                                                              : "_no_index");
}

INSTANTIATE_TEST_SUITE_P(Tables, DescendantShapes,
                         testing::Combine(testing::Values(Path::recursive, Path::per_level),
                                          testing::Values(Schema::reference, Schema::parent_only,
                                                          Schema::none)),
                         name_of);

}  // namespace
