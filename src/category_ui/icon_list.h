// The icon list of 窗口_类别编辑: one report row per image of the tree image group, row k with
// the caption k and the image k.
#pragma once

#include <cstdint>
#include <string>

namespace category_ui {

void 图标列表_加入(int32_t list, int32_t 图片数);
// Focuses and selects the row, making it the current row.
void 图标列表_置当前行(int32_t list, int32_t row);
// The current (focused) row; -1 when there is none.
int32_t 图标列表_当前行(int32_t list);
std::string 图标列表_行标题(int32_t list, int32_t row);

}  // namespace category_ui
