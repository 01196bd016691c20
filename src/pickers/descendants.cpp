#include "pickers/descendants.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "category/subtree_walk.h"
#include "category/table_facts.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_batches.h"
#include "db/statement_log.h"
#include "host/brisem.h"
#include "pickers/picker_modes.h"
#include "pickers/picker_session.h"

namespace pickers {
namespace {

constexpr char kTable[] = "personmanage_sort";

// Statements up to this size are sent without asking the server for its limit: a server takes
// 16 kB at the least a host may set it to, less the room below.
constexpr std::size_t kUnaskedSize = 15 * 1024;
// What the host adds to a list statement when it pages or counts it, and the packet's own bytes,
// with room to spare.
constexpr std::size_t kHostRoom = 1024;

// The largest statement to send: the server's max_allowed_packet less kHostRoom, asked once per
// picker call and only once a statement larger than kUnaskedSize is wanted.
std::size_t limit(选择会话& 会话, std::size_t wanted) {
  if (会话.语句上限 != 0) return 会话.语句上限;
  if (wanted <= kUnaskedSize) return kUnaskedSize;
  const db::QueryResult packet = db::query(会话.全局_Mysql句柄, "select @@max_allowed_packet");
  const int64_t bytes = packet.has_rows() ? packet.rows.integer(0) : 0;
  会话.语句上限 = bytes > static_cast<int64_t>(kUnaskedSize + kHostRoom)
                      ? static_cast<std::size_t>(bytes) - kHostRoom
                      : kUnaskedSize;
  return 会话.语句上限;
}

// Runs a statement of the collection, logged as it is sent (an empty one is not sent).
db::QueryResult logged_query(std::string_view statement, 选择会话& 会话) {
  if (statement.empty()) return {};  // fails as db::query would
  return db::logged_query(会话.全局_Mysql句柄, 会话.全局_员工编号, kTable, std::string(statement));
}

const std::vector<std::string> kNone;

// What is known of the branch so far. The comparison of numbers with 上级编号 stays the
// server's (the column's collation): every list is the server's answer for one number as
// stored.
struct Branch {
  // The children in the classification of every number of `read`, in the order the server
  // gives them (a number without children has no entry).
  category::ChildLists own;
  std::unordered_set<std::string> read;
  // The children in any classification of the numbers of `checked` that have children in
  // another classification; a checked number without such children has the list of `own`.
  category::ChildLists any;
  std::unordered_set<std::string> checked;
};

// The collection as the walk one category at a time gives it, over what is known of the branch;
// the numbers whose lists it needed and did not find come back for reading.
struct Walk {
  std::vector<std::string> numbers;
  std::vector<std::string> unread, unchecked;
};

Walk walk(const std::string& start, const Branch& branch) {
  Walk w;
  std::unordered_set<std::string> seen{start}, unread, unchecked;
  const auto own = [&](const std::string& n) -> const std::vector<std::string>& {
    if (!branch.read.contains(n)) {
      if (unread.insert(n).second) w.unread.push_back(n);
      return kNone;
    }
    const auto found = branch.own.find(n);
    return found != branch.own.end() ? found->second : kNone;
  };
  const auto any = [&](const std::string& n) -> const std::vector<std::string>& {
    if (!branch.checked.contains(n)) {
      if (unchecked.insert(n).second) w.unchecked.push_back(n);
      return own(n);
    }
    const auto found = branch.any.find(n);
    return found != branch.any.end() ? found->second : own(n);
  };
  const auto take = [&](const std::vector<std::string>& from, std::vector<std::string>& into) {
    for (const std::string& number : from) {
      if (number.empty() || !seen.insert(number).second) continue;
      w.numbers.push_back(number);
      into.push_back(number);
    }
  };
  // One category's children in the classification, then their children in any classification:
  // the grandchildren, each walked entirely before the next.
  const auto step = [&](const std::string& n) {
    std::vector<std::string> children, grandchildren;
    take(own(n), children);
    for (const std::string& child : children) take(any(child), grandchildren);
    return grandchildren;
  };
  category::depth_first(step(start), step);
  return w;
}

// Reads the children in the classification of the branch below the roots: in one recursive
// statement where the server has one, else one statement per level.
bool read_own(const std::vector<std::string>& roots, Branch& branch, 选择会话& 会话) {
  const auto run = [&会话](std::string_view statement) { return logged_query(statement, 会话); };
  const std::string& F = 会话.全局_分类项;
  std::optional<category::ChildLists> lists =
      category::read_branch_at_once(会话.全局_Mysql句柄, kTable, F, roots, run);
  if (!lists) {
    lists = category::read_branch(
        roots, category::table_level_reader(会话.全局_Mysql句柄, kTable, F, false, run));
  }
  if (!lists) return false;
  // Each number reached had its children read (those without a number have none).
  for (const std::string& root : roots) branch.read.insert(root);
  for (auto& [parent, children] : *lists) {
    for (const std::string& child : children) {
      if (!child.empty()) branch.read.insert(child);
    }
    branch.own.emplace(parent, std::move(children));
  }
  return true;
}

// Whether any of the numbers has a child in another classification than the current one (a
// NULL classification included), in one statement.
enum class Others { none, some, too_long, failed };

Others other_children(const std::vector<std::string>& numbers, std::size_t first, std::size_t end,
                      选择会话& 会话) {
  db::Sql sql(会话.全局_Mysql句柄);
  sql.lit("select `id` from personmanage_sort where `上级编号` in ('").q(numbers[first]);
  for (std::size_t i = first + 1; i < end; ++i) sql.lit("','").q(numbers[i]);
  sql.lit("') and not (`分类项` <=> '").q(会话.全局_分类项).lit("') limit 1");
  if (sql.str().empty()) return Others::failed;
  if (sql.str().size() > limit(会话, sql.str().size())) return Others::too_long;
  const db::QueryResult found = logged_query(sql.str(), 会话);
  if (found.outcome != db::Outcome::stored) return Others::failed;
  return found.rows.empty() ? Others::none : Others::some;
}

// The children in any classification of one number, in the order the server gives them.
bool read_any(const std::string& number, Branch& branch, 选择会话& 会话) {
  db::Sql sql(会话.全局_Mysql句柄);
  sql.lit("select * from personmanage_sort where `上级编号`='").q(number).lit("'");
  db::QueryResult found = logged_query(sql.str(), 会话);
  if (found.outcome != db::Outcome::stored) return false;
  std::vector<std::string>& children = branch.any[number];
  for (uint64_t i = 0; i < found.rows.row_count(); ++i, found.rows.next()) {
    children.push_back(found.rows.text("类别编号"));
  }
  return true;
}

// Looks for children in other classifications below numbers[first, end): one statement for the
// range, and the halves of a range that has some, down to the numbers that have them, whose
// children are then read whole. Children in another classification are rare: most ranges end at
// the first statement.
收集结果 check(const std::vector<std::string>& numbers, std::size_t first, std::size_t end,
               Branch& branch, 选择会话& 会话) {
  if (first == end) return 收集结果::完成;
  switch (other_children(numbers, first, end, 会话)) {
    case Others::failed:
      return 收集结果::失败;
    case Others::none:
      for (std::size_t i = first; i < end; ++i) branch.checked.insert(numbers[i]);
      return 收集结果::完成;
    case Others::some:
      if (end - first > 1) break;
      branch.checked.insert(numbers[first]);
      return read_any(numbers[first], branch, 会话) ? 收集结果::完成 : 收集结果::失败;
    case Others::too_long:
      if (end - first == 1) return 收集结果::过大;  // a number that no statement can carry
      break;
  }
  const std::size_t middle = first + (end - first) / 2;
  const 收集结果 before = check(numbers, first, middle, branch, 会话);
  return before != 收集结果::完成 ? before : check(numbers, middle, end, branch, 会话);
}

// Where the collection gets the lists it lacks: from the server, statement by statement, or from
// the branch one statement read with the category's number (a list it does not hold comes from
// the server after all).
class Source {
 public:
  explicit Source(const 预读分支* read) : read_(read != nullptr && read->有 ? read : nullptr) {}

  bool own(const std::vector<std::string>& roots, Branch& branch, 选择会话& 会话) const {
    if (read_ != nullptr && own_from_read(roots, branch)) return true;
    return read_own(roots, branch, 会话);
  }

  收集结果 check(const std::vector<std::string>& numbers, Branch& branch, 选择会话& 会话) const {
    if (read_ != nullptr && check_from_read(numbers, branch)) return 收集结果::完成;
    return pickers::check(numbers, 0, numbers.size(), branch, 会话);
  }

 private:
  // The lists of the children in the classification below the roots, as read_own gives them.
  bool own_from_read(const std::vector<std::string>& roots, Branch& branch) const {
    category::ChildLists found;
    std::vector<std::string> level;
    std::unordered_set<std::string> queued;
    for (const std::string& root : roots) {
      if (!root.empty() && queued.insert(root).second) level.push_back(root);
    }
    while (!level.empty()) {
      std::vector<std::string> next;
      for (const std::string& number : level) {
        const std::vector<std::string>* children = read_->in_classification(number);
        if (children == nullptr) return false;
        for (const std::string& child : *children) {
          if (!child.empty() && queued.insert(child).second) next.push_back(child);
        }
        found.emplace(number, *children);
      }
      level = std::move(next);
    }
    for (const std::string& root : roots) branch.read.insert(root);
    for (auto& [parent, children] : found) {
      for (const std::string& child : children) {
        if (!child.empty()) branch.read.insert(child);
      }
      branch.own.emplace(parent, std::move(children));
    }
    return true;
  }

  // As check: each number checked, with its children in any classification where some are in
  // another one.
  bool check_from_read(const std::vector<std::string>& numbers, Branch& branch) const {
    for (const std::string& number : numbers) {
      if (read_->any.find(number) == read_->any.end()) return false;
    }
    for (const std::string& number : numbers) {
      branch.checked.insert(number);
      if (read_->with_others.contains(number)) branch.any[number] = read_->any.at(number);
    }
    return true;
  }

  const 预读分支* read_;
};

// The category's number and its branch in one statement: a recursive one anchored on the id,
// whose rows (d, p, i, n, o) are a category met d = 1 an odd, d = 0 an even number of levels
// below the start (d = 2: the start), the id p of the category it was met under, its own id and
// number, and whether it is in the classification. Below a category met at an even level the
// children in the classification are read, below one met at an odd level those in any: the
// levels of the walk. UNION ends a cycle (a category met again along the same parent at the same
// parity adds no row), and rows without a number have no children read, as in the statements per
// level.
//
// Taken only where it costs what the statements it replaces cost: the server runs recursive WITH
// and the table's indexes make each level lookups (category::branch_read gives the recursive
// form), children of any classification are found through an index led by 上级编号 too, and the
// table is keyed by `id` (one row for the id, and the siblings come in `id` order as the
// statements per category give them). Elsewhere (a table whose levels would each scan it, a
// server without recursion) the number is looked up and the branch read as before: linear.
constexpr char kRecursiveName[] = "duoyong_picker_rows";
constexpr int64_t kRecursionCap = 1000;    // as the branch reading's own cap (subtree_walk.cpp)
constexpr int64_t kUncapped = 4294967295;  // the servers' largest setting

std::optional<int64_t> id_of(std::string_view text) {
  int64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

bool one_statement_fits(选择会话& 会话) {
  const int32_t C = 会话.全局_Mysql句柄;
  const db::Runner run = db::runner_of(C);
  if (category::branch_read(C, kTable, run) != category::BranchRead::recursive) return false;
  const category::TableFacts facts = category::table_facts(C, kTable, run);
  return facts.known && facts.keyed_by_id && facts.parent_lookup_any;
}

std::string branch_statement(int32_t V, 选择会话& 会话, bool mariadb, int64_t cap) {
  const std::string& F = 会话.全局_分类项;
  db::Sql sql(会话.全局_Mysql句柄);
  if (mariadb) sql.lit("set statement max_recursive_iterations=").num(cap).lit(" for ");
  sql.lit("with recursive ").qn(kRecursiveName).lit("(`d`,`p`,`i`,`n`,`o`) as (");
  sql.lit("select 2,0,s.`id`,s.`类别编号`,1 from personmanage_sort as s where s.`id`='").num(V);
  sql.lit("' and s.`分类项`='").q(F).lit("'");
  sql.lit(" union select case when b.`d`=1 then 0 else 1 end,b.`i`,t.`id`,t.`类别编号`,");
  sql.lit("t.`分类项`<=>'").q(F).lit("' from ").qn(kRecursiveName);
  sql.lit(" as b join personmanage_sort as t on t.`上级编号`=b.`n` where length(b.`n`)>0 and ");
  sql.lit("(b.`d`=1 or t.`分类项`='").q(F).lit("')) select ");
  if (!mariadb) sql.lit("/*+ SET_VAR(cte_max_recursion_depth=").num(cap).lit(") */ ");
  sql.lit("`d`,`p`,`i`,`n`,`o` from ").qn(kRecursiveName);
  return sql.str();
}

// A row of the statement: the parity d, the parent's id p, the category's id i and number n, and
// whether it is in the classification (o).
struct ReadRow {
  int32_t d;
  int64_t p, i;
  std::string n;
  bool o;
};

// Children of one parity: (id, row), put in `id` order, each id once.
using Children = std::vector<std::pair<int64_t, const ReadRow*>>;

void in_id_order(Children& children) {
  std::stable_sort(children.begin(), children.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  children.erase(std::unique(children.begin(), children.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 children.end());
}

// The statement's rows; nullopt where one has no id to put siblings in order by.
std::optional<std::vector<ReadRow>> rows_of(db::ResultSet& rows) {
  std::vector<ReadRow> read;
  read.reserve(rows.row_count());
  for (rows.first(); rows.at_row(); rows.next()) {
    const std::optional<int64_t> p = id_of(rows.text(1)), i = id_of(rows.text(2));
    if (!p || !i) return std::nullopt;
    read.push_back({rows.integer(0), *p, *i, rows.text(3), rows.integer(4) != 0});
  }
  return read;
}

// Each number's children by the parity it was met at, in `id` order, each id once: a number met
// under several categories of that number gets their rows once. False where a row's parent is
// not among the rows.
bool lists_from(const std::vector<ReadRow>& read, 预读分支& 分支) {
  std::unordered_map<int64_t, std::string> number_of;
  for (const ReadRow& row : read) number_of.emplace(row.i, row.n);
  std::unordered_map<std::string, Children> even, odd;
  for (const ReadRow& row : read) {
    if (row.d == 2) continue;
    const auto parent = number_of.find(row.p);
    if (parent == number_of.end()) return false;
    (row.d == 1 ? even : odd)[parent->second].emplace_back(row.i, &row);
  }
  // Every number met has its list, an empty one where it has no children.
  for (const ReadRow& row : read) {
    if (row.n.empty()) continue;
    if (row.d == 1) {
      分支.any.try_emplace(row.n);
      分支.any_own.try_emplace(row.n);
    } else {
      分支.own.try_emplace(row.n);
    }
  }
  for (auto& [parent, children] : even) {
    in_id_order(children);
    std::vector<std::string>& list = 分支.own[parent];
    for (const auto& child : children) list.push_back(child.second->n);
  }
  for (auto& [parent, children] : odd) {
    in_id_order(children);
    std::vector<std::string>& list = 分支.any[parent];
    std::vector<std::string>& own = 分支.any_own[parent];
    for (const auto& child : children) {
      list.push_back(child.second->n);
      if (child.second->o) {
        own.push_back(child.second->n);
      } else {
        分支.with_others.insert(parent);
      }
    }
  }
  return true;
}

// Sends the statement; nullopt where it failed, and the number is then looked up as before. A
// recursion cut at the cap fails on MySQL and warns on MariaDB: there its rows still hold the
// start, whose branch the collection then reads as before (分支.有 stays false).
std::optional<std::string> read_at_once(int32_t V, 选择会话& 会话, 预读分支& 分支) {
  const int32_t C = 会话.全局_Mysql句柄;
  const db::Runner run = db::runner_of(C);
  // Uncapped where the branch reading would have no cheaper way either (category::can_read_whole).
  const int64_t cap = category::can_read_whole(C, kTable, run) ? kRecursionCap : kUncapped;
  const std::string statement = branch_statement(V, 会话, db::server_version(C).mariadb, cap);
  if (statement.empty() || statement.size() > limit(会话, statement.size())) return std::nullopt;
  db::QueryResult rows = logged_query(statement, 会话);
  if (rows.outcome != db::Outcome::stored) return std::nullopt;
  const std::optional<unsigned int> warnings = db::warning_count(C);
  if (!warnings) return std::nullopt;
  if (*warnings != 0) {
    for (rows.rows.first(); rows.rows.at_row(); rows.rows.next()) {
      if (rows.rows.integer(0) == 2) return rows.rows.text(3);
    }
    return std::nullopt;
  }
  const std::optional<std::vector<ReadRow>> read = rows_of(rows.rows);
  rows.rows.release();
  if (!read || !lists_from(*read, 分支)) return std::nullopt;
  std::string start;
  for (const ReadRow& row : *read) {
    if (row.d == 2) start = row.n;
  }
  分支.有 = true;
  return start;
}

}  // namespace

const std::vector<std::string>* 预读分支::in_classification(const std::string& number) const {
  if (const auto found = own.find(number); found != own.end()) return &found->second;
  if (const auto found = any_own.find(number); found != any_own.end()) return &found->second;
  return nullptr;
}

std::string 子程序_取选中类别编号(int32_t V, 选择会话& 会话, 预读分支* 分支) {
  const auto& state = 会话;
  const int32_t C = state.全局_Mysql句柄;
  host::trace("001_043_2001_006", state.全局_员工编号);
  if (分支 != nullptr && one_statement_fits(会话)) {
    if (std::optional<std::string> number = read_at_once(V, 会话, *分支)) return *number;
    *分支 = {};
  }
  db::Sql sql(C);
  sql.lit("select * from  personmanage_sort  where `id`='")
      .num(V)
      .lit("' and `分类项`='")
      .q(state.全局_分类项)
      .lit("'");
  const db::QueryResult found =
      db::logged_query(C, state.全局_员工编号, "personmanage_sort", sql.str());
  return found.has_rows() ? found.rows.text("类别编号") : std::string();
}

// The walk reads, for each category, its children in the classification, and for each child its
// children in any classification. Instead of those statements, the branch in the classification
// is read at once (category::read_branch_at_once, or by levels), the walk is made on the client,
// and the children in other classifications of the categories the walk needed them for are
// looked for in one statement; where some exist, what they lead to is read in the same way, until
// the walk needs nothing it has not read. Where 子程序_取选中类别编号 read the branch with the
// number, the same walk takes those lists from what it read, and nothing more is sent.
收集结果 子程序_收集下级编号(const std::string& N, 选择会话& 会话, const 预读分支* 预读) {
  host::trace("001_043_2001_007", 会话.全局_员工编号);
  const Source source(预读);
  Branch branch;
  std::vector<std::string> roots{N};
  while (true) {
    if (!roots.empty() && !source.own(roots, branch, 会话)) return 收集结果::失败;
    Walk w = walk(N, branch);
    if (!w.unread.empty()) {
      roots = std::move(w.unread);
      continue;
    }
    roots.clear();
    if (w.unchecked.empty()) {
      auto& list = 会话.全局_下级编号列表;
      list.insert(list.end(), w.numbers.begin(), w.numbers.end());
      return 收集结果::完成;
    }
    host::trace("001_043_2001_008", 会话.全局_员工编号);
    const 收集结果 checked = source.check(w.unchecked, branch, 会话);
    if (checked != 收集结果::完成) return checked;
  }
}

bool 子程序_生成下级条件(db::Sql& 语句, const std::string* 本身, 选择会话& 会话) {
  const auto& state = 会话;
  host::trace("001_043_2001_012", state.全局_员工编号);
  const auto& numbers = state.全局_下级编号列表;
  if (numbers.empty()) return false;
  if (state.全局_标记 == 模式::客户) {
    语句.lit("`客户类别` in ('");
  } else if (state.全局_标记 == 模式::类别 || state.全局_选部门) {
    语句.lit("`类别编号` in ('");
  } else {
    语句.lit("`所属部门` in ('");
  }
  // One list of constants: the server finds a row's value in it by search (or turns a long one
  // into a table it joins), so the statement costs time linear in the rows it reads, where one
  // "or" term per number cost rows times numbers.
  语句.q(numbers.front());
  for (std::size_t i = 1; i < numbers.size(); ++i) 语句.lit("','").q(numbers[i]);
  if (本身 != nullptr) 语句.lit("','").q(*本身);
  语句.lit("')");
  return true;
}

bool 子程序_语句可发送(const std::string& 语句, 选择会话& 会话) {
  return !语句.empty() && 语句.size() <= limit(会话, 语句.size());
}

}  // namespace pickers
