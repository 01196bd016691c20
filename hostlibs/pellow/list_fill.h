// Filling a report list window with one page of a statement's rows, as the chooser library does.
#pragma once

#include <mysql.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pellow {

// A scheme's layout: comma-separated column names (every column of the statement when empty or
// when the scheme is unknown), and the page size (20 when unknown).
struct Scheme {
  std::vector<std::string> columns;  // empty: every column of the statement
  int32_t page_size = 20;
};

// The layout from host_schemes' `columns` and `page_size` texts as stored.
Scheme scheme_from(const std::string& columns, const std::string& page_size);

// The scheme's layout as host_schemes holds it for the number: the row of the first code and
// employee with that number. One statement.
Scheme read_scheme(MYSQL* mysql, const std::string& number);

// The list's columns are replaced by the scheme's (`known`, else read for `scheme`); with flag 0
// that is all, otherwise its rows are replaced by page `page` (from 1) of the statement's rows:
// the first column's text as the item, the others as subitems (a column the statement lacks
// stays empty), the row's `id` as the item value and, in a list with check boxes, an unticked
// box. A page outside 1 to the page count leaves the list without rows.
// Returns the page count: 0 for no rows, and 0 when the statement fails or mysql is null. With
// flag 0 and a scheme that names its columns the statement is not needed and not run: 0 then.
int32_t fill_list(MYSQL* mysql, int32_t list, const Scheme* known, const std::string& scheme,
                  const std::string& statement, int32_t flag, int32_t page);

}  // namespace pellow
