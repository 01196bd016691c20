// The module state the category windows share, and their trace report.
#pragma once

#include <cstdint>
#include <string>

#include "frame/module_state.h"
#include "host/brisem.h"

namespace category_ui {

inline frame::模块状态::类别设置状态& 设置状态() { return frame::状态().类别设置; }
inline const category_ui::类别设置参数& 参数() { return frame::状态().类别设置.参数; }
inline frame::模块状态::删除类别状态& 删除状态() { return frame::状态().删除类别; }

inline int32_t 当前连接() { return frame::状态().全局_Mysql句柄; }
inline const std::string& 当前员工() { return frame::状态().全局_员工编号; }
inline const std::string& 当前分类项() { return frame::状态().全局_分类项; }

// The trace report each routine of the windows starts with.
inline void 报告(const char* location) { host::trace(location, 当前员工()); }

}  // namespace category_ui
