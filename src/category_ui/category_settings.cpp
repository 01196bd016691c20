#include "category_ui/category_settings.h"

namespace category_ui {

// Not built yet: no window is shown.
std::string 外部接口_类别设置(const 类别设置参数&) { return {}; }

}  // namespace category_ui
