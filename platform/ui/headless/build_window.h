// Creating the winshim windows of a declared window: the top-level window (hidden, its client
// area the declared width and height) and every control in it or in its shape box.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/headless/controls.h"
#include "platform/ui/headless/native_window.h"
#include "platform/ui/toolkit.h"

namespace ui::headless {

struct BuiltWindow {
  NativeWindow window;
  Controls controls;
  std::vector<int32_t> handles;  // by declaration index
  std::vector<int> tab_order;    // declaration indices
};

// Throws std::runtime_error when winshim refuses the window or a control.
BuiltWindow build_window(const Window& declaration);

}  // namespace ui::headless
