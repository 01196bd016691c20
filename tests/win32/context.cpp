/*
 * Compares the message boxes captured so far with an expected list and words the difference for a
 * test failure. Count, order and all four fields of each box must match.
 */
#include "context.h"

namespace wt {
namespace {

std::string describe(const std::vector<Box>& boxes) {
  std::string out;
  for (const auto& b : boxes) {
    out += "\n      " + shown(b.title) + " " + shown(b.text) + " style " + std::to_string(b.style) +
           " owner " + std::to_string(reinterpret_cast<intptr_t>(b.owner));
  }
  return out.empty() ? " (none)" : out;
}

bool same(const Box& a, const Box& b) {
  return a.text == b.text && a.title == b.title && a.style == b.style && a.owner == b.owner;
}

}  // namespace

::testing::AssertionResult boxes_were(Context& c, const std::vector<Box>& expected) {
  // Taken once and kept, so the failure message describes the very boxes that were compared.
  const std::vector<Box> shown_boxes = c.boxes.take();
  bool equal = shown_boxes.size() == expected.size();
  // Stops at the first mismatch; a difference in count skips the loop, which keeps the index
  // inside both lists.
  for (std::size_t i = 0; equal && i < expected.size(); ++i)
    equal = same(shown_boxes[i], expected[i]);
  if (equal) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "message boxes" << describe(shown_boxes) << "\n    expected:" << describe(expected);
}

Box module_box(const Context& c, const std::string& text, const std::string& title, uint32_t icon) {
  return {text, title, icon | MB_OK, c.host.window()};
}

}  // namespace wt
