// Moving texts across the message interface: in by copy, out into a caller's buffer.
#pragma once

#include <string>
#include <string_view>

namespace winshim {

// A caller's text as our own copy; NULL reads as the empty text.
std::string copy_in(const char* text);

// Copies at most capacity - 1 bytes and a terminator, as Win32 controls fill a caller's buffer.
// Returns the number of bytes copied; nothing is written when buf is NULL or capacity < 1.
int copy_out(std::string_view text, char* buf, int capacity);

// Win32's case-insensitive comparison of ANSI texts: ASCII letters fold, while both bytes of a
// GBK double-byte character compare exactly (their trail byte may look like an ASCII letter).
bool equal_ignoring_case(std::string_view a, std::string_view b);

}  // namespace winshim
