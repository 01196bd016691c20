#include "platform/ui/win32/modal_session.h"

#include <exception>
#include <string>

#include "platform/ui/report.h"
#include "platform/ui/win32/build_window.h"

namespace ui::win32 {

thread_local ModalSession* ModalSession::innermost_ = nullptr;

ModalSession::ModalSession(const Window& declaration, const Handlers& handlers)
    : classes_(&ModalSession::window_procedure),
      declaration_(declaration),
      handlers_(handlers),
      form_(state_, [this] { close(); }),
      outer_(innermost_) {
  owner_ = outer_ != nullptr && !outer_->gone_ ? outer_->state_.window : GetActiveWindow();
  try {
    build_window(declaration, owner_, this, state_);
  } catch (...) {
    if (state_.window != nullptr) {
      state_.silent = true;
      DestroyWindow(state_.window);
    }
    throw;
  }
  innermost_ = this;
}

ModalSession::~ModalSession() {
  if (!gone_ && state_.window != nullptr) {
    // A window that failed to come up, or outlived its loop: gone without the handlers' knowledge.
    state_.silent = true;
    enable_owner();
    DestroyWindow(state_.window);
  }
  innermost_ = outer_;
}

void ModalSession::run() {
  state_.ready = true;
  raise(Event::created);
  if (state_.open) {
    ShowWindow(state_.window, SW_SHOW);
    if (owner_ != nullptr && IsWindowEnabled(owner_)) {
      EnableWindow(owner_, FALSE);
      owner_disabled_ = true;
    }
    raise(Event::shown);
    if (state_.open) first_focus();
  }
  if (state_.open) {
    // Whatever size messages came while showing, the logic hears of the first client size once,
    // after shown, as it does in the headless backend.
    RECT client{};
    GetClientRect(state_.window, &client);
    state_.client = {client.right, client.bottom};
    state_.sized = true;
    raise(Event::resized);
  }
  run_loop();
}

void ModalSession::run_loop() {
  MSG msg{};
  while (!gone_) {
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == -1) break;
    if (got == 0) {
      // The program is ending: the window closes and the quit goes on to the loop outside.
      close();
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (on_key(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void ModalSession::close() {
  if (state_.closing || !state_.open || state_.silent) return;
  state_.closing = true;
  raise(Event::close_request);
  note_destruction();
  if (gone_) return;
  if (state_.in_notification > 0) {
    // Destroying a control from inside its own notification pulls the ground from under its
    // code: the window goes once that code has returned.
    ShowWindow(state_.window, SW_HIDE);
    PostMessageA(state_.window, kDestroyLater, 0, 0);
  } else {
    DestroyWindow(state_.window);
  }
}

void ModalSession::note_destruction() {
  if (!state_.open) return;
  state_.open = false;
  raise(Event::destroyed);
  enable_owner();
}

void ModalSession::enable_owner() {
  if (!owner_disabled_) return;
  owner_disabled_ = false;
  EnableWindow(owner_, TRUE);
}

void ModalSession::raise(Event event, const std::string& control, int32_t index) {
  if (state_.silent) return;
  run_reported(state_.name, control, event, [&] {
    handlers_.dispatch(form_, {event, control, index});
  });
}

}  // namespace ui::win32
