/*
 * Runs the category and configuration queries in two forms: step by step, with further statements
 * for what each result leads to, and combined into one statement. Results are stored whole on the
 * client, so a loop can send further statements on the same connection while it still reads rows.
 * Text values are quoted by q() before they enter the SQL, and a failed statement leaves as an
 * exception from run(). The two forms of an operation do not always return the same figure, since
 * the combined ones count result rows.
 */
#include "raw_sequences.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace dybench {
namespace {

using Result = std::unique_ptr<MYSQL_RES, decltype(&mysql_free_result)>;

Result run(MYSQL* mysql, const std::string& sql) {
  if (mysql_real_query(mysql, sql.data(), sql.size()) != 0) {
    throw std::runtime_error(mysql_error(mysql));
  }
  return {mysql_store_result(mysql), mysql_free_result};
}

std::string q(MYSQL* mysql, const std::string& value) {
  // Escaping can double each byte and adds a terminator, hence 2n + 1; the returned length then
  // trims the buffer. The connection is needed because escaping depends on its character set.
  std::string out(value.size() * 2 + 1, '\0');
  out.resize(mysql_real_escape_string(mysql, out.data(), value.data(), value.size()));
  return "'" + out + "'";
}

// Gives -1 for a missing column. Callers index the row with the result unchecked, so the statement
// must select the name they ask for.
int column(const Result& r, const char* name) {
  for (unsigned i = 0; i < mysql_num_fields(r.get()); ++i) {
    if (std::string(mysql_fetch_field_direct(r.get(), i)->name) == name) return static_cast<int>(i);
  }
  return -1;
}

// NULL reads as empty text. The lengths belong to the row fetched last from r, so row must be that
// one.
std::string text(const Result& r, MYSQL_ROW row, int c) {
  return row[c] != nullptr ? std::string(row[c], mysql_fetch_lengths(r.get())[c]) : std::string();
}

long rows_of(const Result& r) { return static_cast<long>(mysql_num_rows(r.get())); }

// The number of a loadable category row (id above 0, a number and a name), else empty.
std::string loadable_number(const Result& r, MYSQL_ROW row) {
  const int id = column(r, "id");
  const std::string number = text(r, row, column(r, "类别编号"));
  // The NULL test has to come before atoi. An empty number needs no test here, as it is returned
  // as empty anyway.
  const bool loadable =
      row[id] != nullptr && std::atoi(row[id]) > 0 && !text(r, row, column(r, "类别名称")).empty();
  return loadable ? number : std::string();
}

// The loadable rows of a children statement of the first design, each with its count.
long children_with_counts(MYSQL* mysql, const std::string& N, const std::string& F) {
  const Result r = run(mysql, "select * from `personmanage_sort` where `上级编号`=" + q(mysql, N) +
                                  " and `分类项`=" + q(mysql, F) + " order by `id`");
  long loaded = 0;
  while (MYSQL_ROW row = mysql_fetch_row(r.get())) {
    const std::string n = loadable_number(r, row);
    if (n.empty()) continue;
    ++loaded;
    // The count itself is not read; the statement is sent for its round trip, and its result is
    // freed at once.
    run(mysql, "select count(*) from `personmanage_sort` where `上级编号`=" + q(mysql, n) +
                   " and `分类项`=" + q(mysql, F));
  }
  return loaded;
}

// Expects the enclosing statement to call the child row c. It answers for all rows within that
// statement, where the step-by-step form sends one count per child.
std::string has_children(MYSQL* mysql, const std::string& F) {
  return "exists(select 1 from `personmanage_sort` g where g.`上级编号`=c.`类别编号` and "
         "g.`分类项`=" +
         q(mysql, F) + ") as `有下级`";
}

std::vector<std::string> child_numbers(MYSQL* mysql, const std::string& N, const std::string& F) {
  const Result r = run(mysql, "select * from `personmanage_sort` where `分类项`=" + q(mysql, F) +
                                  " and `上级编号`=" + q(mysql, N));
  const int number = column(r, "类别编号");
  std::vector<std::string> numbers;
  while (MYSQL_ROW row = mysql_fetch_row(r.get())) numbers.push_back(text(r, row, number));
  return numbers;
}

// No row and a NULL content both give empty text.
std::string first_content(const Result& r) {
  MYSQL_ROW row = mysql_fetch_row(r.get());
  return row != nullptr ? text(r, row, column(r, "内容")) : std::string();
}

}  // namespace

// Sends one statement for the top level, one per loadable top category and one per loadable child.
// Two top categories with 3 and 0 children take 1 + 2 + 3 = 6 statements and return 3.
long old_full_load(MYSQL* mysql, const std::string& F) {
  const Result top = run(mysql,
                         "select * from `personmanage_sort` where `上级编号`='0' and "
                         "`分类项`=" +
                             q(mysql, F) + " order by `id`");
  long loaded = 0;
  while (MYSQL_ROW row = mysql_fetch_row(top.get())) {
    const std::string n = loadable_number(top, row);
    if (!n.empty()) loaded += children_with_counts(mysql, n, F);
  }
  return loaded;
}

// The left join keeps a top category without children as one row with NULL child columns, so top
// categories with 3 and 0 children give 4 rows. The tests on t stand in the join condition, not in
// the where clause, so an unloadable top row still appears, but without children.
long fewest_full_load(MYSQL* mysql, const std::string& F) {
  return rows_of(
      run(mysql,
          "select t.`id`,t.`类别编号`,t.`类别名称`,t.`图标索引`,c.`id` as `下级id`,"
          "c.`类别编号` as `下级编号`,c.`类别名称` as `下级名称`,c.`图标索引` as `下级图标`," +
              has_children(mysql, F) +
              " from `personmanage_sort` t left join `personmanage_sort` c on t.`id`>0 and "
              "length(t.`类别编号`)>0 and length(t.`类别名称`)>0 and "
              "c.`上级编号`=t.`类别编号` and c.`分类项`=" +
              q(mysql, F) + " where t.`上级编号`='0' and t.`分类项`=" + q(mysql, F) +
              " order by t.`id`,c.`id`"));
}

// An unknown id, or a row without a number, ends after one statement with 0. Four loadable
// children take 1 + 1 + 4 = 6 statements.
long old_expansion(MYSQL* mysql, int id, const std::string& F) {
  std::string number;
  {
    const Result r =
        run(mysql, "select * from `personmanage_sort` where `id`=" + std::to_string(id));
    if (MYSQL_ROW row = mysql_fetch_row(r.get())) number = text(r, row, column(r, "类别编号"));
  }
  return number.empty() ? 0 : children_with_counts(mysql, number, F);
}

// Joining the parent row p by id saves the separate lookup of its number.
long fewest_expansion(MYSQL* mysql, int id, const std::string& F) {
  return rows_of(run(mysql, "select c.`id`,c.`类别编号`,c.`类别名称`,c.`图标索引`," +
                                has_children(mysql, F) +
                                " from `personmanage_sort` p join `personmanage_sort` c on "
                                "c.`上级编号`=p.`类别编号` and c.`分类项`=" +
                                q(mysql, F) + " where p.`id`=" + std::to_string(id) +
                                " and length(p.`类别编号`)>0 order by c.`id`"));
}

// Lists the start and its descendants, each once. If A has children B and C, B has E and C has D,
// the first loop follows the last child and lists B, C, D; the level walk then adds E, giving
// "A,B,C,D,E,".
std::string old_branch(MYSQL* mysql, const std::string& start_number, const std::string& F) {
  std::string start;
  {
    const Result r = run(mysql, "select * from `personmanage_sort` where `分类项`=" + q(mysql, F) +
                                    " and `类别编号`=" + q(mysql, start_number));
    if (MYSQL_ROW row = mysql_fetch_row(r.get())) start = text(r, row, column(r, "类别编号"));
  }
  if (start.empty()) return {};
  // met keeps numbers from being listed twice; walked holds the parents already followed, which
  // ends the first loop on a cycle.
  std::unordered_set<std::string> met{start}, walked{start};
  std::vector<std::string> list;
  for (std::string parent = start; !parent.empty();) {
    const std::vector<std::string> children = child_numbers(mysql, parent, F);
    parent = children.empty() ? std::string() : children.back();
    for (const auto& n : children) {
      if (!n.empty() && met.insert(n).second) list.push_back(n);
    }
    if (!parent.empty() && !walked.insert(parent).second) break;
  }
  // Starts from everything listed so far, so C and D in the example are queried a second time.
  // Only unmet numbers form the next level, so a cycle runs dry.
  std::vector<std::string> level = list;
  while (!level.empty()) {
    std::vector<std::string> found;
    for (const auto& parent : level) {
      for (const auto& n : child_numbers(mysql, parent, F)) {
        if (!n.empty() && met.insert(n).second) found.push_back(n);
      }
    }
    list.insert(list.end(), found.begin(), found.end());
    level = std::move(found);
  }
  std::string joined = start + ",";
  for (const auto& n : list) joined += n + ",";
  return joined;
}

long fewest_branch(MYSQL* mysql, const std::string& start, const std::string& F) {
  // UNION (not UNION ALL) ends a cycle: a number met again adds no row.
  return rows_of(
      run(mysql,
          "with recursive b(n,p) as (select `类别编号`,`上级编号` from `personmanage_sort` "
          "where `分类项`=" +
              q(mysql, F) + " and `类别编号`=" + q(mysql, start) +
              " union select c.`类别编号`,c.`上级编号` from `personmanage_sort` c join b on "
              "c.`上级编号`=b.n where c.`分类项`=" +
              q(mysql, F) + ") select n,p from b"));
}

// Asks for the module's own row first and for '*' only if there is none: one statement or two. A
// row with empty content still ends the search.
std::string old_config(MYSQL* mysql, const std::string& item, const std::string& module) {
  for (const std::string& m : {module, std::string("*")}) {
    const Result r = run(mysql, "select * from pz where `配置项`=" + q(mysql, item) +
                                    " and `模块号`=" + q(mysql, m));
    if (rows_of(r) > 0) return first_content(r);
  }
  return {};
}

// The comparison in the order by yields 1 for the module's own row and 0 for '*', so desc puts the
// own row first and limit 1 keeps it.
std::string fewest_config(MYSQL* mysql, const std::string& item, const std::string& module) {
  return first_content(run(mysql, "select `内容` from pz where `配置项`=" + q(mysql, item) +
                                      " and (`模块号`=" + q(mysql, module) +
                                      " or `模块号`='*') order by `模块号`=" + q(mysql, module) +
                                      " desc,`id` limit 1"));
}

}  // namespace dybench
