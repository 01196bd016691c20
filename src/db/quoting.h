// Quoting of values and caller-given names for statement texts. Both follow the connection's
// character set: on gbk, big5, sjis, cp932 and gb18030 a second byte may be "\" (0x5C) or "`"
// (0x60), so a whole multi-byte character is copied as it stands and only lone bytes are doubled.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace db {

enum class Charset { single_byte, gbk, gb18030, big5, sjis };

struct Quoting {
  Charset charset = Charset::single_byte;
};

// The character set the client library uses for the connection (read, never changed).
Quoting quoting_of(int32_t connection);
Charset charset_named(std::string_view name);

// Length of the multi-byte character starting at text[i], or 1 for a lone byte.
std::size_t char_length(Charset charset, std::string_view text, std::size_t i);

// q(x): "'" doubled, then "\" doubled, for use between single quotes.
std::string 子程序_SQL转义(std::string_view text, const Quoting& quoting);
// qn(x): the name between back-ticks, every back-tick inside it doubled.
std::string 子程序_名称转义(std::string_view name, const Quoting& quoting);

}  // namespace db
