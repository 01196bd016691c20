// One modal window from its creation to its destruction: it owns the native window and the live
// form, runs the window's own message loop, and turns what Windows reports into the events of
// the window's handlers. Each window has its own session, so a handler may open another window
// modally inside it.
//
// The window is modal to the innermost open window of the toolkit, else to the host's active
// window: that owner is disabled from when the window shows until it closes, and enabled again
// before the window is destroyed, so that Windows activates it again. Closing raises
// close_request, then destroyed; the native window is destroyed at once, or, when the close
// comes from a control's notification, as soon as that control's code has returned (the window
// is hidden meanwhile and raises nothing more).
#pragma once

#include <windows.h>

#include "platform/ui/keyboard.h"
#include "platform/ui/toolkit.h"
#include "platform/ui/win32/form.h"
#include "platform/ui/win32/window_classes.h"
#include "platform/ui/win32/window_state.h"

namespace ui::win32 {

// Posted to a window to destroy it once the code of the control that closed it has returned.
inline constexpr UINT kDestroyLater = WM_APP + 1;

class ModalSession {
 public:
  // Creates the window and its controls (hidden); throws when Windows refuses them.
  ModalSession(const Window& declaration, const Handlers& handlers);
  ModalSession(const ModalSession&) = delete;
  ModalSession& operator=(const ModalSession&) = delete;
  ~ModalSession();

  // created, shown, then the window's message loop until the window has been destroyed.
  void run();

 private:
  static LRESULT CALLBACK window_procedure(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
  // The window's messages; false leaves one to DefWindowProc.
  bool on_message(UINT msg, WPARAM wparam, LPARAM lparam, LRESULT& result);
  bool on_control_message(UINT msg, WPARAM wparam, LPARAM lparam, LRESULT& result);
  bool on_colour_message(UINT msg, WPARAM wparam, LPARAM lparam, LRESULT& result);
  HBRUSH picture_background(const LiveControl& picture, HDC dc);
  bool on_activate(WPARAM wparam);  // true: a remembered control took the focus
  void on_size(WPARAM wparam, LPARAM lparam);

  void run_loop();
  // The keyboard, seen by the loop before the focused control (platform/ui/keyboard.h); true:
  // the loop took the key.
  bool on_key(const MSG& msg);
  void act(const keys::Action& action);
  bool usable(int index) const;
  // The first usable tab stop takes the focus when the logic gave it to none.
  void first_focus();
  void close();
  void note_destruction();  // destroyed is raised once, whatever destroys the window
  void enable_owner();
  void release_image_lists();
  // Runs the handlers of the event; whatever they throw stops here.
  void raise(Event event, const std::string& control = {}, int32_t index = -1);

  WindowClasses classes_;
  const Window& declaration_;
  const Handlers& handlers_;
  WindowState state_;
  Win32Form form_;
  ModalSession* outer_;
  HWND owner_ = nullptr;
  bool owner_disabled_ = false;
  bool gone_ = false;  // the native window no longer exists

  static thread_local ModalSession* innermost_;
};

}  // namespace ui::win32
