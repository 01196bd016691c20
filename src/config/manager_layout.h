// Where the controls of 窗口_配置项管理 go when its client area changes size.
#pragma once

#include "platform/ui/toolkit.h"

namespace config {

struct 配置项管理布局 {
  ui::Rect 工具条_管理, 画板1, 标签1, 树型框_配置项, 分隔条1, 标签2, 超级列表框_显示, 外形框_外形;
};

// The positions after a resize to client width CW and height CH, from the current positions.
// Each control is placed from the positions the earlier ones were just given; sizes the rule
// does not name stay as they are.
配置项管理布局 子程序_配置项管理布局(int CW, int CH, 配置项管理布局 现在);

}  // namespace config
