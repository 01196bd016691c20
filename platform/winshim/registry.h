// The windows of the process by handle, and how they hold one another. Every member expects the
// caller to hold the mutex; no member calls out of winshim.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "window.h"

namespace winshim {

struct Registry {
  std::mutex mutex;  // Held for a whole message too: a window is never destroyed mid-message.
  std::unordered_map<int32_t, std::unique_ptr<Window>> windows;
  int32_t last_handle = 0;
  std::vector<int32_t> modal;  // The windows running modally, innermost last.

  Window* find(int32_t hwnd) const;
  template <typename T>
  T* find_as(int32_t hwnd) const {
    return dynamic_cast<T*>(find(hwnd));
  }

  // Adds a window inside `parent` (0: none); returns its handle, 0 when handles ran out (they are
  // never reused).
  int32_t add(std::unique_ptr<Window> window, int32_t parent);
  // Takes the window and everything inside it out of the registry, into `doomed`.
  void remove(int32_t hwnd, std::vector<std::unique_ptr<Window>>& doomed);

  // The top-level window holding hwnd, or hwnd itself when it is one; 0 when there is none.
  int32_t top_level_of(int32_t hwnd) const;
  // True when hwnd is `outer` or lies inside it.
  bool inside(int32_t hwnd, int32_t outer) const;
  // True when hwnd and every window holding it are visible (IsWindowVisible).
  bool shown(int32_t hwnd) const;
  // True when a person can use the window: it and every window holding it are visible and
  // enabled, and its top-level window is neither closing nor being destroyed.
  bool reachable(int32_t hwnd) const;
};

// Never destroyed, so hosts may still destroy windows from their own static destructors.
Registry& registry();

// Runs `read` on the window under the lock; `fallback` for an unknown window.
template <typename R, typename F>
R with_window(int32_t hwnd, R fallback, F&& read) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  Window* w = r.find(hwnd);
  return w ? read(*w) : fallback;
}

// The same for a window of class T.
template <typename T, typename R, typename F>
R with_window_as(int32_t hwnd, R fallback, F&& read) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  T* w = r.find_as<T>(hwnd);
  return w ? read(*w) : fallback;
}

}  // namespace winshim
