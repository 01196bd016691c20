// MessageBoxA: answered by the host's handler, or at once by a default that never waits.
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

#include "boundary.h"
#include "gbk_to_utf8.h"
#include "winshim.h"

namespace {

struct Handler {
  std::mutex mutex;
  winshim_message_box_fn fn = nullptr;
  void* user = nullptr;
};

Handler& handler() {
  static Handler* const instance = new Handler;
  return *instance;
}

int32_t default_answer(uint32_t style) {
  const uint32_t buttons = style & 0xF;
  // "No" is the answer that changes nothing when nobody is there to decide.
  return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDNO : IDOK;
}

void print(const char* text, const char* title) {
  // MessageBoxA titles a box without a title "Error".
  const std::string line = "[message box] " + winshim::gbk_to_utf8(title ? title : "Error") + ": " +
                           winshim::gbk_to_utf8(text ? text : "") + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void winshim_set_message_box_handler(winshim_message_box_fn fn, void* user) {
  Handler& h = handler();
  std::lock_guard lock(h.mutex);
  h.fn = fn;
  h.user = fn ? user : nullptr;
}

int32_t winshim_message_box(int32_t /*owner_hwnd*/, const char* text, const char* title,
                            uint32_t style) {
  winshim_message_box_fn fn;
  void* user;
  {
    Handler& h = handler();
    std::lock_guard lock(h.mutex);
    fn = h.fn;
    user = h.user;
  }
  // Called outside the lock: a handler may well install another handler or send messages.
  if (fn) return fn(user, text, title, style);
  winshim::guarded(0, [&] {
    print(text, title);
    return 0;
  });
  return default_answer(style);
}
