/*
 * Keeps the captions in a list that only grows, so an index handed out by add_button stays valid
 * for messages and for the hot button.
 */
#include "toolbar.h"

#include <cstring>

#include "winshim.h"

namespace winshim {

int32_t Toolbar::add_button(std::string caption) {
  buttons_.push_back(std::move(caption));
  return button_count() - 1;
}

intptr_t Toolbar::handle(uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  switch (msg) {
    case TB_BUTTONCOUNT:
      return button_count();
    case TB_GETHOTITEM:
      return hot_;
    case TB_SETHOTITEM: {
      const int32_t before = hot_;
      // An index out of range, such as -1 or 3 with three buttons, leaves no button hot.
      set_hot(static_cast<int32_t>(wparam));
      return before;
    }
    case TB_GETBUTTONTEXTA: {
      // Like Win32, the caller's buffer must hold the text and its terminator; NULL asks the
      // length.
      const auto index = static_cast<int32_t>(wparam);
      // -1 tells a bad index from an empty caption, whose length is 0.
      if (index < 0 || index >= button_count()) return -1;
      const std::string& text = buttons_[static_cast<size_t>(index)];
      if (lparam) std::memcpy(reinterpret_cast<char*>(lparam), text.c_str(), text.size() + 1);
      return static_cast<intptr_t>(text.size());
    }
    default:
      return 0;
  }
}

void Toolbar::render_contents(std::vector<std::string>& lines) const {
  if (buttons_.empty()) return;
  std::string line = "buttons:";
  for (size_t i = 0; i < buttons_.size(); ++i) {
    line += " [" + std::to_string(i) + "] " + buttons_[i];
    // With captions A and B and hot_ 1, the line reads "buttons: [0] A [1] B <".
    if (static_cast<int32_t>(i) == hot_) line += " <";
  }
  lines.push_back(std::move(line));
}

}  // namespace winshim
