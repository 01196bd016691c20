#include "modal_script.h"

#include <utility>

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

namespace {

// A step's fiber: it runs until it waits for a window's loop, and goes on from where the loop
// resumes it.
struct StepFiber {
  std::function<void()> body;
  LPVOID fiber = nullptr;
  LPVOID back = nullptr;  // the fiber that started or resumed it
  HWND waits_for = nullptr;
  bool done = false;
};

thread_local StepFiber* running = nullptr;
thread_local LPVOID thread_fiber = nullptr;  // the thread itself, as a fiber
std::map<UINT_PTR, StepFiber*> waiting;      // by the timer that resumes it

void CALLBACK fiber_main(LPVOID data) {
  auto* f = static_cast<StepFiber*>(data);
  f->body();
  f->done = true;
  SwitchToFiber(f->back);
}

void resume(StepFiber* f) {
  StepFiber* outer = running;
  f->back = outer != nullptr ? outer->fiber : thread_fiber;
  running = f;
  SwitchToFiber(f->fiber);
  running = outer;
  if (f->done) {
    DeleteFiber(f->fiber);
    delete f;
  }
}

void start_fiber(std::function<void()> body) {
  // The thread itself becomes the fiber the steps come back to.
  if (thread_fiber == nullptr) thread_fiber = ConvertThreadToFiber(nullptr);
  if (thread_fiber == nullptr) {
    body();
    return;
  }
  auto* f = new StepFiber{std::move(body)};
  f->fiber = CreateFiber(0, &fiber_main, f);
  if (f->fiber == nullptr) {
    f->body();
    delete f;
    return;
  }
  resume(f);
}

void CALLBACK resume_when_ready(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  auto it = waiting.find(id);
  if (it == waiting.end()) return;
  StepFiber* f = it->second;
  waiting.erase(it);
  if (IsWindow(f->waits_for) && !IsWindowEnabled(f->waits_for)) {
    // A dialog the input opened is still open: its own steps run first.
    waiting[SetTimer(nullptr, 0, 5, &resume_when_ready)] = f;
    return;
  }
  resume(f);
}

}  // namespace

void run_on_fiber(std::function<void()> body) { start_fiber(std::move(body)); }

void wait_for_window_loop(HWND window) {
  StepFiber* f = running;
  if (f == nullptr) {
    pump();
    return;
  }
  // A timer comes only once no posted message is left: the loop has handled them all.
  f->waits_for = window;
  waiting[SetTimer(nullptr, 0, 1, &resume_when_ready)] = f;
  SwitchToFiber(f->back);
}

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
  const Step step = it != steps_.end() ? it->second : Step();
  start_fiber([step, window] {
    if (step) step(window);
    if (IsWindow(window) && IsWindowVisible(window)) SendMessageA(window, WM_CLOSE, 0, 0);
  });
}

void pump() {
  MSG msg{};
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace uitest
