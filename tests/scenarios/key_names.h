// Keys by the names the tests write them with: "Esc", "Enter", "Space", "Tab", "Left", "Right",
// "Up", "Down", each after any of "Shift+" and "Ctrl+" ("Shift+Tab", "Ctrl+Enter"). Codes are
// Win32 virtual-key codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace scenarios {

struct KeyName {
  int32_t vk = 0;  // 0: no such key
  bool shift = false;
  bool control = false;
};

inline KeyName key_named(std::string_view name) {
  KeyName key;
  for (bool more = true; more;) {
    more = false;
    if (name.starts_with("Shift+")) {
      key.shift = more = true;
      name.remove_prefix(6);
    } else if (name.starts_with("Ctrl+")) {
      key.control = more = true;
      name.remove_prefix(5);
    }
  }
  struct Named {
    std::string_view name;
    int32_t vk;
  };
  static constexpr Named kKeys[] = {{"Tab", 0x09},   {"Enter", 0x0D}, {"Esc", 0x1B},
                                    {"Space", 0x20}, {"Left", 0x25},  {"Up", 0x26},
                                    {"Right", 0x27}, {"Down", 0x28}};
  for (const Named& k : kKeys) {
    if (k.name == name) key.vk = k.vk;
  }
  return key;
}

}  // namespace scenarios
