// The one walk over a branch of categories: without recursion, so that a chain of any length
// needs no stack, and with its cycle guard, so that 上级编号 links that run in a circle end.
// Callers that send one statement per category (statements the host logs, kept as they are) walk
// depth first; the others read the branch one level per statement and rebuild on the client the
// order they give.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/query.h"
#include "db/statement_batches.h"

namespace category {

// Depth first, as a recursive walk would go, with its frames on the heap: for each number of
// `first` in order, descend(number) gives the numbers to go down into next, each walked entirely
// before the one after it. The guard against cycles is descend's (it gives nothing for a number
// met before).
void depth_first(std::vector<std::string> first,
                 const std::function<std::vector<std::string>(const std::string&)>& descend);

// The children of each number read, in the order the server returned them; a row without a
// number is kept as an empty entry.
using ChildLists = std::unordered_map<std::string, std::vector<std::string>>;

// Reads the children of a level at once: for each parent in order, its children; nullopt when a
// statement failed.
using LevelReader = std::function<std::optional<std::vector<std::vector<std::string>>>(
    const std::vector<std::string>& parents)>;

// Reads the branch below the roots, one level per reader call. Each non-empty number's children
// are read once, so a cycle ends. nullopt when a read failed.
std::optional<ChildLists> read_branch(const std::vector<std::string>& roots,
                                      const LevelReader& read_level);

// The sub-categories of `start` in pre-order (each child directly followed by its own
// descendants, children in the order read), from lists read_branch gave; a number met before,
// `start` included, is skipped with its branch.
std::vector<std::string> pre_order(const std::string& start, const ChildLists& children);

// Runs a query on the walker's behalf (on the connection, or inside a write transaction).
using QueryRunner = db::Runner;

// A level reader over a table with the columns 分类项, 类别编号 and 上级编号: the children in
// classification F of a whole level in one statement, so that the comparison of numbers stays
// the server's (the column's collation); siblings in `id` order where the table has `id`. A
// level too large for the server's max_allowed_packet is split (db::send_in_batches). Outside a
// transaction, on a table where finding children is a scan (table_facts.h), the whole
// classification is read at the first level and the later levels come from it without a
// statement. `locking` reads with FOR UPDATE (inside a transaction), always per level.
LevelReader table_level_reader(int32_t connection, const std::string& table,
                               const std::string& classification, bool locking, QueryRunner run);

// The branch in one statement, with the classification condition, the comparison of numbers and
// the order of siblings of table_level_reader: the lists read_branch gives over it. Where the
// table's indexes make it linear, one recursive statement (MariaDB 10.2, MySQL 8.0); elsewhere
// the whole classification, walked on the client (table_facts.h says which). nullopt where the
// server has neither form or the statement failed or warned (a capped recursion warns or fails,
// so no cut branch is ever taken): the caller then reads the branch level by level, from
// scratch. `run`, when given, sends the reading statements (a caller that logs what it sends);
// the table's indexes and the packet limit, read once per session, go straight.
std::optional<ChildLists> read_branch_at_once(int32_t connection, const std::string& table,
                                              const std::string& classification,
                                              const std::vector<std::string>& roots,
                                              const QueryRunner& run = {});

// As read_branch_at_once, below the categories of the classification numbered `number`, whose
// first (by `id`) gives `start`, the number as stored; empty when there is none.
struct NumberedBranch {
  std::string start;
  ChildLists children;
};
std::optional<NumberedBranch> read_numbered_branch_at_once(int32_t connection,
                                                           const std::string& table,
                                                           const std::string& classification,
                                                           const std::string& number);

// A branch's child lists with each number (compared as stored) given a dense id, so that a walk
// over a branch of any size marks what it met in a bitmap and makes its strings only at the end.
// The numbers lie one after the other in one text, the lists one after the other in one array: a
// classification of any size is held in a handful of allocations.
struct NumberGraph {
  static constexpr int32_t kNoNumber = -1;  // a row without a number
  std::string texts;                        // the numbers, one after the other
  std::vector<size_t> begins{0};            // by id: where its number begins (and one past)
  std::vector<int32_t> list_of;             // by id: the position of its child list, -1: none
  std::vector<size_t> list_begins{0};       // by list: where it begins in listed (and one past)
  std::vector<int32_t> listed;              // the children's ids, in the order read

  size_t size() const { return list_of.size(); }
  std::string_view number(int32_t id) const {
    const auto at = static_cast<size_t>(id);
    return std::string_view(texts).substr(begins[at], begins[at + 1] - begins[at]);
  }
  // A new number, with the position of its child list.
  int32_t add(std::string_view number, int32_t list) {
    texts.append(number);
    begins.push_back(texts.size());
    list_of.push_back(list);
    return static_cast<int32_t>(list_of.size() - 1);
  }
  std::span<const int32_t> list(int32_t at) const {
    const auto k = static_cast<size_t>(at);
    return std::span<const int32_t>(listed).subspan(list_begins[k],
                                                    list_begins[k + 1] - list_begins[k]);
  }
  std::span<const int32_t> children(int32_t id) const {
    if (id < 0 || list_of[static_cast<size_t>(id)] < 0) return {};
    return list(list_of[static_cast<size_t>(id)]);
  }
};

// The graph of child lists read, with `start` among its numbers (its id in start_id).
NumberGraph graph_of(const ChildLists& children, const std::string& start, int32_t& start_id);

// As read_numbered_branch_at_once, the children by id; `start` is kNoNumber where no category is
// numbered as asked. Where the classification is read whole, its graph is made as it is read.
struct NumberedGraph {
  int32_t start = NumberGraph::kNoNumber;
  NumberGraph graph;
};
std::optional<NumberedGraph> read_numbered_graph_at_once(int32_t connection,
                                                         const std::string& table,
                                                         const std::string& classification,
                                                         const std::string& number);

// As read_numbered_branch_at_once, for the number that the row with this `id` holds, looked up
// in the same recursive statement. nullopt where the walk here is not one recursive statement,
// where it failed, was cut, or found no start: the caller then looks the number up itself.
std::optional<NumberedBranch> read_row_branch_at_once(int32_t connection, const std::string& table,
                                                      const std::string& classification,
                                                      int64_t id);

}  // namespace category
