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

const char* 返回文本(int export_number, const std::string& text) {
  auto fresh = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(fresh.get(), text.c_str(), text.size() + 1);
  auto& slot = 状态().返回文本.at(export_number);
  slot = std::move(fresh);
  return slot.get();
}

}  // namespace module_state
