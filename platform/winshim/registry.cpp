/*
 * Owns the windows by handle and answers questions about how they hold one another. Each window
 * stores its parent as a handle, and add and remove keep the holder's child list in step with it.
 * The queries climb from a window through find until a lookup fails, which happens at the
 * outermost window because handle 0 is never given out.
 */
#include "registry.h"

#include "top_level.h"

namespace winshim {

Registry& registry() {
  static Registry* const instance = new Registry;
  return *instance;
}

Window* Registry::find(int32_t hwnd) const {
  auto it = windows.find(hwnd);
  return it == windows.end() ? nullptr : it->second.get();
}

int32_t Registry::add(std::unique_ptr<Window> window, int32_t parent) {
  // Refused here, since one more increment would overflow the signed counter.
  if (last_handle == INT32_MAX) return 0;
  Window* holder = parent ? find(parent) : nullptr;
  if (parent && !holder) return 0;
  const int32_t hwnd = ++last_handle;
  window->set_parent(parent);
  windows.emplace(hwnd, std::move(window));
  if (holder) holder->add_child(hwnd);
  return hwnd;
}

void Registry::remove(int32_t hwnd, std::vector<std::unique_ptr<Window>>& doomed) {
  Window* w = find(hwnd);
  if (!w) return;
  if (Window* holder = find(w->parent())) holder->remove_child(hwnd);
  // An explicit stack: nesting depth is the caller's choice.
  std::vector<int32_t> pending{hwnd};
  while (!pending.empty()) {
    const int32_t current = pending.back();
    pending.pop_back();
    auto it = windows.find(current);
    if (it == windows.end()) continue;
    for (int32_t child : it->second->children()) pending.push_back(child);
    // Ownership moves to the caller, who decides when the destructors run. The children must be
    // read first, as the entry's pointer is null afterwards.
    doomed.push_back(std::move(it->second));
    windows.erase(it);
  }
}

int32_t Registry::top_level_of(int32_t hwnd) const {
  for (const Window* w = find(hwnd); w; w = find(w->parent())) {
    if (dynamic_cast<const TopLevel*>(w)) return hwnd;
    // Keeps hwnd in step with w: for control 3 in group 2 in top-level window 1, it goes 3, 2, 1
    // and 1 is returned.
    hwnd = w->parent();
  }
  return 0;
}

bool Registry::inside(int32_t hwnd, int32_t outer) const {
  for (const Window* w = find(hwnd); w; w = find(w->parent())) {
    if (hwnd == outer) return true;
    hwnd = w->parent();
  }
  return false;
}

bool Registry::shown(int32_t hwnd) const {
  const Window* w = find(hwnd);
  if (!w) return false;
  for (; w; w = find(w->parent())) {
    if (!w->visible()) return false;
  }
  return true;
}

bool Registry::reachable(int32_t hwnd) const {
  const Window* w = find(hwnd);
  if (!w) return false;
  for (; w; w = find(w->parent())) {
    if (!w->visible() || !w->enabled()) return false;
    if (const auto* top = dynamic_cast<const TopLevel*>(w)) {
      if (top->closing() || top->destroying()) return false;
    }
  }
  return true;
}

}  // namespace winshim
