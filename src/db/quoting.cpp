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

// What the client library last heard about backslashes, without a round trip: the status flags
// through mariadb_get_info, else the client's own escaping of one backslash, which doubles it
// only while escapes are on. The quoting variant never fails; the plain one of MySQL 8 refuses
// (-1) under NO_BACKSLASH_ESCAPES, which also means "off". With no way to tell, "off": its hex
// form reads the same in both modes.
bool backslash_escapes(const platform::MysqlClient& client, MYSQL* mysql) {
  if (client.server_status != nullptr) {
    return (client.server_status(mysql) & SERVER_STATUS_NO_BACKSLASH_ESCAPES) == 0;
  }
  char out[3] = {};
  if (client.real_escape_string_quote != nullptr) {
    return client.real_escape_string_quote(mysql, out, "\\", 1, '\'') == 2;
  }
  if (client.real_escape_string != nullptr)
    return client.real_escape_string(mysql, out, "\\", 1) == 2;
  return false;
}

// A character-set name fit to follow "_" in a statement.
bool plain_name(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (!in(static_cast<unsigned char>(c), 'a', 'z') &&
        !in(static_cast<unsigned char>(c), '0', '9') && c != '_') {
      return false;
    }
  }
  return true;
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
  if (name != nullptr) {
    quoting.charset = charset_named(name);
    if (plain_name(name)) quoting.charset_name = name;
  }
  quoting.backslash_escapes = backslash_escapes(*client, mysql);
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
  // Doubling "'" first and "\" afterwards over the whole text gives the same bytes as doubling
  // both in one pass, since neither doubling produces the other character.
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = char_length(quoting.charset, text, i);
    if (n == 1 && (text[i] == '\'' || (text[i] == '\\' && quoting.backslash_escapes))) {
      out.push_back(text[i]);
    }
    out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

bool needs_hex_literal(std::string_view text, const Quoting& quoting) {
  return !quoting.backslash_escapes && holds_backslash(quoting.charset, text);
}

std::string value_literal(std::string_view text, const Quoting& quoting) {
  if (!needs_hex_literal(text, quoting)) return "'" + 子程序_SQL转义(text, quoting) + "'";
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 2 + quoting.charset_name.size() + 5);
  if (!quoting.charset_name.empty()) out.append("_").append(quoting.charset_name).append(" ");
  out.append("X'");
  for (unsigned char c : text) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 0x0F]);
  }
  out.push_back('\'');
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
