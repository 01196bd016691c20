// Whether a category row still exists (another user may have deleted it meanwhile).
#pragma once

#include <cstdint>

namespace category_ui {

// True when the row with this id exists in personmanage_sort; false as well when the lookup
// fails. Runs on the current connection (trace "001_043_2001_014").
bool 子程序_类别是否存在(int32_t id);

}  // namespace category_ui
