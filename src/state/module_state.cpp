#include "state/module_state.h"

#include <cstring>

namespace module_state {
namespace {

// Destroyed when the library is unloaded (dlclose, or DLL_PROCESS_DETACH on Windows): that is
// the module's clean-up of everything the state owns.
std::unique_ptr<模块状态> g_state;

}  // namespace

模块状态& 状态() {
  if (!g_state) g_state = std::make_unique<模块状态>();
  return *g_state;
}

const std::string& 接管(int32_t 连接, std::optional<std::string> 员工编号) {
  模块状态& s = 状态();
  s.连接_ = 连接;
  if (员工编号) s.员工编号_ = std::move(*员工编号);
  return s.员工编号_;
}

int32_t 当前连接() { return 状态().连接_; }
const std::string& 当前员工编号() { return 状态().员工编号_; }

删除按钮登记::删除按钮登记(int32_t 按钮) : 上层_(状态().删除按钮_) { 状态().删除按钮_ = 按钮; }
删除按钮登记::~删除按钮登记() { 状态().删除按钮_ = 上层_; }
int32_t 删除按钮句柄() { return 状态().删除按钮_; }

const char* 返回文本(int export_number, const std::string& text) {
  auto fresh = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(fresh.get(), text.c_str(), text.size() + 1);
  auto& slot = 状态().返回文本.at(export_number);
  slot = std::move(fresh);
  return slot.get();
}

}  // namespace module_state
