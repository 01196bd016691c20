// Driving module windows in a test as a person would, through winshim's automation interface.
#pragma once

#include <gtest/gtest.h>
#include <winshim.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ui_test {

// A GBK text as UTF-8, for failure messages.
inline std::string utf8(const std::string& gbk) {
  std::string out(static_cast<size_t>(winshim_gbk_to_utf8(gbk.c_str(), nullptr, 0)) + 1, '\0');
  out.resize(static_cast<size_t>(
      winshim_gbk_to_utf8(gbk.c_str(), out.data(), static_cast<int32_t>(out.size()))));
  return out;
}

// The control of that name (GBK) in the window; fails the test when there is none.
inline int32_t control(int32_t window, const std::string& name) {
  const int32_t hwnd = winshim_find_control(window, name.c_str());
  EXPECT_NE(hwnd, 0) << "no control " << utf8(name);
  return hwnd;
}

inline std::string text(int32_t hwnd) {
  std::string out(static_cast<size_t>(winshim_get_text_length(hwnd)) + 1, '\0');
  out.resize(
      static_cast<size_t>(winshim_get_text(hwnd, out.data(), static_cast<int32_t>(out.size()))));
  return out;
}

// The window as text (GBK), see winshim_render_text.
inline std::string render(int32_t window) {
  std::string out(static_cast<size_t>(winshim_render_text(window, nullptr, 0)) + 1, '\0');
  out.resize(static_cast<size_t>(
      winshim_render_text(window, out.data(), static_cast<int32_t>(out.size()))));
  return out;
}

// What a person does in each modal window the test opens: a step per window name, run each time
// a window of that name is shown; the window closes when its step returns (at once without a
// step). The script is winshim's modal handler while it lives.
class ModalScript {
 public:
  using Step = std::function<void(int32_t window)>;

  ModalScript() { winshim_set_modal_handler(&ModalScript::run, this); }
  ~ModalScript() { winshim_set_modal_handler(nullptr, nullptr); }
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  ModalScript& on(const std::string& window_name, Step step) {
    steps_[window_name] = std::move(step);
    return *this;
  }

  // The names of the modal windows shown so far, in order.
  const std::vector<std::string>& shown() const { return shown_; }

 private:
  static void run(void* user, int32_t window, const char* name) {
    auto* script = static_cast<ModalScript*>(user);
    script->shown_.emplace_back(name);
    auto it = script->steps_.find(name);
    if (it != script->steps_.end()) it->second(window);
  }

  std::map<std::string, Step> steps_;
  std::vector<std::string> shown_;
};

}  // namespace ui_test
