// "DuoyongWindow": a module window holding controls. It keeps what belongs to the window as a
// whole: the event handler, the control with the focus, the client size and where it is in its
// life (closing, being destroyed, running modally).
#pragma once

#include <cstdint>
#include <string_view>

#include "window.h"
#include "winshim.h"

namespace winshim {

class TopLevel final : public Window {
 public:
  static constexpr std::string_view kClassName = "DuoyongWindow";
  std::string_view class_name() const override { return kClassName; }

  struct Handler {
    winshim_event_fn fn = nullptr;
    void* user = nullptr;
  };
  const Handler& handler() const { return handler_; }
  void set_handler(Handler handler) { handler_ = handler; }

  struct KeyHandler {
    winshim_key_fn fn = nullptr;
    void* user = nullptr;
  };
  const KeyHandler& key_handler() const { return key_handler_; }
  void set_key_handler(KeyHandler handler) { key_handler_ = handler; }

  // The control with the focus, 0 for none.
  int32_t focus() const { return focus_; }
  void set_focus(int32_t control) { focus_ = control; }

  // No frame: the client area is the whole rectangle.
  int32_t client_width() const { return rect().width; }
  int32_t client_height() const { return rect().height; }

  bool closing() const { return closing_; }
  void set_closing() { closing_ = true; }
  bool destroying() const { return destroying_; }
  void set_destroying() { destroying_ = true; }
  bool modal() const { return modal_; }
  void set_modal() { modal_ = true; }

 protected:
  intptr_t handle(uint32_t, uintptr_t, intptr_t) override { return 0; }

 private:
  Handler handler_;
  KeyHandler key_handler_;
  int32_t focus_ = 0;
  bool closing_ = false;
  bool destroying_ = false;
  bool modal_ = false;
};

}  // namespace winshim
