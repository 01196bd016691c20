// The one owner of a top-level winshim window: whatever is still there when the owner goes is
// destroyed, without telling the handlers (their window is gone or failed to come up).
#pragma once

#include <cstdint>

namespace ui::headless {

class NativeWindow {
 public:
  explicit NativeWindow(int32_t handle) : handle_(handle) {}
  ~NativeWindow();
  NativeWindow(NativeWindow&& other) noexcept : handle_(other.handle_) { other.handle_ = 0; }
  NativeWindow& operator=(NativeWindow&&) = delete;
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;

  int32_t get() const { return handle_; }

 private:
  int32_t handle_;
};

}  // namespace ui::headless
