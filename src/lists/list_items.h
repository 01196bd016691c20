// The module's one list-view wrapper: a native report list driven by list-view messages only, so
// that the same code drives winshim's lists and real Win32 ones. Rows are numbered from 0 in
// display order; -1 stands for "no row". Each row may carry a value (the id the chooser library
// or the module gave it) and a check box (a state image).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lists {

int32_t row_count(int32_t list);

// Selection and focus. The next row after `after` (-1: from the top) that has every LVNI_ flag
// of `flags`; -1 when none.
int32_t next_row(int32_t list, int32_t after, uint32_t flags);
int32_t focused_row(int32_t list);
int32_t first_selected(int32_t list);
// The selected row that has the focus mark, else the first selected row; -1 when none.
int32_t current_row(int32_t list);
// Every selected row, in list order.
std::vector<int32_t> selected_rows(int32_t list);
// Sets the LVIS_ states of `mask` to those of `state` on a row (-1: on every row).
void set_state(int32_t list, int32_t row, uint32_t state, uint32_t mask);
// Gives a row the focus mark and selects it; other rows keep theirs.
void mark_current(int32_t list, int32_t row);
// Makes a row the only selected row, with the focus mark; nothing for a missing row.
void select_only(int32_t list, int32_t row);

// A row's value; nothing for a row that does not exist.
std::optional<int32_t> value(int32_t list, int32_t row);
// The whole text of a row's first column (empty for a missing row).
std::string text(int32_t list, int32_t row);

// Check boxes: state image 1 unticked, 2 ticked.
bool ticked(int32_t list, int32_t row);
void set_ticked(int32_t list, int32_t row, bool ticked);

void remove_all(int32_t list);
// A report list shows its rows only in columns.
bool has_column(int32_t list);
void add_column(int32_t list, int32_t width);
// A row of one text and one picture, inserted at `row`.
void add_row(int32_t list, int32_t row, const std::string& text, int32_t image);

}  // namespace lists
