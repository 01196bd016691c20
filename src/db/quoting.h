// Quoting of values and caller-given names for statement texts. Both follow the connection's
// character set: on gbk, big5, sjis, cp932 and gb18030 a second byte may be "\" (0x5C) or "`"
// (0x60), so a whole multi-byte character is copied as it stands and only lone bytes are doubled.
// Under the server mode NO_BACKSLASH_ESCAPES a backslash is an ordinary character in a literal and
// is left single, so that every value is stored as typed in both modes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace db {

enum class Charset { single_byte, gbk, gb18030, big5, sjis };

struct Quoting {
  Charset charset = Charset::single_byte;
  bool backslash_escapes = true;
};

// The character set the client library uses for the connection and the backslash mode the
// server reported with its last reply (both read, never changed).
Quoting quoting_of(int32_t connection);
Charset charset_named(std::string_view name);

// Length of the multi-byte character starting at text[i], or 1 for a lone byte.
std::size_t char_length(Charset charset, std::string_view text, std::size_t i);

// q(x): "'" doubled, then "\" doubled (unless the server takes backslashes literally), for use
// between single quotes.
std::string 子程序_SQL转义(std::string_view text, const Quoting& quoting);
// qn(x): the name between back-ticks, every back-tick inside it doubled.
std::string 子程序_名称转义(std::string_view name, const Quoting& quoting);

}  // namespace db
