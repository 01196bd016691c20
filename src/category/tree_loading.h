// Loading a classification of personmanage_sort into a host tree view.
#pragma once

#include <cstdint>
#include <string>

namespace category {

// I = -1: empty the tree and load the top two levels; I >= 0: load the children of item I.
void 外部接口_读类别到树(int32_t C, int32_t H, const std::string& F, int32_t I,
                         const std::string& R, int32_t V);

}  // namespace category
