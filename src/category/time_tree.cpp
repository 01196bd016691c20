#include "category/time_tree.h"

namespace category {

// Not built yet: the tree is left as it is.
void 外部接口_读时间类别到树(int32_t, int32_t, const std::string&, const std::string&, int32_t,
                             int32_t, int32_t, int32_t) {}

}  // namespace category
