// What every control has: a class name and a record of WM_SETREDRAW.
#pragma once

#include <cstdint>
#include <string_view>

namespace winshim {

class Window {
 public:
  virtual ~Window() = default;

  // SendMessageA to this control.
  intptr_t send(uint32_t msg, uintptr_t wparam, intptr_t lparam);

  virtual std::string_view class_name() const = 0;

  int32_t redraw_off_count() const { return redraw_off_; }
  int32_t redraw_on_count() const { return redraw_on_; }
  bool redraw_enabled() const { return redraw_enabled_; }

 protected:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The control's own messages; 0 for those it does not handle.
  virtual intptr_t handle(uint32_t msg, uintptr_t wparam, intptr_t lparam) = 0;

 private:
  int32_t redraw_off_ = 0;
  int32_t redraw_on_ = 0;
  bool redraw_enabled_ = true;
};

}  // namespace winshim
