#include "category/category_lookup.h"

namespace category {

// Not built yet: each returns its documented failure value.
std::string 外部接口_取类别编号(int32_t, const std::string&, const std::string&,
                                const std::string&) {
  return {};
}
int32_t 外部接口_是否有分类项(int32_t, const std::string&) { return 3; }
int32_t 外部接口_添加父分类(int32_t, const std::string&, const std::string&, const std::string&,
                            const std::string&, int32_t) {
  return 2;
}

}  // namespace category
