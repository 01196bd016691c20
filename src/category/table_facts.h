// What the walks over a category table choose their statements by: the table's indexes, read
// once per session from the server's own catalogue, and what the server can run.
//
// The choices, as measured with EXPLAIN on MariaDB 10.11 (three schemas: no index, an index on
// 上级编号 alone, and the reference one with (分类项, 上级编号), (分类项, 类别编号) and 上级编号):
// - Finding the children of a number is a lookup only where an index starts with 上级编号 (or
//   with 分类项, 上级编号); elsewhere each such search scans the table. The has-children test
//   of a tree load and the statements per level use it where it is a lookup; elsewhere the
//   has-children test is one grouped pass over the classification.
// - The recursive statement looks children up level by level only where the start is found by
//   an index too (one starting with 类别编号, or with 分类项, 类别编号): without it the server
//   takes the recursion's table to be as large as the category table and scans the category
//   table at every level, which is quadratic in a chain. Where it is not a lookup, the whole
//   classification is read once instead and walked on the client, numbers compared by their
//   weights in the columns' collation (WEIGHT_STRING, blanks trimmed where the collation pads):
//   one pass over the table. (A rank of every number by the server's sort, the other way to
//   compare them as the server does, took six times longer at 100,000 categories; the weights
//   cost the server about 40% more than reading `id` and the two numbers alone.)
// - A recursive statement deeper than a thousand levels stops there, and the classification is
//   read whole instead (subtree_walk.cpp says why).
// The indexes are read when a walk first needs them on a session and kept for it: an index the
// host adds later is used from the next session on.
#pragma once

#include <cstdint>
#include <string>

#include "db/statement_batches.h"

namespace category {

// How the collation shared by 类别编号 and 上级编号 treats trailing blanks (unknown where the
// two columns differ in collation).
enum class Padding { unknown, pad_space, no_pad };

struct TableFacts {
  bool known = false;          // the catalogue holds the table (a temporary table it does not)
  bool parent_lookup = false;  // children are found through an index
  // children of every classification are found through an index (one led by 上级编号 itself)
  bool parent_lookup_any = false;
  bool number_lookup = false;  // a category is found by its number through an index
  bool has_id = false;         // the table has an `id` column (siblings are put in its order)
  // `id` is the primary key: InnoDB then returns the rows of one parent number in `id` order
  // whatever the plan (an index on the parent number holds them in primary-key order, and a scan
  // of the table reads them in it).
  bool keyed_by_id = false;
  Padding numbers_pad = Padding::unknown;
};

// The table's facts on the connection's session, read through run the first time.
TableFacts table_facts(int32_t connection, const std::string& table, const db::Runner& run);

// How a branch is read.
enum class BranchRead {
  recursive,       // one recursive statement (the server has recursive WITH, lookups by index)
  classification,  // the classification read once, walked on the client
  per_level,       // one statement per level (servers without recursive WITH or window functions)
};
// The form for a reading outside a transaction (a locking reading stays per level: it must lock
// only the branch).
BranchRead branch_read(int32_t connection, const std::string& table, const db::Runner& run);

// Whether the classification can be read whole and walked on the client: the client's walk
// orders siblings by `id` and compares numbers by their weights in the one collation of both
// number columns.
bool can_read_whole(int32_t connection, const std::string& table, const db::Runner& run);

// Whether the server runs recursive WITH and window functions (MariaDB 10.2, MySQL 8.0).
bool has_recursion(int32_t connection);

}  // namespace category
