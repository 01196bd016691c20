// GBK to UTF-8, for the texts we show on a terminal.
#pragma once

#include <string>
#include <string_view>

namespace winshim {

// Converts GBK bytes to UTF-8; a byte that is not valid GBK becomes '?', so a damaged text
// still prints. Without a GBK converter on the system the bytes pass through unchanged.
std::string gbk_to_utf8(std::string_view gbk);

}  // namespace winshim
