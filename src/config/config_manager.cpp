#include "config/config_manager.h"

namespace config {

// Not built yet: no window is shown.
int32_t 外部接口_配置项管理(int32_t, const std::string&) { return 0; }

}  // namespace config
