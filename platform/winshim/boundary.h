// The C interface must not let a C++ exception (bad_alloc) unwind into a C caller.
#pragma once

namespace winshim {

template <typename R, typename F>
R guarded(R on_failure, F&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return on_failure;
  }
}

}  // namespace winshim
