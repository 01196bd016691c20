// The session of the innermost open window of a kind. A window export builds its session on its
// own stack and opens a 会话范围 over it while its window runs; the window's handlers reach it
// through 当前(). A nested call brings its own session and the caller's comes back at its end.
#pragma once

#include <stdexcept>

namespace module_state {

template <class Session>
class 会话范围 {
 public:
  explicit 会话范围(Session& session) : previous_(current_) { current_ = &session; }
  ~会话范围() { current_ = previous_; }
  会话范围(const 会话范围&) = delete;
  会话范围& operator=(const 会话范围&) = delete;

  // Only while a window of the kind is open: a handler that runs without one is a fault.
  static Session& 当前() {
    if (current_ == nullptr) throw std::logic_error("no window of this kind is open");
    return *current_;
  }

 private:
  Session* previous_;
  static inline Session* current_ = nullptr;
};

}  // namespace module_state
