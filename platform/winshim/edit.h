// "Edit": a text with a selection (the caret when empty), as EM_GETSEL and EM_SETSEL see it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "window.h"

namespace winshim {

class Edit final : public Window {
 public:
  static constexpr std::string_view kClassName = "Edit";
  std::string_view class_name() const override { return kClassName; }

  // Set by the program: the caret goes to the start, as WM_SETTEXT puts it.
  bool set_text(std::string text) override;
  // Typed by a person: the caret ends after the text.
  void type(std::string text);
  // Typed at the caret by a person, over the selection; the caret ends after it.
  void insert(std::string_view typed);

  int32_t selection_start() const { return start_; }
  int32_t selection_end() const { return end_; }

 protected:
  intptr_t handle(uint32_t msg, uintptr_t wparam, intptr_t lparam) override;

 private:
  void select(int32_t start, int32_t end);

  // Byte offsets, as an ANSI edit control counts them.
  int32_t start_ = 0;
  int32_t end_ = 0;
};

}  // namespace winshim
