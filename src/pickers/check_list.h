// The report list with a check box per row (超级列表框1), driven by list-view messages only.
// Rows are numbered from 0 in display order; each carries its record's id as its value.
#pragma once

#include <cstdint>
#include <vector>

#include "pickers/visible_row.h"

namespace pickers::check_list {

// Every row as the harvest sees it: the id (the row value as decimal text), the tick and the
// text of column 0.
std::vector<可见行> rows(int32_t list);
int32_t row_count(int32_t list);
std::string id(int32_t list, int32_t row);
bool ticked(int32_t list, int32_t row);
void set_ticked(int32_t list, int32_t row, bool ticked);
// The list's current (selected) row, -1 when none.
int32_t current_row(int32_t list);
void remove_all(int32_t list);

}  // namespace pickers::check_list
