#include "category/subtree_walk.h"

#include <memory>
#include <unordered_set>
#include <utility>

#include "db/sql.h"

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

}  // namespace

LevelReader table_level_reader(int32_t connection, const std::string& table,
                               const std::string& classification, bool locking, QueryRunner run) {
  auto statements =
      std::make_shared<LevelStatements>(connection, table, classification, locking, std::move(run));
  return [statements](const std::vector<std::string>& parents) { return (*statements)(parents); };
}

}  // namespace category
