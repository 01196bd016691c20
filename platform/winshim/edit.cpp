#include "edit.h"

#include <algorithm>
#include <utility>

#include "winshim.h"

namespace winshim {

bool Edit::set_text(std::string text) {
  Window::set_text(std::move(text));
  start_ = end_ = 0;
  return true;
}

void Edit::type(std::string text) {
  Window::set_text(std::move(text));
  start_ = end_ = static_cast<int32_t>(Window::text().size());
}

void Edit::insert(std::string_view typed) {
  std::string now = Window::text();
  now.replace(static_cast<size_t>(start_), static_cast<size_t>(end_ - start_), typed);
  Window::set_text(std::move(now));
  start_ = end_ = start_ + static_cast<int32_t>(typed.size());
}

intptr_t Edit::handle(uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  switch (msg) {
    case EM_GETSEL: {
      if (wparam) *reinterpret_cast<uint32_t*>(wparam) = static_cast<uint32_t>(start_);
      if (lparam) *reinterpret_cast<uint32_t*>(lparam) = static_cast<uint32_t>(end_);
      // Both offsets packed into one result, as Win32 does, or -1 when they do not fit.
      if (end_ > 0xFFFF) return -1;
      return static_cast<intptr_t>((static_cast<uint32_t>(end_) << 16) |
                                   static_cast<uint32_t>(start_));
    }
    case EM_SETSEL:
      select(static_cast<int32_t>(wparam), static_cast<int32_t>(lparam));
      return 0;
    default:
      return 0;
  }
}

void Edit::select(int32_t start, int32_t end) {
  const auto length = static_cast<int32_t>(text().size());
  if (start == -1) {  // Deselects: the caret stays where the selection ended.
    start_ = end_;
    return;
  }
  // -1 (or any offset past the text) is the end of the text.
  if (end < 0 || end > length) end = length;
  start = std::clamp(start, 0, length);
  start_ = std::min(start, end);
  end_ = std::max(start, end);
}

}  // namespace winshim
