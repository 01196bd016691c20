// The chooser library's filter window, "窗口_筛选": one edit box (编辑框_条件) with 确定 and 取消,
// shown modally with the module's window toolkit so that hosts and tests drive it alike.
#pragma once

#include <string>

namespace pellow {

// The text typed when 确定 is pressed; empty when the window is cancelled or closed.
std::string ask_filter();

}  // namespace pellow
