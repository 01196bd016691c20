#include "category/subtree_walk.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <unordered_set>
#include <utility>

#include "db/query.h"
#include "db/sql.h"
#include "platform/ui/report.h"

namespace category {

void depth_first(std::vector<std::string> first,
                 const std::function<std::vector<std::string>(const std::string&)>& descend) {
  struct Frame {
    std::vector<std::string> numbers;
    size_t next = 0;
  };
  std::vector<Frame> frames;
  frames.push_back({std::move(first)});
  while (!frames.empty()) {
    Frame& top = frames.back();
    if (top.next == top.numbers.size()) {
      frames.pop_back();
      continue;
    }
    const std::string number = std::move(top.numbers[top.next++]);
    std::vector<std::string> below = descend(number);  // may grow `frames`: `top` is spent
    if (!below.empty()) frames.push_back({std::move(below)});
  }
}

std::optional<ChildLists> read_branch(const std::vector<std::string>& roots,
                                      const LevelReader& read_level) {
  ChildLists children;
  std::unordered_set<std::string> queued;
  std::vector<std::string> level;
  for (const std::string& root : roots) {
    if (!root.empty() && queued.insert(root).second) level.push_back(root);
  }
  while (!level.empty()) {
    std::optional<std::vector<std::vector<std::string>>> read = read_level(level);
    if (!read) return std::nullopt;
    std::vector<std::string> next;
    for (size_t i = 0; i < level.size(); ++i) {
      for (const std::string& child : (*read)[i]) {
        if (!child.empty() && queued.insert(child).second) next.push_back(child);
      }
      children[level[i]] = std::move((*read)[i]);
    }
    level = std::move(next);
  }
  return children;
}

std::vector<std::string> pre_order(const std::string& start, const ChildLists& children) {
  static const std::vector<std::string> none;
  const auto of = [&children](const std::string& number) -> const std::vector<std::string>& {
    const auto found = children.find(number);
    return found != children.end() ? found->second : none;
  };
  std::vector<std::string> order;
  std::unordered_set<std::string> met{start};
  depth_first(of(start), [&](const std::string& number) {
    if (number.empty() || !met.insert(number).second) return std::vector<std::string>{};
    order.push_back(number);
    return of(number);
  });
  return order;
}

namespace {

// Statements up to this size are sent without asking the server for its limit: every server
// takes them (the smallest default of max_allowed_packet is 1 MB).
constexpr size_t kUnaskedSize = 64 * 1024;
// What a statement holds beside its parents, with room for what the client adds to it.
constexpr size_t kFixedSize = 1024;
// What one parent adds at most: " union all select <position>," and its number's literal, which
// is at worst a hex literal of twice its length behind its character set.
size_t parent_size(const std::string& number) { return 64 + 2 * number.size(); }

class LevelStatements {
 public:
  LevelStatements(int32_t connection, std::string table, std::string classification, bool locking,
                  QueryRunner run)
      : quoting_(db::quoting_of(connection)),
        table_(std::move(table)),
        classification_(std::move(classification)),
        locking_(locking),
        run_(std::move(run)) {}

  std::optional<std::vector<std::vector<std::string>>> operator()(
      const std::vector<std::string>& parents) {
    std::vector<std::vector<std::string>> children(parents.size());
    for (size_t first = 0; first < parents.size();) {
      size_t size = kFixedSize, end = first;
      while (end < parents.size()) {
        const size_t more = parent_size(parents[end]);
        if (end > first && size + more > limit(size + more)) break;
        size += more;
        ++end;
      }
      if (!read(parents, first, end, children)) return std::nullopt;
      first = end;
    }
    return children;
  }

 private:
  // The children of parents[first, end) as one statement: a derived table of positions and
  // numbers joined to the table's parent column. Each row's number goes to its parent, rows in
  // the order the server sends them.
  bool read(const std::vector<std::string>& parents, size_t first, size_t end,
            std::vector<std::vector<std::string>>& children) {
    db::Sql sql(quoting_);
    sql.lit("select p.`k`,t.`类别编号` from (select 0 as `k`,'").q(parents[first]);
    sql.lit("' as `n`");
    for (size_t i = first + 1; i < end; ++i) {
      sql.lit(" union all select ").num(static_cast<int64_t>(i - first)).lit(",'");
      sql.q(parents[i]).lit("'");
    }
    sql.lit(") as p join ").qn(table_).lit(" as t on t.`上级编号`=p.`n` where t.`分类项`='");
    sql.q(classification_).lit("'");
    if (locking_) sql.lit(" for update");
    db::QueryResult rows = run_(sql.str());
    if (rows.outcome == db::Outcome::failed) return false;
    for (rows.rows.first(); rows.rows.at_row(); rows.rows.next()) {
      const size_t k = first + static_cast<size_t>(rows.rows.integer(0));
      if (k < end) children[k].push_back(rows.rows.text(1));
    }
    return true;
  }

  // The largest statement to send. The server is asked for its max_allowed_packet only once a
  // statement of this size is wanted: most levels fit the size every server takes.
  size_t limit(size_t wanted) {
    if (wanted <= kUnaskedSize || asked_ != 0) return asked_ != 0 ? asked_ : kUnaskedSize;
    db::QueryResult packet = run_("select @@max_allowed_packet");
    const int32_t bytes = packet.has_rows() ? packet.rows.integer(0) : 0;
    asked_ = bytes > static_cast<int32_t>(kUnaskedSize) ? static_cast<size_t>(bytes) - kFixedSize
                                                        : kUnaskedSize;
    return asked_;
  }

  db::Quoting quoting_;
  std::string table_, classification_;
  bool locking_;
  QueryRunner run_;
  size_t asked_ = 0;
};

// The recursive statement's rows are (r, p, i, n): r is the position of the root a row is a
// child of, kStartRow for a category numbered as asked, kBelowRow for a child of the category
// whose id is p; i and n are the row's own id and number.
constexpr int32_t kBelowRow = -1;
constexpr int32_t kStartRow = -2;
// The name of the statement's own table of rows, which a host table of that name would hide.
constexpr char kRecursiveName[] = "duoyong_branch_rows";

// The forms of recursive WITH the server takes, with its cap on recursion lifted: MariaDB cuts
// the result short at max_recursive_iterations (with a warning), MySQL fails at
// cte_max_recursion_depth.
enum class Recursion { none, mariadb, mysql };

Recursion recursion_of(int32_t connection) {
  const db::ServerVersion v = db::server_version(connection);
  if (!v.known) return Recursion::none;
  if (v.mariadb)
    return v.major > 10 || (v.major == 10 && v.minor >= 2) ? Recursion::mariadb : Recursion::none;
  return v.major >= 8 ? Recursion::mysql : Recursion::none;
}

// Where the branch is read level by level after all, the reason goes to the failure report once,
// for whoever supports the host: the per-level path costs a statement per level, which is felt.
constexpr char kReportedAs[] = "recursive branch statement";
constexpr char kFallingBack[] = "; the branch is read level by level";

void report_failure(int32_t connection) {
  ui::report(kReportedAs, "failed: error " + std::to_string(db::client_error_number(connection)) +
                              " (" + db::client_error(connection) + ")" + kFallingBack);
}

// The first warning of the statement just run (a capped recursion, a cut row), by its code.
void report_warning(int32_t connection) {
  const db::QueryResult shown = db::query(connection, "show warnings limit 1");
  std::string what = "warned";
  if (shown.has_rows()) {
    what += ": " + shown.rows.text("Level") + " " + shown.rows.text("Code") + " (" +
            shown.rows.text("Message") + ")";
  }
  ui::report(kReportedAs, what + kFallingBack);
}

std::optional<int64_t> id_of(const std::string& text) {
  int64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

// Sends the statement around its first part (the rows r, p, i, n to start from) and turns its
// rows into child lists. Siblings are put in `id` order: that is the order the statement per
// level gets from the server for one parent, since InnoDB returns rows of equal keys (in an
// index on the parent number, or in a scan of the table) in primary-key order, and the tables
// are keyed by `id`. A row reached along several paths is kept once per parent number.
template <class First>
std::optional<NumberedBranch> read_recursively(int32_t connection, const std::string& table,
                                               const std::string& classification,
                                               const std::vector<std::string>& roots,
                                               const First& first, const QueryRunner& run = {}) {
  const Recursion recursion = recursion_of(connection);
  if (recursion == Recursion::none) return std::nullopt;
  db::Sql sql(connection);
  if (db::子程序_名称转义(table, sql.quoting()) ==
      db::子程序_名称转义(kRecursiveName, sql.quoting())) {
    return std::nullopt;
  }
  if (recursion == Recursion::mariadb) {
    sql.lit("set statement max_recursive_iterations=4294967295 for ");
  }
  sql.lit("with recursive ").qn(kRecursiveName).lit("(`r`,`p`,`i`,`n`) as (");
  first(sql);
  // Rows without a number have no children read, as in the statements per level; UNION (not
  // UNION ALL) ends a cycle, a row met again along the same parent adding nothing.
  sql.lit(" union select ").num(kBelowRow).lit(",b.`i`,t.`id`,t.`类别编号` from ");
  sql.qn(kRecursiveName).lit(" as b join ").qn(table);
  sql.lit(" as t on t.`上级编号`=b.`n` where t.`分类项`='").q(classification);
  sql.lit("' and length(b.`n`)>0) select ");
  if (recursion == Recursion::mysql) sql.lit("/*+ SET_VAR(cte_max_recursion_depth=4294967295) */ ");
  sql.lit("`r`,`p`,`i`,`n` from ").qn(kRecursiveName);
  if (sql.str().size() > kUnaskedSize) return std::nullopt;  // the level reader splits it

  db::QueryResult rows = run ? run(sql.str()) : db::query(connection, sql.str());
  if (rows.outcome != db::Outcome::stored) {
    report_failure(connection);
    return std::nullopt;
  }
  // A client library that cannot tell its warnings cannot tell a capped result either.
  const std::optional<unsigned int> warnings = db::warning_count(connection);
  if (!warnings) return std::nullopt;
  if (*warnings != 0) {
    rows.rows.release();
    report_warning(connection);
    return std::nullopt;
  }
  struct Row {
    int32_t r;
    int64_t p, i;
    std::string n;
  };
  std::vector<Row> read;
  read.reserve(rows.rows.row_count());
  std::unordered_map<int64_t, std::string> number_of;
  for (rows.rows.first(); rows.rows.at_row(); rows.rows.next()) {
    const std::optional<int64_t> p = id_of(rows.rows.text(1)), i = id_of(rows.rows.text(2));
    if (!p || !i) return std::nullopt;  // no id to order siblings by
    read.push_back({rows.rows.integer(0), *p, *i, rows.rows.text(3)});
    number_of.emplace(*i, read.back().n);
  }
  rows.rows.release();

  NumberedBranch branch;
  std::unordered_map<std::string, std::vector<std::pair<int64_t, std::string>>> below;
  std::optional<int64_t> start_id;  // the first category numbered as asked
  for (Row& row : read) {
    const std::string* parent = nullptr;
    if (row.r == kStartRow) {
      if (!start_id || row.i < *start_id) start_id = row.i, branch.start = row.n;
    } else if (row.r == kBelowRow) {
      const auto found = number_of.find(row.p);
      if (found != number_of.end()) parent = &found->second;
    } else if (row.r >= 0 && static_cast<size_t>(row.r) < roots.size()) {
      parent = &roots[static_cast<size_t>(row.r)];
    }
    if (parent != nullptr) below[*parent].emplace_back(row.i, std::move(row.n));
  }
  for (auto& [parent, children] : below) {
    std::stable_sort(children.begin(), children.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string>& list = branch.children[parent];
    for (size_t k = 0; k < children.size(); ++k) {
      if (k == 0 || children[k].first != children[k - 1].first) {
        list.push_back(std::move(children[k].second));
      }
    }
  }
  return branch;
}

}  // namespace

std::optional<ChildLists> read_branch_at_once(int32_t connection, const std::string& table,
                                              const std::string& classification,
                                              const std::vector<std::string>& roots,
                                              const QueryRunner& run) {
  // The roots as read_branch takes them: each non-empty number once.
  std::vector<std::string> level;
  std::unordered_set<std::string> queued;
  for (const std::string& root : roots) {
    if (!root.empty() && queued.insert(root).second) level.push_back(root);
  }
  if (level.empty()) return ChildLists{};
  std::optional<NumberedBranch> branch = read_recursively(
      connection, table, classification, level,
      [&](db::Sql& sql) {
        sql.lit("select p.`k`,t.`id`,t.`id`,t.`类别编号` from (select 0 as `k`,'").q(level[0]);
        sql.lit("' as `n`");
        for (size_t i = 1; i < level.size(); ++i) {
          sql.lit(" union all select ").num(static_cast<int64_t>(i)).lit(",'").q(level[i]);
          sql.lit("'");
        }
        sql.lit(") as p join ").qn(table).lit(" as t on t.`上级编号`=p.`n` where t.`分类项`='");
        sql.q(classification).lit("'");
      },
      run);
  if (!branch) return std::nullopt;
  return std::move(branch->children);
}

std::optional<NumberedBranch> read_numbered_branch_at_once(int32_t connection,
                                                           const std::string& table,
                                                           const std::string& classification,
                                                           const std::string& number) {
  return read_recursively(connection, table, classification, {}, [&](db::Sql& sql) {
    sql.lit("select ").num(kStartRow).lit(",s.`id`,s.`id`,s.`类别编号` from ").qn(table);
    sql.lit(" as s where s.`分类项`='").q(classification).lit("' and s.`类别编号`='").q(number);
    sql.lit("'");
  });
}

LevelReader table_level_reader(int32_t connection, const std::string& table,
                               const std::string& classification, bool locking, QueryRunner run) {
  auto statements =
      std::make_shared<LevelStatements>(connection, table, classification, locking, std::move(run));
  return [statements](const std::vector<std::string>& parents) { return (*statements)(parents); };
}

}  // namespace category
