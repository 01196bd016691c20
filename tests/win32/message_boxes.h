// Message boxes of the test host's thread, seen as a person would see them: a CBT hook catches
// each box as it is activated, reads its caption, text, icon, buttons and owner from the dialog's
// controls, and closes it with its first button, so nothing waits for a person.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace wt {

struct Box {
  std::string text, title;
  uint32_t style;  // MB_ icon and button flags as read back from the dialog
  HWND owner;
};

class MessageBoxes {
 public:
  MessageBoxes();
  MessageBoxes(const MessageBoxes&) = delete;
  MessageBoxes& operator=(const MessageBoxes&) = delete;
  ~MessageBoxes();

  // The boxes shown since the last call.
  std::vector<Box> take();

 private:
  static LRESULT CALLBACK on_cbt(int code, WPARAM wparam, LPARAM lparam);
  HHOOK hook_ = nullptr;
  std::vector<Box> shown_;
};

}  // namespace wt
