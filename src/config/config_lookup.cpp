#include "config/config_lookup.h"

namespace config {

// Not built yet: no content.
std::string 外部接口_取配置(int32_t, const std::string&, const std::string&) { return {}; }

}  // namespace config
