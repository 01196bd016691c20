#include "category/tree_loading.h"

namespace category {

// Not built yet: the tree is left as it is.
void 外部接口_读类别到树(int32_t, int32_t, const std::string&, int32_t, const std::string&,
                         int32_t) {}

}  // namespace category
