// What one export leaves for later ones: the module's current connection and employee number
// (taken over by the window exports, read by later exports' messages and traces), the delete
// button of an open 窗口_类别设置, and the texts the text exports return. One instance per loaded
// library, created by the first export call and released when the library is unloaded.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace module_state {

inline constexpr int kExportCount = 19;

struct 模块状态 {
  int32_t 全局_Mysql句柄 = 0;
  std::string 全局_员工编号;
  // The native handle of 超级按钮_删除 while 窗口_类别设置 is open, else 0.
  int32_t 全局_删除按钮句柄 = 0;
  // One returned-text slot per text export, by export number (1 to 19).
  std::array<std::unique_ptr<char[]>, kExportCount + 1> 返回文本;
};

// The state, initialised on first use (the first export call of a load).
模块状态& 状态();

// Stores text in the export's returned-text slot and returns its address. The new text is
// always a fresh allocation, so the previous address becomes invalid.
const char* 返回文本(int export_number, const std::string& text);

// A text argument as the body sees it: a private copy, a null pointer giving an empty text.
inline std::string 文本参数(const char* text) { return text != nullptr ? text : ""; }

}  // namespace module_state
