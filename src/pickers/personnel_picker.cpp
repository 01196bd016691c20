#include "pickers/personnel_picker.h"

namespace pickers {

// Not built yet: no window is shown.
std::string 外部接口_添加人员(const 添加人员参数&) { return {}; }

}  // namespace pickers
