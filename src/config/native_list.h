// The report lists of the configuration windows driven by their native handles. Row values are
// the pz row ids that the chooser library gives each filled row.
#pragma once

#include <cstdint>
#include <vector>

namespace config {

// The current row: the selected row that has the focus mark, else the first selected row; -1
// when no row is selected.
int32_t 子程序_取现行选中项(int32_t list);
// Every selected row, in list order.
std::vector<int32_t> 子程序_取选中行(int32_t list);
// The value of a row; 0 for a row that does not exist.
int32_t 子程序_取行数值(int32_t list, int32_t row);
// Makes the row the only selected row and gives it the focus mark; nothing for a missing row.
void 子程序_置现行选中项(int32_t list, int32_t row);

}  // namespace config
