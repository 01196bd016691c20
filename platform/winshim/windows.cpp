// Window handles: the C entry points that create, find and destroy controls.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "boundary.h"
#include "combo_box.h"
#include "list_view.h"
#include "text.h"
#include "tree_view.h"
#include "window.h"
#include "winshim.h"

namespace winshim {
namespace {

struct Registry {
  std::mutex mutex;  // Held for a whole message too: a window is never destroyed mid-message.
  std::unordered_map<int32_t, std::unique_ptr<Window>> windows;
  int32_t last_handle = 0;
};

// Never destroyed, so hosts may still destroy windows from their own static destructors.
Registry& registry() {
  static Registry* const instance = new Registry;
  return *instance;
}

std::unique_ptr<Window> make_window(std::string_view name) {
  if (equal_ignoring_case(name, TreeView::kClassName)) return std::make_unique<TreeView>();
  if (equal_ignoring_case(name, ListView::kClassName)) return std::make_unique<ListView>();
  if (equal_ignoring_case(name, ComboBox::kClassName)) return std::make_unique<ComboBox>();
  return nullptr;
}

// Runs `read` on the window under the lock; `fallback` for an unknown window.
template <typename R, typename F>
R with_window(int32_t hwnd, R fallback, F&& read) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.windows.find(hwnd);
  return it == r.windows.end() ? fallback : read(*it->second);
}

}  // namespace
}  // namespace winshim

using winshim::guarded;
using winshim::Window;
using winshim::with_window;

int32_t winshim_create_window(const char* class_name) {
  if (!class_name) return 0;
  return guarded(int32_t{0}, [&] {
    std::unique_ptr<Window> window = winshim::make_window(class_name);
    if (!window) return int32_t{0};
    winshim::Registry& r = winshim::registry();
    std::lock_guard lock(r.mutex);
    if (r.last_handle == INT32_MAX) return int32_t{0};  // Handles are never reused.
    const int32_t hwnd = ++r.last_handle;
    r.windows.emplace(hwnd, std::move(window));
    return hwnd;
  });
}

void winshim_destroy_window(int32_t hwnd) {
  std::unique_ptr<Window> doomed;  // Freed after the lock is released.
  winshim::Registry& r = winshim::registry();
  std::lock_guard lock(r.mutex);
  auto it = r.windows.find(hwnd);
  if (it == r.windows.end()) return;
  doomed = std::move(it->second);
  r.windows.erase(it);
}

intptr_t winshim_send_message(int32_t hwnd, uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  return guarded(intptr_t{0}, [&] {
    return with_window(hwnd, intptr_t{0}, [&](Window& w) { return w.send(msg, wparam, lparam); });
  });
}

int32_t winshim_window_class(int32_t hwnd, char* buf, int32_t size) {
  return with_window(hwnd, int32_t{0}, [&](Window& w) {
    return static_cast<int32_t>(winshim::copy_out(w.class_name(), buf, size));
  });
}

int32_t winshim_redraw_off_count(int32_t hwnd) {
  return with_window(hwnd, int32_t{0}, [](Window& w) { return w.redraw_off_count(); });
}

int32_t winshim_redraw_on_count(int32_t hwnd) {
  return with_window(hwnd, int32_t{0}, [](Window& w) { return w.redraw_on_count(); });
}

int32_t winshim_redraw_enabled(int32_t hwnd) {
  return with_window(hwnd, int32_t{0}, [](Window& w) { return w.redraw_enabled() ? 1 : 0; });
}
