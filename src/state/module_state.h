// What one export leaves for later ones: the module's current connection and employee number
// (taken over by the window exports in one call, read by later exports' messages and traces),
// the delete button of an open 窗口_类别设置, the texts the text exports return, and what the
// layers below keep from one call to the next (facts read once per server session). One instance
// per loaded library, created by the first export call and released when the library is unloaded.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace module_state {

inline constexpr int kExportCount = 19;

class 删除按钮登记;

class 模块状态 {
 public:
  // One returned-text slot per text export, by export number (1 to 19).
  std::array<std::unique_ptr<char[]>, kExportCount + 1> 返回文本;

  // What a layer keeps from one call to the next, one object of each type (a type of the layer's
  // own), made on first use and released with the state.
  template <class T>
  T& 保留() {
    std::shared_ptr<void>& slot = 保留的_[&kKey<T>];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  // One address per type, as the key of its kept object.
  template <class T>
  static constexpr char kKey = 0;
  std::unordered_map<const void*, std::shared_ptr<void>> 保留的_;

  // Written only by the one call that takes them over and by the delete button's registration.
  int32_t 连接_ = 0;
  std::string 员工编号_;
  int32_t 删除按钮_ = 0;

  friend const std::string& 接管(int32_t 连接, std::optional<std::string> 员工编号);
  friend int32_t 当前连接();
  friend const std::string& 当前员工编号();
  friend class 删除按钮登记;
  friend int32_t 删除按钮句柄();
};

// The state, initialised on first use (the first export call of a load).
模块状态& 状态();

// A window export takes over the module's current connection, and the employee number when it
// has one (the department picker has none and keeps the current one); later exports' messages
// and traces use them. Returns the employee number now current.
const std::string& 接管(int32_t 连接, std::optional<std::string> 员工编号 = std::nullopt);
// What the last window export took over (0 and empty before the first).
int32_t 当前连接();
const std::string& 当前员工编号();

// The delete button of an open 窗口_类别设置, for 外部接口_返回句柄: registered while the object
// lives; at its end the button registered before it (that of the window this one was opened
// over, or none) comes back, so a nested window closing leaves the outer one's reachable.
class 删除按钮登记 {
 public:
  explicit 删除按钮登记(int32_t 按钮);
  删除按钮登记(const 删除按钮登记&) = delete;
  删除按钮登记& operator=(const 删除按钮登记&) = delete;
  ~删除按钮登记();

 private:
  int32_t 上层_;
};
// The native handle of the registered delete button, else 0.
int32_t 删除按钮句柄();

// Stores text in the export's returned-text slot and returns its address. The new text is
// always a fresh allocation, so the previous address becomes invalid.
const char* 返回文本(int export_number, const std::string& text);

// A text argument as the body sees it: a private copy, a null pointer giving an empty text.
inline std::string 文本参数(const char* text) { return text != nullptr ? text : ""; }

}  // namespace module_state
