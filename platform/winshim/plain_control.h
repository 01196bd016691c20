// Controls with nothing of their own beyond what every window has: labels ("Static"), shape boxes,
// separator lines and splitters.
#pragma once

#include <string_view>

#include "window.h"

namespace winshim {

class PlainControl final : public Window {
 public:
  // class_name must outlive the control (the class names are constants).
  explicit PlainControl(std::string_view class_name) : class_name_(class_name) {}
  std::string_view class_name() const override { return class_name_; }

 protected:
  intptr_t handle(uint32_t, uintptr_t, intptr_t) override { return 0; }

 private:
  std::string_view class_name_;
};

}  // namespace winshim
