#include "db/quoting.h"

#include "platform/mysql_client.h"
#include "platform/platform.h"

namespace db {
namespace {

bool in(unsigned char c, unsigned lo, unsigned hi) { return c >= lo && c <= hi; }

unsigned char at(std::string_view t, std::size_t i) { return static_cast<unsigned char>(t[i]); }

std::size_t gbk_pair(std::string_view t, std::size_t i) {
  if (!in(at(t, i), 0x81, 0xFE) || i + 1 >= t.size()) return 1;
  const unsigned char b = at(t, i + 1);
  return (in(b, 0x40, 0x7E) || in(b, 0x80, 0xFE)) ? 2 : 1;
}

// A UTF-8 sequence as the server takes it: no overlong forms or code points past U+10FFFF, but
// the surrogates' codes, which MariaDB accepts.
std::size_t utf8_sequence(std::string_view t, std::size_t i) {
  const unsigned char a = at(t, i);
  std::size_t n = 0;
  unsigned lo = 0x80, hi = 0xBF;  // the range of the second byte
  if (in(a, 0xC2, 0xDF)) {
    n = 2;
  } else if (in(a, 0xE0, 0xEF)) {
    n = 3;
    if (a == 0xE0) lo = 0xA0;
  } else if (in(a, 0xF0, 0xF4)) {
    n = 4;
    if (a == 0xF0) lo = 0x90;
    if (a == 0xF4) hi = 0x8F;
  } else {
    return 1;
  }
  if (i + n > t.size() || !in(at(t, i + 1), lo, hi)) return 1;
  for (std::size_t k = 2; k < n; ++k) {
    if (!in(at(t, i + k), 0x80, 0xBF)) return 1;
  }
  return n;
}

// A byte that is a whole character by itself: ASCII everywhere, every byte in a single-byte
// set, and the half-width katakana of Shift-JIS.
bool single_character(Charset charset, unsigned char c) {
  if (c < 0x80 || charset == Charset::single_byte) return true;
  return charset == Charset::sjis && in(c, 0xA1, 0xDF);
}

}  // namespace

Charset charset_named(std::string_view name) {
  if (name == "gbk") return Charset::gbk;
  if (name == "gb18030") return Charset::gb18030;
  if (name == "big5") return Charset::big5;
  if (name == "sjis" || name == "cp932") return Charset::sjis;
  if (name == "utf8mb4" || name == "utf8mb3" || name == "utf8") return Charset::utf8;
  return Charset::single_byte;
}

Quoting quoting_of(int32_t connection) {
  auto* mysql = static_cast<MYSQL*>(platform::connection(connection));
  const auto* client = platform::mysql_client();
  if (mysql == nullptr || client == nullptr) return {};
  const char* name = client->character_set_name(mysql);
  Quoting quoting;
  if (name != nullptr) quoting.charset = charset_named(name);
  return quoting;
}

std::size_t char_length(Charset charset, std::string_view t, std::size_t i) {
  const unsigned char a = at(t, i);
  switch (charset) {
    case Charset::single_byte:
      return 1;
    case Charset::gbk:
      return gbk_pair(t, i);
    case Charset::gb18030:
      if (in(a, 0x81, 0xFE) && i + 3 < t.size() && in(at(t, i + 1), 0x30, 0x39) &&
          in(at(t, i + 2), 0x81, 0xFE) && in(at(t, i + 3), 0x30, 0x39)) {
        return 4;
      }
      return gbk_pair(t, i);
    case Charset::big5: {
      if (!in(a, 0xA1, 0xF9) || i + 1 >= t.size()) return 1;
      const unsigned char b = at(t, i + 1);
      return (in(b, 0x40, 0x7E) || in(b, 0xA1, 0xFE)) ? 2 : 1;
    }
    case Charset::sjis: {
      if (!(in(a, 0x81, 0x9F) || in(a, 0xE0, 0xFC)) || i + 1 >= t.size()) return 1;
      const unsigned char b = at(t, i + 1);
      return (in(b, 0x40, 0x7E) || in(b, 0x80, 0xFC)) ? 2 : 1;
    }
    case Charset::utf8:
      return utf8_sequence(t, i);
  }
  return 1;
}

bool valid_text(Charset charset, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = char_length(charset, text, i);
    if (n == 1 && !single_character(charset, at(text, i))) return false;
    i += n;
  }
  return true;
}

bool holds_backslash(Charset charset, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = char_length(charset, text, i);
    if (n == 1 && text[i] == '\\') return true;
    i += n;
  }
  return false;
}

std::string 子程序_SQL转义(std::string_view text, const Quoting& quoting) {
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = char_length(quoting.charset, text, i);
    if (n == 1 && text[i] == '\'') out.push_back('\'');
    out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

bool needs_expression(std::string_view text, const Quoting& quoting) {
  return holds_backslash(quoting.charset, text);
}

std::string value_literal(std::string_view text, const Quoting& quoting) {
  if (!needs_expression(text, quoting)) return "'" + 子程序_SQL转义(text, quoting) + "'";
  // Pieces between the backslashes of their own, and each run of those as left() of twice as
  // many. No piece is empty: under EMPTY_STRING_IS_NULL an empty literal would void the concat.
  std::string out = "concat(";
  out.reserve(text.size() * 2 + 24);
  std::size_t piece = 0;  // where the current piece without backslashes starts
  const auto close_piece = [&](std::size_t end) {
    if (end == piece) return;
    if (out.back() != '(') out.push_back(',');
    out.append("'").append(子程序_SQL转义(text.substr(piece, end - piece), quoting)).append("'");
  };
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = char_length(quoting.charset, text, i);
    if (n > 1 || text[i] != '\\') {
      i += n;
      continue;
    }
    close_piece(i);
    std::size_t run = 0;
    while (i < text.size() && text[i] == '\\') ++run, ++i;
    if (out.back() != '(') out.push_back(',');
    out.append("left('").append(2 * run, '\\').append("',").append(std::to_string(run));
    out.push_back(')');
    piece = i;
  }
  close_piece(text.size());
  out.push_back(')');
  return out;
}

std::string 子程序_名称转义(std::string_view name, const Quoting& quoting) {
  if (!valid_text(quoting.charset, name)) return {};
  std::string out = "`";
  out.reserve(name.size() + 4);
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t n = char_length(quoting.charset, name, i);
    if (n == 1 && name[i] == '`') out.push_back('`');
    out.append(name.substr(i, n));
    i += n;
  }
  out.push_back('`');
  return out;
}

}  // namespace db
