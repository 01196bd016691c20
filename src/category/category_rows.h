// The category rows of personmanage_sort as the trees read them, and the statements that read
// them: a whole full load, or one expansion, in a single statement each.
#pragma once

#include <cstdint>
#include <string>

#include "db/quoting.h"
#include "db/result_set.h"

namespace category {

struct CategoryRow {
  int32_t id = 0;
  std::string number;  // 类别编号
  std::string name;    // 类别名称
  int32_t icon = 0;    // 图标索引

  // Only such rows appear in a tree; nothing below another row is loaded through it.
  bool loadable() const { return id > 0 && !number.empty() && !name.empty(); }
};

// A category read with whether the classification has rows whose parent number is its own.
struct ChildRow {
  CategoryRow category;
  bool has_children = false;
};

// How the statements below tell whether a category has children: an exists() per row where an
// index finds children, else one grouped pass over the classification's parent numbers.
enum class HasChildren { lookup, grouped_pass };
// The form for personmanage_sort on the connection (its indexes, read once per session).
HasChildren has_children_test(int32_t connection);

// One row of the full load: a top-level category of the classification, and one of its children
// (an empty child when it has none or is not loadable). Rows come in top-level id order, each
// top-level category's children together in id order.
std::string top_two_levels_query(const db::Quoting& quoting, const std::string& 分类项,
                                 HasChildren how);
// The top-level category of such a row (or any row's columns under their own names).
CategoryRow read_category_row(const db::ResultSet& rows);
// Its child, read from the aliased columns.
ChildRow read_second_row(const db::ResultSet& rows);

// The children in the classification of the row with this id (whatever the row's own
// classification), in id order; no rows when that row is missing or has an empty number.
std::string children_of_id_query(const db::Quoting& quoting, int32_t id, const std::string& 分类项,
                                 HasChildren how);
ChildRow read_child_row(const db::ResultSet& rows);

}  // namespace category
