// The report list with a check box per row (超级列表框1), on the list-view wrapper.
// Rows are numbered from 0 in display order; each carries its record's id as its value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lists/list_items.h"
#include "pickers/visible_row.h"

namespace pickers::check_list {

// Every row as the harvest sees it: the id (the row value as decimal text), the tick and the
// text of column 0.
std::vector<可见行> rows(int32_t list);
// A row's value as decimal text; empty for a missing row.
std::string id(int32_t list, int32_t row);
using lists::remove_all;
using lists::row_count;
using lists::set_ticked;
using lists::ticked;
// The list's current (selected) row, -1 when none.
inline int32_t current_row(int32_t list) { return lists::first_selected(list); }

}  // namespace pickers::check_list
