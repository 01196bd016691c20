// A tree-view control's content as a host reads it back: its items in pre-order, each with its
// depth (0 for top-level items), text, images, item value and the two state bits the module sets.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace scenarios {

struct TreeItem {
  int depth = 0;
  std::string text;
  int32_t image = 0;
  int32_t selected_image = 0;
  intptr_t value = 0;
  bool bold = false;
  bool expanded = false;
  bool operator==(const TreeItem&) const = default;
};

using Tree = std::vector<TreeItem>;

// One item whose image and selected image are equal, as the module inserts them.
inline TreeItem item(int depth, std::string text, int32_t image, intptr_t value, bool bold = false,
                     bool expanded = false) {
  return {depth, std::move(text), image, image, value, bold, expanded};
}

}  // namespace scenarios
