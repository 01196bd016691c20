// A window that lives as long as the test, driven the way the module drives one.
#pragma once

#include <cstdint>

#include "winshim.h"

class Control {
 public:
  explicit Control(const char* class_name) : hwnd_(winshim_create_window(class_name)) {}
  ~Control() { winshim_destroy_window(hwnd_); }
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  int32_t hwnd() const { return hwnd_; }

  intptr_t send(uint32_t msg, uintptr_t wparam = 0, intptr_t lparam = 0) const {
    return winshim_send_message(hwnd_, msg, wparam, lparam);
  }
  template <typename T>
  intptr_t send(uint32_t msg, uintptr_t wparam, T* lparam) const {
    return send(msg, wparam, reinterpret_cast<intptr_t>(lparam));
  }

 private:
  int32_t hwnd_;
};

// Indexes go into WPARAM as C ints do: -1 sign-extended.
inline uintptr_t index_param(int index) { return static_cast<uintptr_t>(intptr_t{index}); }
