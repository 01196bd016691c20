// Quoting of values and caller-given names for statement texts. Both follow the connection's
// character set: on gbk, big5, sjis, cp932 and gb18030 a second byte may be "\" (0x5C) or "`"
// (0x60), so a whole multi-byte character is copied as it stands and only lone bytes are doubled.
//
// Nothing the client library knows tells the session's backslash mode for sure: the flag of the
// last reply can be stale (a routine that changed sql_mode, a reconnect into a fresh session).
// So no value depends on it. Between quotes only "'" is doubled, which both modes read alike. A
// value holding a "\" of its own is written as concat() of such quoted pieces and, for each run
// of n backslashes, left('\\...', n) with 2n backslashes: one mode reads 2n of them, the other
// n, and left() keeps n either way. The pieces are literals of the connection's character set
// and collation, so the whole reads as the one literal would in a comparison, a LIKE pattern or
// a stored column; any bytes survive as they do in a literal (no hex literal, whose character
// set the server checks). Values without a backslash keep the same bytes as ever.
//
// A name is never sent unless its bytes are a valid sequence in the character set: a lone lead
// byte would take the closing back-tick as its second byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace db {

enum class Charset { single_byte, gbk, gb18030, big5, sjis, utf8 };

struct Quoting {
  Charset charset = Charset::single_byte;
};

// The character set the client library uses for the connection (read, never changed, without a
// round trip).
Quoting quoting_of(int32_t connection);
Charset charset_named(std::string_view name);

// Length of the multi-byte character starting at text[i], or 1 for a lone byte.
std::size_t char_length(Charset charset, std::string_view text, std::size_t i);
// True when every byte belongs to a valid character of the character set.
bool valid_text(Charset charset, std::string_view text);
// True when the text holds a "\" that is a character of its own (not the second byte of one).
bool holds_backslash(Charset charset, std::string_view text);

// q(x) for use between single quotes: "'" doubled. Only for a text without a "\" of its own
// (needs_expression false); one with it has no form between quotes that both modes read alike.
std::string 子程序_SQL转义(std::string_view text, const Quoting& quoting);
// The whole literal of a value, quotes included: '…' by q, or the concat() form for a value
// holding a backslash of its own.
std::string value_literal(std::string_view text, const Quoting& quoting);
// True when value_literal gives the concat() form.
bool needs_expression(std::string_view text, const Quoting& quoting);
// qn(x): the name between back-ticks, every back-tick inside it doubled; an empty text when the
// name is not a valid sequence in the character set (it must not be sent).
std::string 子程序_名称转义(std::string_view name, const Quoting& quoting);

}  // namespace db
