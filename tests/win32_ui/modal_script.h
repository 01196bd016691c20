// What a person does in each modal window the test opens, driven from outside the window's
// logic: a CBT hook sees each toolkit window become active, and a timer then runs that window's
// step inside the window's own message loop. When the step returns and the window is still
// shown, it gets WM_CLOSE (as when the person closes it); a window without a step closes at once.
//
// Each step runs on a fiber of its own, so that it can wait for the window's own loop: a key it
// presses is posted as keyboard input and handled by that loop while the step waits.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace uitest {

class ModalScript {
 public:
  using Step = std::function<void(HWND window)>;

  ModalScript();  // one script at a time, on the thread that runs the windows
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  // The step of the windows with that caption (GBK).
  ModalScript& on(const std::string& caption, Step step);

  // The captions of the windows shown so far, in order.
  const std::vector<std::string>& shown() const { return shown_; }

 private:
  static LRESULT CALLBACK hook(int code, WPARAM wparam, LPARAM lparam);
  static void CALLBACK timer(HWND, UINT, UINT_PTR id, DWORD);
  void run_step(HWND window);

  HHOOK hook_ = nullptr;
  std::map<std::string, Step> steps_;
  std::vector<std::string> shown_;
  std::set<HWND> seen_;
  std::map<UINT_PTR, HWND> pending_;  // timer id: the window whose step it starts
  static ModalScript* current_;
};

// Handles the messages waiting in the queue (posted mouse input, for one), then returns.
void pump();

// Runs `body` on a fiber of its own: a person's step that waits for a window's loop
// (wait_for_window_loop) comes back here meanwhile and goes on when the loop resumes it.
void run_on_fiber(std::function<void()> body);

// Lets the window's own message loop handle what has been posted to it: the step waits until
// the queue has run dry and `window` takes input again (a dialog the input opened has closed) or
// is gone. Outside a step, pumps the queue instead.
void wait_for_window_loop(HWND window);

}  // namespace uitest
