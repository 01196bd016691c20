#include "category/branch_numbers.h"

#include <span>
#include <string_view>
#include <unordered_set>

#include "category/category_lookup.h"
#include "category/subtree_walk.h"
#include "db/query.h"
#include "db/sql.h"
#include "host/brisem.h"

namespace category {
namespace {

// The children in classification F below a level, one statement per level.
LevelReader level_reader(int32_t C, const std::string& T, const std::string& F) {
  return table_level_reader(C, T, F, false,
                            [C](std::string_view statement) { return db::query(C, statement); });
}

// The level-by-level collection over children already read: appends to L the children of the
// entries of S not collected before, then theirs, level by level.
void collect_levels(const std::vector<std::string>& S, const ChildLists& children, NumberList& L) {
  std::vector<std::string> level = S;  // a copy: S may be the very entries appended to below
  while (true) {
    // Each level reports as the call on the level above would, had it called itself again.
    host::trace("001_043_2001_032", "子程序_取类别编号1");
    std::vector<std::string> found;
    std::unordered_set<std::string> found_here;
    for (const std::string& parent : level) {
      const auto read = children.find(parent);
      if (read == children.end()) continue;
      for (const std::string& number : read->second) {
        // A number collected before had its children read already or has them read later.
        if (number.empty() || L.contains(number) || !found_here.insert(number).second) continue;
        found.push_back(number);
      }
    }
    for (const std::string& number : found) L.add(number);
    if (found.empty()) return;
    level = std::move(found);
  }
}

}  // namespace

// The branch is read first, in one recursive statement where the server has recursive WITH,
// else (or when that statement fails or warns) one statement per level, and then collected on
// the client in the order the per-category statements gave. A failed read fails the whole
// collection: nothing is appended (the merged statement cannot tell which of its categories the
// failure was for).
bool 子程序_取类别编号1(int32_t C, const std::string& T, const std::vector<std::string>& S,
                        const std::string& F, NumberList& L) {
  std::optional<ChildLists> children = read_branch_at_once(C, T, F, S);
  if (!children) children = read_branch(S, level_reader(C, T, F));
  if (!children) {
    host::trace("001_043_2001_032", "子程序_取类别编号1");
    return false;
  }
  collect_levels(S, *children, L);
  return true;
}

// The start and the branch below it in one recursive statement where the server has recursive
// WITH; else (or when that statement fails or warns) the start, then the branch one level per
// statement. The descent along the last child and the level-by-level collection are rebuilt from
// the rows read, so the text is the one the per-category statements gave, order included. A
// failed read gives an empty text, as a failed statement of the descent did.
namespace {

// The text of the branch read below `start`: the start, the descent along the last child of each
// level, then the level-by-level collection, each followed by ",".
std::string 分支文本(int32_t start, const NumberGraph& graph) {
  // The walk goes by the numbers' ids: `met` holds what the list has (the start held apart).
  std::vector<char> met(graph.size(), 0), walked(graph.size(), 0);
  std::vector<int32_t> entries;
  const auto add = [&](int32_t number) {
    if (number < 0 || met[static_cast<size_t>(number)]) return;
    met[static_cast<size_t>(number)] = 1;
    entries.push_back(number);
  };
  if (start >= 0) {
    met[static_cast<size_t>(start)] = 1;
    walked[static_cast<size_t>(start)] = 1;
  }
  // Down along the last child of each level. A number this walk already stood on closes a
  // circle of 上级编号, which would never end.
  for (int32_t parent = start; parent >= 0;) {
    const std::span<const int32_t> below = graph.children(parent);
    parent = NumberGraph::kNoNumber;
    for (const int32_t number : below) {
      parent = number;
      add(number);
    }
    if (parent >= 0 && walked[static_cast<size_t>(parent)]++ != 0) break;
  }
  // Then level by level below all of them, as collect_levels does.
  std::vector<int32_t> level = entries;
  while (true) {
    host::trace("001_043_2001_032", "子程序_取类别编号1");
    const size_t before = entries.size();
    for (const int32_t parent : level) {
      for (const int32_t number : graph.children(parent)) add(number);
    }
    if (entries.size() == before) break;
    level.assign(entries.begin() + static_cast<std::ptrdiff_t>(before), entries.end());
  }

  const std::string_view first = start >= 0 ? graph.number(start) : std::string_view();
  size_t length = first.size() + 1;
  for (const int32_t number : entries) length += graph.number(number).size() + 1;
  std::string joined;
  joined.reserve(length);
  joined += first;
  joined += ',';
  for (const int32_t number : entries) {
    joined += graph.number(number);
    joined += ',';
  }
  return joined;
}

}  // namespace

std::string 外部接口_取类别编号(int32_t C, const std::string& T, const std::string& N,
                                const std::string& F) {
  host::trace("001_043_2001_031", "外部接口_取类别编号");
  NumberGraph graph;
  int32_t start = NumberGraph::kNoNumber;
  if (std::optional<NumberedGraph> read = read_numbered_graph_at_once(C, T, F, N)) {
    start = read->start;
    graph = std::move(read->graph);
    if (start < 0) return {};
  } else {
    db::Sql sql(C);
    sql.lit("select * from ").qn(T).lit(" where `分类项`='").q(F);
    sql.lit("' and `类别编号`='").q(N).lit("'");
    const db::QueryResult found = db::query(C, sql.str());
    if (found.outcome == db::Outcome::failed) return {};
    const std::string stored = found.rows.text("类别编号");  // the number as stored
    if (stored.empty()) return {};
    const std::optional<ChildLists> children = read_branch({stored}, level_reader(C, T, F));
    if (!children) return {};
    graph = graph_of(*children, stored, start);
  }
  return 分支文本(start, graph);
}

std::optional<std::string> 子程序_按行取类别编号(int32_t C, const std::string& T, int64_t id,
                                                 const std::string& F) {
  std::optional<NumberedBranch> read = read_row_branch_at_once(C, T, F, id);
  if (!read) return std::nullopt;
  host::trace("001_043_2001_031", "外部接口_取类别编号");
  int32_t start = NumberGraph::kNoNumber;
  const NumberGraph graph = graph_of(read->children, read->start, start);
  return 分支文本(start, graph);
}

}  // namespace category
