/*
 * Turns the flat control list of a declaration into what a backend needs to build the window: a
 * creation order, client-area positions and button texts. The parent names are looked up once, in
 * resolve_boxes; place_in_window then follows the indices found there, so both must be given the
 * same window.
 */
#include "platform/ui/declaration.h"

#include "platform/ui/report.h"

namespace ui {

Boxes resolve_boxes(const Window& window) {
  const std::vector<Control>& controls = window.controls;
  const int count = static_cast<int>(controls.size());
  const auto first_named = [&](std::string_view name) {
    for (int i = 0; i < count; ++i) {
      if (text_of(controls[static_cast<size_t>(i)].name) == name) return i;
    }
    return -1;
  };
  Boxes out{std::vector<int>(static_cast<size_t>(count), -1), {}};
  std::vector<bool> placed(static_cast<size_t>(count), false);
  // Each round places the controls whose box is already placed, and a round that places none ends
  // the loop. With A in B and B in the window, declared A, B, the first round places B and the
  // second A, so the order is 1, 0.
  for (bool progress = true; progress;) {
    progress = false;
    for (int i = 0; i < count; ++i) {
      if (placed[static_cast<size_t>(i)]) continue;
      const std::string_view parent = text_of(controls[static_cast<size_t>(i)].parent);
      const int b = parent.empty() ? -1 : first_named(parent);
      if (parent.empty() || (b >= 0 && b != i && placed[static_cast<size_t>(b)])) {
        out.box[static_cast<size_t>(i)] = b;
        out.order.push_back(i);
        placed[static_cast<size_t>(i)] = progress = true;
      }
    }
  }
  for (int i = 0; i < count; ++i) {
    if (placed[static_cast<size_t>(i)]) continue;
    const Control& c = controls[static_cast<size_t>(i)];
    report(text_of(window.name), "no shape box " + std::string(text_of(c.parent)) + " for " +
                                     std::string(text_of(c.name)) + ", placed in the window");
    out.order.push_back(i);
  }
  return out;
}

Rect place_in_window(const Window& window, const Boxes& boxes, int index) {
  const Control& c = window.controls[static_cast<size_t>(index)];
  Rect place{c.left, c.top, c.width, c.height};
  // The chain ends because a box is recorded only once it has itself been placed, so it cannot
  // circle. A control at left 5 in a box at 10, itself in a box at 100, lands at 115.
  for (int b = boxes.box[static_cast<size_t>(index)]; b >= 0;
       b = boxes.box[static_cast<size_t>(b)]) {
    place.left += window.controls[static_cast<size_t>(b)].left;
    place.top += window.controls[static_cast<size_t>(b)].top;
  }
  return place;
}

std::vector<std::string> toolbar_buttons(const Control& toolbar) {
  const std::string_view caption = text_of(toolbar.caption);
  std::vector<std::string> buttons;
  if (caption.empty()) return buttons;
  size_t start = 0;
  // The exit is inside the loop because the last piece has no bar after it: npos minus start
  // reaches past the end, and substr cuts it to the rest. Empty pieces are kept, so "A||B" gives
  // "A", "" and "B".
  for (size_t bar = caption.find('|');; bar = caption.find('|', start)) {
    buttons.emplace_back(caption.substr(start, bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return buttons;
}

}  // namespace ui
