/*
 * Two maps filled together by add let an event's handle lead to a control's name and a name to its
 * handle.
 */
#include "platform/ui/headless/controls.h"

namespace ui::headless {

void Controls::add(const std::string& name, int32_t handle) {
  by_handle_.emplace(handle, name);
  // emplace leaves an existing entry alone, so a later control of the same name is reached by
  // handle only.
  if (!name.empty()) by_name_.emplace(name, handle);
}

int32_t Controls::handle(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? 0 : it->second;
}

const std::string* Controls::name(int32_t handle) const {
  auto it = by_handle_.find(handle);
  return it == by_handle_.end() ? nullptr : &it->second;
}

}  // namespace ui::headless
