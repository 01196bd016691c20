#include "orders/document_number.h"

namespace orders {

// Not built yet: no number.
std::string 外部接口_生成编号(int32_t, const std::string&, const std::string&, const std::string&) {
  return {};
}

}  // namespace orders
