/*
 * Drives modal windows from a thread hook and timers. Activation queues a timer in pending_, the
 * timer takes its window out and run_step runs the step found by caption, then closes the window.
 * The static callbacks reach the script through current_.
 */
#include "modal_script.h"

#include "platform/ui/win32/control_styles.h"

namespace uitest {
namespace {

std::string caption_of(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

bool is_toolkit_window(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return std::string(name) == ui::win32::kWindowClass;
}

}  // namespace

ModalScript* ModalScript::current_ = nullptr;

ModalScript::ModalScript() {
  current_ = this;
  hook_ = SetWindowsHookExA(WH_CBT, &ModalScript::hook, nullptr, GetCurrentThreadId());
}

ModalScript::~ModalScript() {
  UnhookWindowsHookEx(hook_);
  // A timer left running would fire after the script is gone.
  for (auto& [id, window] : pending_) KillTimer(nullptr, id);
  current_ = nullptr;
}

ModalScript& ModalScript::on(const std::string& caption, Step step) {
  steps_[caption] = std::move(step);
  return *this;
}

LRESULT CALLBACK ModalScript::hook(int code, WPARAM wparam, LPARAM lparam) {
  ModalScript* self = current_;
  const auto window = reinterpret_cast<HWND>(wparam);
  // Activation can happen many times; inserting into seen_ lets the first one alone start a timer.
  if (self != nullptr && code == HCBT_ACTIVATE && is_toolkit_window(window) &&
      self->seen_.insert(window).second) {
    // The window is becoming active inside ShowWindow: its step runs once its loop runs.
    self->pending_[SetTimer(nullptr, 0, 10, &ModalScript::timer)] = window;
  }
  // Windows reuses handles, so a later window with the same value must count as new.
  if (self != nullptr && code == HCBT_DESTROYWND) self->seen_.erase(window);
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

void CALLBACK ModalScript::timer(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  ModalScript* self = current_;
  if (self == nullptr) return;
  auto it = self->pending_.find(id);
  if (it == self->pending_.end()) return;
  const HWND window = it->second;
  // Removed before the step runs, because a step may open a nested window that changes pending_
  // and re-enters this callback.
  self->pending_.erase(it);
  self->run_step(window);
}

void ModalScript::run_step(HWND window) {
  if (!IsWindow(window)) return;
  const std::string caption = caption_of(window);
  shown_.push_back(caption);
  auto it = steps_.find(caption);
  if (it != steps_.end()) it->second(window);
  // The step may already have closed the window.
  if (IsWindow(window) && IsWindowVisible(window)) SendMessageA(window, WM_CLOSE, 0, 0);
}

void pump() {
  MSG msg{};
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace uitest
