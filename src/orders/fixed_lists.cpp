#include "orders/fixed_lists.h"

namespace orders {

// Not built yet: empty texts.
std::string 外部接口_返回发票类别() { return {}; }
std::string 外部接口_取价格名() { return {}; }
std::string 外部接口_上传下载失败原因(int32_t, const std::string&) { return {}; }

}  // namespace orders
