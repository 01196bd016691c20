// Filling a report list window with one page of a statement's rows, as the chooser library does.
#pragma once

#include <mysql.h>

#include <cstdint>
#include <string>

namespace pellow {

// The scheme (host_schemes.number) gives the columns, comma-separated column names (every
// column of the statement when empty or when the scheme is unknown), and the page size (20 when
// unknown). The list's columns are replaced by those; with flag 0 that is all, otherwise its rows
// are replaced by page `page` (from 1) of the statement's rows: the first column's text as the
// item, the others as subitems (a column the statement lacks stays empty), the row's `id` as the
// item value and, in a list with check boxes, an unticked box. A page outside 1 to the page
// count leaves the list without rows.
// Returns the page count: 0 for no rows, and 0 when the statement fails or mysql is null.
int32_t fill_list(MYSQL* mysql, int32_t list, const std::string& scheme,
                  const std::string& statement, int32_t flag, int32_t page);

}  // namespace pellow
