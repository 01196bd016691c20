// "ToolbarWindow32": a row of text buttons, numbered from 0; the command id of a button is its
// index.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "window.h"

namespace winshim {

class Toolbar final : public Window {
 public:
  static constexpr std::string_view kClassName = "ToolbarWindow32";
  std::string_view class_name() const override { return kClassName; }

  // Returns the new button's index.
  int32_t add_button(std::string caption);
  int32_t button_count() const { return static_cast<int32_t>(buttons_.size()); }
  // The button the keyboard is on (TB_GETHOTITEM, TB_SETHOTITEM), -1 for none.
  int32_t hot() const { return hot_; }
  void set_hot(int32_t index) { hot_ = index >= 0 && index < button_count() ? index : -1; }

  void render_contents(std::vector<std::string>& lines) const override;

 protected:
  intptr_t handle(uint32_t msg, uintptr_t wparam, intptr_t lparam) override;

 private:
  std::vector<std::string> buttons_;
  int32_t hot_ = -1;
};

}  // namespace winshim
