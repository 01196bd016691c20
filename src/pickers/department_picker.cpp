#include "pickers/department_picker.h"

namespace pickers {

// Not built yet: no window is shown.
std::string 外部接口_选择部门(int32_t, const std::string&, const std::string&) { return {}; }

}  // namespace pickers
