// Values and names quoted for a connection go through the server unchanged, and a value quoted
// for a session of one backslash mode reads the same in a session of the other (the client's
// flag of the mode wrong in either direction). Values are judged whatever their bytes: those
// that are no characters of the set come back as sent too.
// Input: one selector byte, then the text. Selector bits: 0, 1 and 6 the character set; 2 a name
// (else a value); 3 the session in NO_BACKSLASH_ESCAPES; 4 a value quoted on the connection of
// the other mode than the session it is sent to.
#include <iconv.h>
#include <mysql.h>
#include <winshim.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "db/quoting.h"

namespace {

struct CharsetCase {
  const char* name;
  const char* iconv;  // glibc's name, for telling valid texts
  bool on_server;     // MariaDB 10.11 has no gb18030: only the module's side is checked there
};
constexpr CharsetCase kCharsets[] = {
    {"gbk", "GBK", true},          {"utf8mb4", "UTF-8", true},  {"latin1", "ISO-8859-1", true},
    {"big5", "BIG5", true},        {"sjis", "SHIFT_JIS", true}, {"cp932", "CP932", true},
    {"gb18030", "GB18030", false},
};
constexpr unsigned kCharsetCount = sizeof kCharsets / sizeof kCharsets[0];
constexpr unsigned kParseError = 1064;

struct Connection {
  MYSQL* mysql = nullptr;
  int32_t handle = 0;
};

std::string server_socket() {
  if (const char* s = std::getenv("DUOYONG_FUZZ_SOCKET"); s != nullptr && *s != '\0') return s;
  const std::string dir = DUOYONG_FUZZ_SERVER_DIR;
  const std::string command =
      std::string(DUOYONG_SOURCE_DIR) + "/scripts/db-server.sh start '" + dir + "' >/dev/null";
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "cannot start the private server in %s\n", dir.c_str());
    std::exit(2);
  }
  return dir + "/mysqld.sock";
}

[[noreturn]] void setup_failure(MYSQL* mysql, const char* what) {
  std::fprintf(stderr, "setup: %s: %s\n", what, mysql_error(mysql));
  std::exit(2);
}

void run(MYSQL* mysql, const std::string& sql) {
  if (mysql_real_query(mysql, sql.data(), sql.size()) != 0) setup_failure(mysql, sql.c_str());
}

Connection open(const char* charset, bool no_backslash_escapes) {
  static const std::string socket = server_socket();
  Connection c;
  c.mysql = mysql_init(nullptr);
  mysql_optionsv(c.mysql, MYSQL_SET_CHARSET_NAME, charset);
  if (mysql_real_connect(c.mysql, nullptr, "root", nullptr, nullptr, 0, socket.c_str(), 0) ==
      nullptr) {
    setup_failure(c.mysql, "connect");
  }
  // A quoting fault can turn the value into a statement of its own: keep it short-lived.
  run(c.mysql, "set session max_statement_time=5");
  if (no_backslash_escapes) {
    run(c.mysql, "set session sql_mode=concat(@@sql_mode, ',NO_BACKSLASH_ESCAPES')");
  }
  c.handle = winshim_register_connection(c.mysql);
  // The quoting must see what the server was told, or every result below means nothing.
  const db::Quoting q = db::quoting_of(c.handle);
  if (q.charset != db::charset_named(charset)) {
    std::fprintf(stderr, "setup: quoting_of does not follow the %s connection\n", charset);
    std::exit(2);
  }
  return c;
}

const Connection& connection(unsigned charset, bool no_backslash_escapes) {
  static Connection all[kCharsetCount][2];
  Connection& c = all[charset][no_backslash_escapes ? 1 : 0];
  if (c.mysql == nullptr) c = open(kCharsets[charset].name, no_backslash_escapes);
  return c;
}

// The text in UTF-8 (glibc's view of the bytes), or false when it is invalid in the charset.
bool to_utf8(const CharsetCase& charset, std::string_view text, std::string& out) {
  iconv_t cd = iconv_open("UTF-8", charset.iconv);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string in(text);
  out.assign(text.size() * 4 + 4, '\0');
  char* ip = in.data();
  char* op = out.data();
  std::size_t il = in.size();
  std::size_t ol = out.size();
  const bool ok = iconv(cd, &ip, &il, &op, &ol) != static_cast<std::size_t>(-1) && il == 0;
  iconv_close(cd);
  out.resize(out.size() - ol);
  return ok;
}

// MariaDB cuts a column name longer than this (in UTF-8) without a warning.
constexpr std::size_t kNameBytes = 255;

std::string printable(std::string_view bytes) {
  std::string out;
  char buf[8];
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  return out;
}

[[noreturn]] void finding(const char* what, const char* charset, bool nbe, std::string_view input,
                          const std::string& sql, const std::string& detail) {
  std::fprintf(stderr, "FINDING: %s (charset %s%s)\n  input: %s\n  statement: %s\n  %s\n", what,
               charset, nbe ? ", NO_BACKSLASH_ESCAPES" : "", printable(input).c_str(),
               printable(sql).c_str(), printable(detail).c_str());
  std::abort();
}

// The first column of the one row (value) or the column's name, after the statement ran.
bool read_back(MYSQL* mysql, bool name, std::string& out, std::string& detail) {
  MYSQL_RES* r = mysql_store_result(mysql);
  if (r == nullptr) {
    detail = "no result set";
    return false;
  }
  bool ok = mysql_num_fields(r) == 1 && mysql_num_rows(r) == 1;
  if (!ok) {
    detail = "result of " + std::to_string(mysql_num_fields(r)) + " columns, " +
             std::to_string(mysql_num_rows(r)) + " rows";
  } else if (name) {
    const MYSQL_FIELD* f = mysql_fetch_field_direct(r, 0);
    out.assign(f->name, f->name_length);
  } else {
    MYSQL_ROW row = mysql_fetch_row(r);
    const unsigned long* len = mysql_fetch_lengths(r);
    ok = row[0] != nullptr;
    if (ok) out.assign(row[0], len[0]);
    if (!ok) detail = "NULL read back";
  }
  mysql_free_result(r);
  return ok;
}

// MariaDB cuts a name short after a multi-byte character whose second byte is "`": the
// server's limit, not the quoting's.
bool pair_ends_in_backtick(db::Charset charset, std::string_view name) {
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t n = db::char_length(charset, name, i);
    if (n > 1 && name[i + n - 1] == '`') return true;
    i += n;
  }
  return false;
}

std::string hex_literal(const char* charset, std::string_view t) {
  std::string out = std::string("_") + charset + " X'";
  for (unsigned char ch : t) {
    out.push_back("0123456789ABCDEF"[ch >> 4]);
    out.push_back("0123456789ABCDEF"[ch & 15]);
  }
  return out + "'";
}

// The one value of a query of one row, "" when it fails.
std::string server_value(MYSQL* mysql, const std::string& sql) {
  if (mysql_real_query(mysql, sql.data(), sql.size()) != 0) return {};
  MYSQL_RES* r = mysql_store_result(mysql);
  MYSQL_ROW row = r != nullptr ? mysql_fetch_row(r) : nullptr;
  std::string value = row != nullptr && row[0] != nullptr ? row[0] : "";
  if (r != nullptr) mysql_free_result(r);
  return value;
}

// True when the server takes the bytes as characters of the set.
bool server_takes(MYSQL* mysql, const char* charset, std::string_view t) {
  return server_value(
             mysql, "select 1 from dual where " + hex_literal(charset, t) + " is not null") == "1";
}

// True when the server converts both byte strings of the set to the same Unicode text.
bool same_characters(MYSQL* mysql, const char* charset, std::string_view a, std::string_view b) {
  const auto unicode = [&](std::string_view t) {
    return "cast(convert(" + hex_literal(charset, t) + " using utf8mb4) as binary)";
  };
  return server_value(mysql, "select " + unicode(a) + " = " + unicode(b)) == "1";
}

// How many inputs each check judged, per character set, printed when the run ends
// (scripts/fuzz.sh shows the line).
struct Judged {
  unsigned long names = 0, refused = 0, values = 0, flipped = 0, invalid = 0;
};
Judged g_judged[kCharsetCount];

void print_judged() {
  std::string line = "judged:";
  for (unsigned i = 0; i < kCharsetCount; ++i) {
    const Judged& j = g_judged[i];
    line += " " + std::string(kCharsets[i].name) + " " + std::to_string(j.names) + "n/" +
            std::to_string(j.refused) + "r/" + std::to_string(j.values) + "v/" +
            std::to_string(j.flipped) + "f/" + std::to_string(j.invalid) + "i";
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit(print_judged);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const unsigned selector = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (text.find('\0') != std::string_view::npos) return -1;
  const unsigned cs = ((selector & 3) | ((selector >> 4) & 4)) % kCharsetCount;
  const bool name = (selector & 4) != 0;
  const bool nbe = (selector & 8) != 0;
  const bool flipped = !name && (selector & 16) != 0;
  const CharsetCase& charset = kCharsets[cs];
  const db::Charset set = db::charset_named(charset.name);
  const bool multi_byte = set != db::Charset::single_byte;
  std::string utf8;
  const bool valid = to_utf8(charset, text, utf8);

  if (name) {
    const db::Quoting q{set};
    // A name is refused only when its bytes are not characters of the set.
    // The judge is the server where it has the set (an introduced hex literal of bytes that are
    // no characters of it fails), glibc's iconv otherwise.
    if (db::子程序_名称转义(text, q).empty()) {
      const bool server_valid =
          charset.on_server && server_takes(connection(cs, nbe).mysql, charset.name, text);
      if (charset.on_server ? server_valid : valid) {
        finding("a valid name was refused", charset.name, nbe, text, "", "");
      }
      ++g_judged[cs].refused;
      return -1;
    }
  }
  if (!charset.on_server) {
    // Without the set on the server, a name is judged by whether it was refused alone.
    if (name) ++g_judged[cs].names;
    return -1;
  }
  // A name that is no characters of the set was refused above.
  if (name && !valid && multi_byte) return -1;
  // MariaDB's latin1 is cp1252: 0x80-0x9F are mostly 3 bytes in UTF-8, not 2 as in iconv's.
  std::size_t name_bytes = utf8.size();
  if (!multi_byte) {
    for (unsigned char b : text) name_bytes += b >= 0x80 && b <= 0x9F ? 1 : 0;
  }
  if (name && name_bytes > kNameBytes) return -1;
  if (name && pair_ends_in_backtick(set, text)) return -1;

  // Quoted on the connection of one mode, sent to the session of the other when flipped.
  const db::Quoting q = db::quoting_of(connection(cs, flipped ? !nbe : nbe).handle);
  const Connection& c = connection(cs, nbe);
  const std::string sql =
      name ? "select 1 as " + db::子程序_名称转义(text, q) : "select " + db::value_literal(text, q);
  if (mysql_real_query(c.mysql, sql.data(), sql.size()) != 0) {
    const unsigned code = mysql_errno(c.mysql);
    const std::string error = std::to_string(code) + ": " + mysql_error(c.mysql);
    // A name the server refuses (too long, empty, trailing space ...) is no parse failure.
    if (name && code != kParseError && code < 2000) return -1;
    finding("the statement failed", charset.name, nbe, text, sql, error);
  }
  std::string back;
  std::string detail;
  if (!read_back(c.mysql, name, back, detail)) {
    finding("unexpected result", charset.name, nbe, text, sql, detail);
  }
  // Names are shortened or stripped by the server with a warning: only unwarned ones compare.
  if (name && mysql_warning_count(c.mysql) > 0) return -1;
  // A name is kept by the server as characters: codes of one character in the set (cp932's NEC
  // and IBM duplicates, sjis's two reverse solidi) come back in one form, so names compare as
  // the server's characters.
  if (name && multi_byte && back != text && same_characters(c.mysql, charset.name, back, text)) {
    ++g_judged[cs].names;
    return 0;
  }
  const std::string_view expected = text;
  Judged& judged = g_judged[cs];
  ++(name ? judged.names : flipped ? judged.flipped : judged.values);
  if (!name && !valid) ++judged.invalid;
  if (back != expected) {
    finding(flipped ? "the value read back differs (belief of the backslash mode flipped)"
                    : "the value read back differs",
            charset.name, nbe, text, sql,
            "read back (" + std::to_string(back.size()) + " of " + std::to_string(text.size()) +
                " bytes): " + back);
  }
  return 0;
}
