#include "category/subtree_walk.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "category/table_facts.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_batches.h"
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

// The children of a level, one statement per run of parents (a derived table of positions and
// numbers joined to the table's parent column), as many parents in a statement as the server's
// packet limit takes. Each row's number goes to its parent; one parent's children come in `id`
// order, the order the recursive statement and the client's walk keep too (on a table keyed by
// `id` the order the server returns them in without being asked, elsewhere asked for).
class LevelStatements {
 public:
  LevelStatements(int32_t connection, std::string table, std::string classification, bool locking,
                  QueryRunner run)
      : connection_(connection),
        table_(std::move(table)),
        classification_(std::move(classification)),
        locking_(locking),
        run_(std::move(run)) {}

  std::optional<std::vector<std::vector<std::string>>> operator()(
      const std::vector<std::string>& parents) {
    if (!facts_read_) {
      // Asked for only where the server would not give it unasked (the statement stays as the
      // host has always logged it on a table keyed by `id`).
      const TableFacts facts = table_facts(connection_, table_, run_);
      by_id_ = facts.has_id && !facts.keyed_by_id;
      facts_read_ = true;
    }
    std::vector<std::vector<std::string>> children(parents.size());
    const db::Batched sent = db::send_in_batches(
        connection_, parents, db::kValueTableRow,
        [this, &parents](db::Sql& sql, size_t first, size_t end) {
          sql.lit("select p.`k`,t.`类别编号` from ");
          db::value_table(sql, parents, first, end);
          sql.lit(" as p join ").qn(table_).lit(" as t on t.`上级编号`=p.`n` where t.`分类项`='");
          sql.q(classification_).lit("'");
          if (by_id_) sql.lit(" order by p.`k`,t.`id`");
          if (locking_) sql.lit(" for update");
        },
        [this, &children](const std::string& statement, size_t first, size_t end) {
          db::QueryResult rows = run_(statement);
          if (rows.outcome == db::Outcome::failed) return false;
          for (rows.rows.first(); rows.rows.at_row(); rows.rows.next()) {
            const size_t k = first + static_cast<size_t>(rows.rows.integer(0));
            if (k < end) children[k].push_back(rows.rows.text(1));
          }
          return true;
        },
        run_);
    if (sent != db::Batched::sent) return std::nullopt;
    return children;
  }

 private:
  int32_t connection_;
  std::string table_, classification_;
  bool locking_;
  QueryRunner run_;
  bool facts_read_ = false, by_id_ = false;
};

// Texts given dense ids in the order first met, in one open-addressed table over one buffer of
// the texts: a classification of any size is interned with a handful of allocations, not one per
// text. A slot holds where its text lies, so a lookup touches the slot and, on a likely match
// (its hash's upper half equal), the text.
class TextIds {
 public:
  static constexpr int32_t kNone = -1;

  explicit TextIds(size_t expected = 0) { rehash(expected); }

  // The id of text, a new one if it was not met before (`added`); kNone beyond 4 GB of texts.
  int32_t intern(std::string_view text, bool& added) {
    const uint64_t hash = std::hash<std::string_view>{}(text);
    const size_t at = slot_of(text, hash);
    added = slots_[at].id == kNone;
    if (!added) return slots_[at].id;
    if (texts_.size() + text.size() > UINT32_MAX) {
      added = false;
      return kNone;
    }
    const auto id = static_cast<int32_t>(count_++);
    slots_[at] = {static_cast<uint32_t>(hash >> 32), id, static_cast<uint32_t>(texts_.size()),
                  static_cast<uint32_t>(text.size())};
    texts_.append(text);
    if (count_ * 2 > slots_.size()) rehash(count_);
    return id;
  }

  int32_t find(std::string_view text) const {
    return slots_[slot_of(text, std::hash<std::string_view>{}(text))].id;
  }

  size_t size() const { return count_; }

 private:
  struct Slot {
    uint32_t tag = 0;  // the hash's upper half
    int32_t id = kNone;
    uint32_t begin = 0, length = 0;  // the text in texts_
  };

  // The slot of text, or the free one where it would go.
  size_t slot_of(std::string_view text, uint64_t hash) const {
    const size_t mask = slots_.size() - 1;
    const auto tag = static_cast<uint32_t>(hash >> 32);
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.id == kNone) return at;
      if (slot.tag == tag && slot.length == text.size() &&
          std::string_view(texts_).substr(slot.begin, slot.length) == text) {
        return at;
      }
    }
  }

  // Room for twice `count` slots at least (a power of two), the ids kept.
  void rehash(size_t count) {
    size_t capacity = 16;
    while (capacity < count * 2 + 2) capacity *= 2;
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(capacity, Slot{});
    for (const Slot& slot : old) {
      if (slot.id == kNone) continue;
      const std::string_view text = std::string_view(texts_).substr(slot.begin, slot.length);
      size_t at = std::hash<std::string_view>{}(text) & (capacity - 1);
      while (slots_[at].id != kNone) at = (at + 1) & (capacity - 1);
      slots_[at] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::string texts_;  // every text, one after the other
  size_t count_ = 0;
};

std::optional<int64_t> id_of(std::string_view text) {
  int64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

// The weight of a number column in its collation, trailing blanks trimmed where the collation
// pads; behind a "w" where a NULL (no number, no parent) must read apart from the weight of an
// empty number.
template <std::size_t N>
void weigh(db::Sql& sql, bool trim, const char (&column)[N], bool marked) {
  if (marked) sql.lit("concat('w',");
  sql.lit("weight_string(");
  if (trim) sql.lit("rtrim(");
  sql.lit(column);
  if (trim) sql.lit(")");
  sql.lit(")");
  if (marked) sql.lit(")");
}

// The whole classification, read once: each category's id and number, and the weights of its
// number and its parent's in their collation (equal weights for numbers the server's comparison
// holds equal: case, and trailing blanks where the collation pads), so that the walk on the
// client matches as the statements per level would. Numbers are then told apart as stored and
// children kept by their parent's weight: one hash lookup for each weight of a row.
//
// Two forms of the statement. Asked for the branch of one category (`numbered`), each row says
// whether it is numbered as asked (the server's comparison, in the column's collation) and
// whether its parent is NULL, in one small column: the weights need no mark and the statement no
// second part (the two cost the server about a fifth more at 100,000 categories); on a table
// keyed by `id` the rows come in `id` order instead of with their ids.
// Asked for the branches below numbers that need not be categories (keys), the keys are weighed
// in a second part (a union takes the number column's collation), and the weights marked.
class ClassificationRows {
 public:
  enum class Ask {
    numbered,  // keys holds the one number whose first category starts the branch
    keys,      // the children of the keys
  };

  static std::optional<ClassificationRows> read(int32_t connection, const std::string& table,
                                                const std::string& classification,
                                                const std::vector<std::string>& keys, Ask ask,
                                                bool with_reader, const db::Runner& run) {
    const db::Runner own = db::runner_of(connection);
    const TableFacts facts = table_facts(connection, table, own);
    const bool trim = facts.numbers_pad == Padding::pad_space;
    const bool numbered = ask == Ask::numbered;
    // On a table keyed by `id` the server gives the rows in `id` order as they are scanned
    // (the primary key's order, no sort): the ids need not be sent.
    const bool in_order = numbered && facts.keyed_by_id;
    if (numbered && keys.size() != 1) return std::nullopt;
    db::Sql sql(connection);
    if (numbered) {
      // i, n, the two weights, then 1 where the number is the one asked plus 2 where there is no
      // parent.
      sql.lit("select ");
      if (!in_order) sql.lit("t.`id`,");
      sql.lit("t.`类别编号`,");
      weigh(sql, trim, "t.`类别编号`", false);
      sql.lit(",");
      weigh(sql, trim, "t.`上级编号`", false);
      sql.lit(",(t.`类别编号`<=>'").q(keys[0]).lit("')+2*(t.`上级编号` is null) from ");
      sql.qn(table).lit(" as t where t.`分类项`='").q(classification).lit("'");
      if (in_order) sql.lit(" order by t.`id`");
    } else {
      // r is -1 for a category (i its id, n its number), else the position of a key.
      sql.lit("select -1,t.`id`,t.`类别编号`,");
      weigh(sql, trim, "t.`类别编号`", true);
      sql.lit(",");
      weigh(sql, trim, "t.`上级编号`", true);
      sql.lit(" from ").qn(table).lit(" as t where t.`分类项`='").q(classification).lit("'");
      if (!keys.empty()) {
        // The keys in a column of the table's own number column (a union takes its collation).
        sql.lit(" union all select k.`k`,0,null,");
        weigh(sql, trim, "k.`n`", true);
        sql.lit(",null from (select -1 as `k`,t.`类别编号` as `n` from ").qn(table);
        sql.lit(" as t where 1=0");
        for (size_t k = 0; k < keys.size(); ++k) {
          sql.lit(" union all select ").num(static_cast<int64_t>(k)).lit(",'").q(keys[k]).lit("'");
        }
        sql.lit(") as k");
      }
    }
    if (sql.str().empty() ||
        sql.str().size() > db::statement_limit(connection, sql.str().size(), own)) {
      return std::nullopt;  // read level by level, in statements split to the limit
    }
    db::QueryResult rows = run(sql.str());
    if (rows.outcome != db::Outcome::stored) return std::nullopt;

    ClassificationRows read;
    NumberGraph& graph = read.graph_;
    const size_t count = rows.rows.row_count();
    TextIds weights(count);
    // By weight: the last number as stored of that weight; by number: the one before it.
    std::vector<int32_t> numbered_as;
    std::vector<int32_t> same_weight;
    graph.begins.reserve(count + 1);
    graph.list_of.reserve(count);
    numbered_as.reserve(count);
    same_weight.reserve(count);
    bool failed = false;
    const auto weight_at = [&](std::string_view weight) {
      bool added = false;
      const int32_t at = weights.intern(weight, added);
      if (at == TextIds::kNone) failed = true;
      if (added) numbered_as.push_back(NumberGraph::kNoNumber);
      return at;
    };
    struct Row {
      int64_t id;
      int32_t number;  // kNoNumber: none
      int32_t parent;  // the position of its weight; -1: none
      bool asked;      // numbered as asked
    };
    std::vector<Row> categories;
    categories.reserve(count);
    // The column of the id (of the number where no id is sent).
    const int c = in_order ? -1 : numbered ? 0 : 1;
    for (rows.rows.first(); rows.rows.at_row(); rows.rows.next()) {
      std::string_view own_weight = rows.rows.view(c + 2), parent = rows.rows.view(c + 3);
      bool has_parent = false, asked = false;
      if (numbered) {
        const std::string_view flags = rows.rows.view(c + 4);
        const int bits = flags.size() == 1 ? flags[0] - '0' : 0;
        asked = (bits & 1) != 0;
        has_parent = (bits & 2) == 0;
      } else {
        const int32_t r = rows.rows.integer(0);
        if (r >= 0) {
          if (static_cast<size_t>(r) < keys.size() && !own_weight.empty()) {
            const int32_t at = weight_at(own_weight.substr(1));
            if (failed) return std::nullopt;
            read.key_weights_.emplace(keys[static_cast<size_t>(r)], at);
          }
          continue;
        }
        has_parent = !parent.empty();
        if (has_parent) parent.remove_prefix(1);
        if (!own_weight.empty()) own_weight.remove_prefix(1);
      }
      const std::optional<int64_t> id =
          in_order ? static_cast<int64_t>(categories.size()) : id_of(rows.rows.view(c));
      if (!id) return std::nullopt;
      const std::string_view number = rows.rows.view(c + 1);
      int32_t number_id = NumberGraph::kNoNumber;
      if (!number.empty()) {
        // A number has a weight; the numbers of one weight are told apart as stored.
        const int32_t weight = weight_at(own_weight);
        if (failed) return std::nullopt;
        number_id = numbered_as[static_cast<size_t>(weight)];
        while (number_id >= 0 && graph.number(number_id) != number) {
          number_id = same_weight[static_cast<size_t>(number_id)];
        }
        if (number_id < 0) {
          number_id = graph.add(number, weight);
          same_weight.push_back(numbered_as[static_cast<size_t>(weight)]);
          numbered_as[static_cast<size_t>(weight)] = number_id;
        }
      }
      const int32_t parent_weight = has_parent ? weight_at(parent) : -1;
      if (failed) return std::nullopt;
      categories.push_back({*id, number_id, parent_weight, asked});
    }
    rows.rows.release();
    // Siblings, and the categories of one number, in `id` order (a scan of a table keyed by `id`
    // gives them so already).
    const auto by_id = [](const Row& a, const Row& b) { return a.id < b.id; };
    if (!std::is_sorted(categories.begin(), categories.end(), by_id)) {
      std::stable_sort(categories.begin(), categories.end(), by_id);
    }
    // The child lists by the position of the parent's weight, one after the other.
    graph.list_begins.assign(weights.size() + 1, 0);
    for (const Row& row : categories) {
      if (row.parent >= 0) ++graph.list_begins[static_cast<size_t>(row.parent) + 1];
    }
    for (size_t k = 1; k < graph.list_begins.size(); ++k) {
      graph.list_begins[k] += graph.list_begins[k - 1];
    }
    std::vector<size_t> end(graph.list_begins.begin(), graph.list_begins.end() - 1);
    graph.listed.resize(graph.list_begins.back());
    for (const Row& row : categories) {
      if (row.parent >= 0) graph.listed[end[static_cast<size_t>(row.parent)]++] = row.number;
      if (row.asked && row.number >= 0 && read.asked_ < 0) read.asked_ = row.number;
    }
    if (with_reader) {
      read.ids_ = TextIds(graph.size());
      for (size_t k = 0; k < graph.size(); ++k) {
        bool added = false;
        if (read.ids_.intern(graph.number(static_cast<int32_t>(k)), added) == TextIds::kNone) {
          return std::nullopt;
        }
      }
    }
    return read;
  }

  // The id of the first category (by `id`) numbered as asked (Ask::numbered); kNoNumber if none.
  int32_t first_numbered() const { return asked_; }

  std::string number(int32_t id) const { return std::string(graph_.number(id)); }

  // A level reader over the rows read (read with_reader): no statements.
  LevelReader reader() const {
    return [this](const std::vector<std::string>& parents) {
      std::vector<std::vector<std::string>> level(parents.size());
      for (size_t k = 0; k < parents.size(); ++k) {
        const int32_t weight = weight_of(parents[k]);
        if (weight < 0) continue;
        for (const int32_t child : graph_.list(weight)) {
          level[k].emplace_back(child < 0 ? std::string_view() : graph_.number(child));
        }
      }
      return std::optional(std::move(level));
    };
  }

  // The rows as a graph of ids; the rows are spent.
  NumberGraph take_graph() { return std::move(graph_); }

 private:
  // The position of a number's weight (its child list), as read or asked; -1 for none.
  int32_t weight_of(const std::string& number) const {
    if (number.empty()) return -1;
    const int32_t id = ids_.find(number);
    if (id >= 0) return graph_.list_of[static_cast<size_t>(id)];
    const auto key = key_weights_.find(number);
    return key != key_weights_.end() ? key->second : -1;
  }

  // Each number read by its id, with the position of its weight, and the child lists by those
  // positions; the numbers as stored, for the reader; the weights of the keys; the first
  // category numbered as asked.
  NumberGraph graph_;
  TextIds ids_;
  std::unordered_map<std::string, int32_t> key_weights_;
  int32_t asked_ = NumberGraph::kNoNumber;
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
  if (!has_recursion(connection)) return Recursion::none;
  return db::server_version(connection).mariadb ? Recursion::mariadb : Recursion::mysql;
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

// Sends the statement around its first part (the rows r, p, i, n to start from) and turns its
// rows into child lists. Siblings are put in `id` order: that is the order the statement per
// level gets from the server for one parent, since InnoDB returns rows of equal keys (in an
// index on the parent number, or in a scan of the table) in primary-key order, and the tables
// are keyed by `id`. A row reached along several paths is kept once per parent number.
//
// Where the classification can be read whole instead (`capped`), the recursion stops at
// kRecursionCap levels and `cut` says that it went deeper: the servers run each level of the
// recursion as a statement of its own (about 15 us a level at 100,000 levels, against about
// 1.5 us a category for the classification read whole), so a branch deeper than that is read
// whole at a cost linear in the classification. Elsewhere the cap is lifted.
constexpr int64_t kRecursionCap = 1000;
constexpr unsigned int kMysqlRecursionTooDeep = 3636;  // ER_CTE_MAX_RECURSION_DEPTH

template <class First>
std::optional<NumberedBranch> read_recursively(int32_t connection, const std::string& table,
                                               const std::string& classification,
                                               const std::vector<std::string>& roots, bool capped,
                                               bool& cut, const First& first,
                                               const QueryRunner& run = {}) {
  cut = false;
  const Recursion recursion = recursion_of(connection);
  if (recursion == Recursion::none) return std::nullopt;
  db::Sql sql(connection);
  if (db::子程序_名称转义(table, sql.quoting()) ==
      db::子程序_名称转义(kRecursiveName, sql.quoting())) {
    return std::nullopt;
  }
  if (recursion == Recursion::mariadb) {
    sql.lit("set statement max_recursive_iterations=");
    sql.num(capped ? kRecursionCap : 4294967295).lit(" for ");
  }
  sql.lit("with recursive ").qn(kRecursiveName).lit("(`r`,`p`,`i`,`n`) as (");
  first(sql);
  // Rows without a number have no children read, as in the statements per level; UNION (not
  // UNION ALL) ends a cycle, a row met again along the same parent adding nothing.
  sql.lit(" union select ").num(kBelowRow).lit(",b.`i`,t.`id`,t.`类别编号` from ");
  sql.qn(kRecursiveName).lit(" as b join ").qn(table);
  sql.lit(" as t on t.`上级编号`=b.`n` where t.`分类项`='").q(classification);
  sql.lit("' and length(b.`n`)>0) select ");
  if (recursion == Recursion::mysql) {
    sql.lit("/*+ SET_VAR(cte_max_recursion_depth=");
    sql.num(capped ? kRecursionCap : 4294967295).lit(") */ ");
  }
  sql.lit("`r`,`p`,`i`,`n` from ").qn(kRecursiveName);
  if (sql.str().size() >
      db::statement_limit(connection, sql.str().size(), db::runner_of(connection))) {
    return std::nullopt;  // the level reader splits it
  }

  db::QueryResult rows = run ? run(sql.str()) : db::query(connection, sql.str());
  if (rows.outcome != db::Outcome::stored) {
    // MySQL fails a recursion deeper than the cap: the classification is then read whole.
    cut = capped && recursion == Recursion::mysql &&
          db::client_error_number(connection) == kMysqlRecursionTooDeep;
    if (!cut) report_failure(connection);
    return std::nullopt;
  }
  // A client library that cannot tell its warnings cannot tell a capped result either.
  const std::optional<unsigned int> warnings = db::warning_count(connection);
  if (!warnings) return std::nullopt;
  if (*warnings != 0) {
    rows.rows.release();
    // MariaDB cuts a recursion at the cap with a warning: the classification is then read whole.
    cut = capped && recursion == Recursion::mariadb;
    if (!cut) report_warning(connection);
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

// The roots as read_branch takes them: each non-empty number once.
std::vector<std::string> distinct_roots(const std::vector<std::string>& roots) {
  std::vector<std::string> level;
  std::unordered_set<std::string> queued;
  for (const std::string& root : roots) {
    if (!root.empty() && queued.insert(root).second) level.push_back(root);
  }
  return level;
}

}  // namespace

std::optional<ChildLists> read_branch_at_once(int32_t connection, const std::string& table,
                                              const std::string& classification,
                                              const std::vector<std::string>& roots,
                                              const QueryRunner& run) {
  const std::vector<std::string> level = distinct_roots(roots);
  if (level.empty()) return ChildLists{};
  const db::Runner own = db::runner_of(connection);
  const db::Runner& send = run ? run : own;
  const auto whole = [&]() -> std::optional<ChildLists> {
    const std::optional<ClassificationRows> rows = ClassificationRows::read(
        connection, table, classification, level, ClassificationRows::Ask::keys, true, send);
    if (!rows) return std::nullopt;
    return read_branch(level, rows->reader());
  };
  const BranchRead form = branch_read(connection, table, own);
  if (form == BranchRead::per_level) return std::nullopt;
  if (form == BranchRead::classification) return whole();
  bool cut = false;
  std::optional<NumberedBranch> branch = read_recursively(
      connection, table, classification, level, can_read_whole(connection, table, own), cut,
      [&](db::Sql& sql) {
        sql.lit("select p.`k`,t.`id`,t.`id`,t.`类别编号` from ");
        db::value_table(sql, level, 0, level.size());
        sql.lit(" as p join ").qn(table).lit(" as t on t.`上级编号`=p.`n` where t.`分类项`='");
        sql.q(classification).lit("'");
      },
      send);
  if (!branch) return cut ? whole() : std::nullopt;
  return std::move(branch->children);
}

std::optional<NumberedBranch> read_numbered_branch_at_once(int32_t connection,
                                                           const std::string& table,
                                                           const std::string& classification,
                                                           const std::string& number) {
  const db::Runner run = db::runner_of(connection);
  const auto whole = [&]() -> std::optional<NumberedBranch> {
    const std::optional<ClassificationRows> rows = ClassificationRows::read(
        connection, table, classification, {number}, ClassificationRows::Ask::numbered, true, run);
    if (!rows) return std::nullopt;
    const int32_t start = rows->first_numbered();
    NumberedBranch branch;
    if (start < 0) return branch;
    branch.start = rows->number(start);
    std::optional<ChildLists> children = read_branch({branch.start}, rows->reader());
    if (!children) return std::nullopt;
    branch.children = std::move(*children);
    return branch;
  };
  const BranchRead form = branch_read(connection, table, run);
  if (form == BranchRead::per_level) return std::nullopt;
  if (form == BranchRead::classification) return whole();
  bool cut = false;
  std::optional<NumberedBranch> branch = read_recursively(
      connection, table, classification, {}, can_read_whole(connection, table, run), cut,
      [&](db::Sql& sql) {
        sql.lit("select ").num(kStartRow).lit(",s.`id`,s.`id`,s.`类别编号` from ").qn(table);
        sql.lit(" as s where s.`分类项`='").q(classification).lit("' and s.`类别编号`='");
        sql.q(number).lit("'");
      });
  if (!branch && cut) return whole();
  return branch;
}

NumberGraph graph_of(const ChildLists& children, const std::string& start, int32_t& start_id) {
  NumberGraph graph;
  std::unordered_map<std::string, int32_t> ids;
  const auto id = [&](const std::string& number) {
    if (number.empty()) return NumberGraph::kNoNumber;
    const auto [at, added] = ids.emplace(number, static_cast<int32_t>(graph.size()));
    if (added) graph.add(number, -1);
    return at->second;
  };
  start_id = id(start);
  graph.list_begins.push_back(0);
  for (const auto& [parent, list] : children) {
    const int32_t parent_id = id(parent);
    if (parent_id < 0) continue;
    for (const std::string& child : list) graph.listed.push_back(id(child));
    graph.list_of[static_cast<size_t>(parent_id)] =
        static_cast<int32_t>(graph.list_begins.size() - 1);
    graph.list_begins.push_back(graph.listed.size());
  }
  return graph;
}

std::optional<NumberedGraph> read_numbered_graph_at_once(int32_t connection,
                                                         const std::string& table,
                                                         const std::string& classification,
                                                         const std::string& number) {
  const db::Runner run = db::runner_of(connection);
  if (branch_read(connection, table, run) == BranchRead::classification) {
    std::optional<ClassificationRows> rows = ClassificationRows::read(
        connection, table, classification, {number}, ClassificationRows::Ask::numbered, false, run);
    if (!rows) return std::nullopt;
    NumberedGraph read;
    read.start = rows->first_numbered();
    read.graph = rows->take_graph();
    return read;
  }
  std::optional<NumberedBranch> branch =
      read_numbered_branch_at_once(connection, table, classification, number);
  if (!branch) return std::nullopt;
  NumberedGraph read;
  read.graph = graph_of(branch->children, branch->start, read.start);
  return read;
}

std::optional<NumberedBranch> read_row_branch_at_once(int32_t connection, const std::string& table,
                                                      const std::string& classification,
                                                      int64_t id) {
  const db::Runner run = db::runner_of(connection);
  if (branch_read(connection, table, run) != BranchRead::recursive) return std::nullopt;
  bool cut = false;
  std::optional<NumberedBranch> branch = read_recursively(
      connection, table, classification, {}, can_read_whole(connection, table, run), cut,
      [&](db::Sql& sql) {
        sql.lit("select ").num(kStartRow).lit(",s.`id`,s.`id`,s.`类别编号` from ").qn(table);
        sql.lit(" as s where s.`分类项`='").q(classification);
        sql.lit("' and s.`类别编号`=(select `类别编号` from ").qn(table).lit(" where `id`=");
        sql.num(id).lit(")");
      });
  if (!branch || branch->start.empty()) return std::nullopt;
  return branch;
}

LevelReader table_level_reader(int32_t connection, const std::string& table,
                               const std::string& classification, bool locking, QueryRunner run) {
  auto statements =
      std::make_shared<LevelStatements>(connection, table, classification, locking, run);
  // Outside a transaction, where the table's indexes make each level a scan, the classification
  // is read once at the first level and the walk goes on from it. A locking read stays per
  // level: it locks only the rows of the branch (and where no index finds them, the scans lock
  // the table anyway).
  if (locking || branch_read(connection, table, run) != BranchRead::classification) {
    return [statements](const std::vector<std::string>& parents) { return (*statements)(parents); };
  }
  struct Whole {
    bool tried = false;
    std::optional<ClassificationRows> rows;
  };
  auto whole = std::make_shared<Whole>();
  return [connection, table, classification, run, statements,
          whole](const std::vector<std::string>& parents) {
    if (!whole->tried) {
      whole->tried = true;
      whole->rows = ClassificationRows::read(connection, table, classification, parents,
                                             ClassificationRows::Ask::keys, true, run);
    }
    if (whole->rows) return whole->rows->reader()(parents);
    return (*statements)(parents);
  };
}

}  // namespace category
