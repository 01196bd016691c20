#include "orders/order_data.h"

namespace orders {

// Not built yet: nothing is written.
bool 外部接口_删除数据(int32_t, const std::string&, const std::string&, const std::string&,
                       const std::string&, const std::string&, const std::string&) {
  return false;
}
bool 外部接口_添加主表(int32_t, const std::string&, const std::string&, const std::string&) {
  return false;
}

}  // namespace orders
