// The category rows of personmanage_sort as the trees read them, and the statements that read
// one level of a classification.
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

// The current row of a result set of personmanage_sort.
CategoryRow read_category_row(const db::ResultSet& rows);

// All columns of the rows of classification F whose parent number is N, in id order ("0" gives
// the top level).
std::string children_query(const db::Quoting& quoting, const std::string& N, const std::string& F);

// How many rows of classification F have the parent number N; 0 when the count fails.
int32_t child_count(int32_t C, const db::Quoting& quoting, const std::string& N,
                    const std::string& F);

// The row with this id, whatever its classification.
std::string id_lookup(int32_t id);

}  // namespace category
