// The image lists a control was given, by type (normal, state, ...). Nothing is drawn, so only
// the handles are kept, to be handed back as the previous list.
#pragma once

#include <cstdint>
#include <map>

namespace winshim {

class ImageLists {
 public:
  // Stores `list` for `type` and returns the list it replaces (0 when none).
  intptr_t set(uintptr_t type, intptr_t list) {
    intptr_t& slot = lists_[type];
    const intptr_t previous = slot;
    slot = list;
    return previous;
  }

 private:
  std::map<uintptr_t, intptr_t> lists_;
};

}  // namespace winshim
