// The session of one 窗口_类别设置 call and the dialogs it opens, and the trace report of their
// routines. Each call of 外部接口_类别设置 builds its own session on its stack; the windows'
// handlers capture it and the routines they call take it. A nested call (a handler opening the
// window again, or another module window) brings its own session and leaves this one as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "category_ui/category_settings.h"
#include "host/brisem.h"
#include "pager/pager_objects.h"
#include "platform/ui/guarded.h"
#include "platform/ui/toolkit.h"
#include "state/module_state.h"

namespace category_ui {

struct 类别会话 {
  // The parameters under their own names; 参数_类别编号 here always ends in "_".
  类别设置参数 参数;
  bool 选择模式 = false;  // 参数_是否选择, only while the window is open
  std::string 全局_权限文本;
  std::string 全局_选择结果;
  int32_t 全局_编辑方式 = 0;  // 1 add, 2 modify
  int32_t 全局_父类别id = 0;
  int32_t 全局_类别id = 0;
  // This window's delete button, for 外部接口_返回句柄 while the window is open.
  std::optional<module_state::删除按钮登记> 删除按钮;

  // The row 窗口_类别编辑 loaded at its creation (add mode: the parent row).
  struct 类别记录 {
    std::string 类别编号;
    std::string 类别名称;
    std::string 类别备注;
    std::string 修改编号;
    int32_t 图标索引 = 0;
  } 全局_类别记录;

  // What 子程序_删除类别 collected for 窗口_删除确认.
  struct 删除类别状态 {
    std::vector<std::string> 全局_类别编号列表;
    std::vector<std::string> 全局_关联记录列表;
    std::vector<std::string> 全局_关联值列表;
    std::string 全局_方案编号;
    std::string 全局_记录条件;
    size_t 语句上限 = 0;   // the longest statement the server takes, once asked (0: not yet)
    pager::窗口分页 分页;  // 窗口_删除确认's record list, while it is open
  } 删除类别;
};

// The trace report each routine of the windows starts with, for the session's employee.
inline void 报告(const char* location, const 类别会话& 会话) {
  host::trace(location, 会话.参数.参数_员工编号);
}

}  // namespace category_ui
