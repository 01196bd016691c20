// What a window declaration says beyond its plain fields, read the same way by both backends:
// which shape box holds each control, where a control lies in the window's client area, and a
// toolbar's buttons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/toolkit.h"

namespace ui {

// A declaration's texts may be null pointers; they read as "".
inline std::string_view text_of(const char* text) {
  return text != nullptr ? std::string_view(text) : std::string_view();
}

struct Boxes {
  // By control (declaration order): the index of the shape box holding it, -1 for the window.
  // The box named is the first control of that name.
  std::vector<int> box;
  // Every control once, each box before the controls it holds, otherwise in declaration order.
  std::vector<int> order;
};

// Boxes are resolved in rounds, as a box must itself be placed first. A control whose box is
// never declared, is itself, or lies in a circle of boxes goes into the window (box -1, last in
// `order`), with a report.
Boxes resolve_boxes(const Window& window);

// The control's place in the window's client area: its declared place moved by its boxes'.
Rect place_in_window(const Window& window, const Boxes& boxes, int index);

// A toolbar's buttons: its caption split at "|"; none for an empty caption.
std::vector<std::string> toolbar_buttons(const Control& toolbar);

}  // namespace ui
