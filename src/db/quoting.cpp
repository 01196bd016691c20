#include "db/quoting.h"

#include "platform/mysql_client.h"
#include "platform/platform.h"

namespace db {
namespace {

bool in(unsigned char c, unsigned lo, unsigned hi) { return c >= lo && c <= hi; }

std::size_t gbk_pair(std::string_view t, std::size_t i) {
  const auto a = static_cast<unsigned char>(t[i]);
  if (!in(a, 0x81, 0xFE) || i + 1 >= t.size()) return 1;
  const auto b = static_cast<unsigned char>(t[i + 1]);
  return (in(b, 0x40, 0x7E) || in(b, 0x80, 0xFE)) ? 2 : 1;
}

}  // namespace

Charset charset_named(std::string_view name) {
  if (name == "gbk") return Charset::gbk;
  if (name == "gb18030") return Charset::gb18030;
  if (name == "big5") return Charset::big5;
  if (name == "sjis" || name == "cp932") return Charset::sjis;
  return Charset::single_byte;
}

Quoting quoting_of(int32_t connection) {
  auto* mysql = static_cast<MYSQL*>(platform::connection(connection));
  const auto* client = platform::mysql_client();
  if (mysql == nullptr || client == nullptr) return {};
  const char* name = client->character_set_name(mysql);
  Quoting quoting{name != nullptr ? charset_named(name) : Charset::single_byte};
  if (client->server_status != nullptr) {
    quoting.backslash_escapes =
        (client->server_status(mysql) & SERVER_STATUS_NO_BACKSLASH_ESCAPES) == 0;
  }
  return quoting;
}

std::size_t char_length(Charset charset, std::string_view t, std::size_t i) {
  const auto a = static_cast<unsigned char>(t[i]);
  switch (charset) {
    case Charset::single_byte:
      return 1;
    case Charset::gbk:
      return gbk_pair(t, i);
    case Charset::gb18030:
      if (in(a, 0x81, 0xFE) && i + 3 < t.size() &&
          in(static_cast<unsigned char>(t[i + 1]), 0x30, 0x39) &&
          in(static_cast<unsigned char>(t[i + 2]), 0x81, 0xFE) &&
          in(static_cast<unsigned char>(t[i + 3]), 0x30, 0x39)) {
        return 4;
      }
      return gbk_pair(t, i);
    case Charset::big5: {
      if (!in(a, 0xA1, 0xF9) || i + 1 >= t.size()) return 1;
      const auto b = static_cast<unsigned char>(t[i + 1]);
      return (in(b, 0x40, 0x7E) || in(b, 0xA1, 0xFE)) ? 2 : 1;
    }
    case Charset::sjis: {
      if (!(in(a, 0x81, 0x9F) || in(a, 0xE0, 0xFC)) || i + 1 >= t.size()) return 1;
      const auto b = static_cast<unsigned char>(t[i + 1]);
      return (in(b, 0x40, 0x7E) || in(b, 0x80, 0xFC)) ? 2 : 1;
    }
  }
  return 1;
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

std::string 子程序_名称转义(std::string_view name, const Quoting& quoting) {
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
