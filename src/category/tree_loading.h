// Loading a classification of personmanage_sort into a host tree view.
#pragma once

#include <cstdint>
#include <string>

namespace category {

// Fills the tree view from the classification on the connection. 项目索引 -1: empties the tree
// and loads the top two levels, under one bold root item showing 根文本 and 根图片 when 根文本
// is not empty; 项目索引 >= 0: loads the children of that item (pre-order number).
void 外部接口_读类别到树(int32_t 连接, int32_t 树, const std::string& 分类项, int32_t 项目索引,
                         const std::string& 根文本, int32_t 根图片);

}  // namespace category
