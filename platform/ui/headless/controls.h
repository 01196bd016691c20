// The controls of one live window by name and by handle.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ui::headless {

class Controls {
 public:
  // The first control of a name keeps it; unnamed controls are found by handle only.
  void add(const std::string& name, int32_t handle);

  int32_t handle(std::string_view name) const;    // 0 when none
  const std::string* name(int32_t handle) const;  // nullptr when none

 private:
  std::map<std::string, int32_t, std::less<>> by_name_;
  std::unordered_map<int32_t, std::string> by_handle_;
};

}  // namespace ui::headless
