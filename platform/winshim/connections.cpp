// Connection handles: MYSQL* <-> int32 for hosts that pass connections as 32-bit values.
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "boundary.h"
#include "winshim.h"

namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<void*, int32_t> by_pointer;
  std::unordered_map<int32_t, void*> by_handle;
  int32_t last_handle = 0;
};

// Never destroyed, so hosts may still unregister from their own static destructors.
Registry& registry() {
  static Registry* const instance = new Registry;
  return *instance;
}

}  // namespace

int32_t winshim_register_connection(void* mysql) {
  if (!mysql) return 0;
  return winshim::guarded(int32_t{0}, [&] {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (auto it = r.by_pointer.find(mysql); it != r.by_pointer.end()) return it->second;
    if (r.last_handle == INT32_MAX) return int32_t{0};  // Handles are never reused.
    const int32_t handle = ++r.last_handle;
    r.by_handle.emplace(handle, mysql);
    try {
      r.by_pointer.emplace(mysql, handle);
    } catch (...) {
      r.by_handle.erase(handle);  // Keep the two maps in step.
      throw;
    }
    return handle;
  });
}

void winshim_unregister_connection(int32_t handle) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.by_handle.find(handle);
  if (it == r.by_handle.end()) return;
  r.by_pointer.erase(it->second);
  r.by_handle.erase(it);
}

void* winshim_connection(int32_t handle) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.by_handle.find(handle);
  return it == r.by_handle.end() ? nullptr : it->second;
}
