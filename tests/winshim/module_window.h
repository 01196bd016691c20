// A top-level window with controls, made directly with winshim, and a record of the events its
// handler receives.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "winshim.h"

class ModuleWindow {
 public:
  ModuleWindow() : hwnd_(winshim_create_top_level("窗口", "caption", 10, 20, 300, 200)) {
    winshim_set_event_handler(hwnd_, &ModuleWindow::record, this);
    winshim_show_window(hwnd_, 1);
  }
  ~ModuleWindow() {
    winshim_set_event_handler(hwnd_, nullptr, nullptr);
    winshim_destroy_window(hwnd_);
  }
  ModuleWindow(const ModuleWindow&) = delete;
  ModuleWindow& operator=(const ModuleWindow&) = delete;

  int32_t hwnd() const { return hwnd_; }

  // A visible control in `parent` (0: the window).
  int32_t add(const char* class_name, const char* name, uint32_t style = WS_VISIBLE,
              int32_t parent = 0) {
    return winshim_create_child(parent ? parent : hwnd_, class_name, name, 1, 2, 30, 40, "", style);
  }

  // Events as "kind control index", control 0 being the window.
  const std::vector<std::string>& events() const { return events_; }
  void clear() { events_.clear(); }
  // Runs during each event, after it is recorded.
  std::function<void(const winshim_event&)> on_event;

 private:
  static void record(void* user, const winshim_event* e) {
    auto* self = static_cast<ModuleWindow*>(user);
    self->events_.push_back(std::to_string(e->kind) + " " + std::to_string(e->control) + " " +
                            std::to_string(e->index));
    if (self->on_event) self->on_event(*e);
  }

  int32_t hwnd_;
  std::vector<std::string> events_;
};

inline std::string event(int32_t kind, int32_t control, int32_t index = -1) {
  return std::to_string(kind) + " " + std::to_string(control) + " " + std::to_string(index);
}
