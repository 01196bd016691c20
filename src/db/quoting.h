// Quoting of values and caller-given names for statement texts. Both follow the connection's
// character set: on gbk, big5, sjis, cp932 and gb18030 a second byte may be "\" (0x5C) or "`"
// (0x60), so a whole multi-byte character is copied as it stands and only lone bytes are doubled.
//
// The backslash mode is what the client library last heard from the server, and that can be
// stale (a procedure that changed sql_mode, a reconnect into a fresh session). So a value is
// written in a form that keeps its meaning in both modes: while backslash escapes are believed
// on, "'" and "\" doubled, which under NO_BACKSLASH_ESCAPES only leaves a backslash doubled;
// while they are believed off, a value holding a backslash becomes a hex literal introduced by
// the connection's character set, which no mode reads differently. Values without a backslash
// keep the same bytes in every mode.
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
  bool backslash_escapes = true;
  // The connection's character set as the client library names it ("gbk"), for hex literals.
  std::string charset_name;
};

// The character set the client library uses for the connection and the backslash mode it last
// heard from the server (both read, never changed, without a round trip).
Quoting quoting_of(int32_t connection);
Charset charset_named(std::string_view name);

// Length of the multi-byte character starting at text[i], or 1 for a lone byte.
std::size_t char_length(Charset charset, std::string_view text, std::size_t i);
// True when every byte belongs to a valid character of the character set.
bool valid_text(Charset charset, std::string_view text);
// True when the text holds a "\" that is a character of its own (not the second byte of one).
bool holds_backslash(Charset charset, std::string_view text);

// q(x): "'" doubled, then "\" doubled (unless the server is believed to take backslashes
// literally), for use between single quotes.
std::string 子程序_SQL转义(std::string_view text, const Quoting& quoting);
// The whole literal of a value, quotes included: '…' by q, or _gbk X'…' for a value holding a
// backslash while backslash escapes are believed off.
std::string value_literal(std::string_view text, const Quoting& quoting);
// True when value_literal gives the hex form.
bool needs_hex_literal(std::string_view text, const Quoting& quoting);
// qn(x): the name between back-ticks, every back-tick inside it doubled; an empty text when the
// name is not a valid sequence in the character set (it must not be sent).
std::string 子程序_名称转义(std::string_view name, const Quoting& quoting);

}  // namespace db
