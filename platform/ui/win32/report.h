// Problems the backend cannot hand to anybody (an exception from a handler, a bad declaration)
// go to stderr, in UTF-8.
#pragma once

#include <string_view>

namespace ui::win32 {

// Prints "[ui] <window>: <what>"; both texts are GBK.
void report(std::string_view window, std::string_view what) noexcept;

}  // namespace ui::win32
