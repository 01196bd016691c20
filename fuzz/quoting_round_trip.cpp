// Values and names quoted for a connection go through the server unchanged.
// Input: one selector byte (charset, value or name, backslash mode), then the text.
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

constexpr const char* kCharsets[] = {"gbk", "utf8mb4", "latin1"};
constexpr unsigned kInvalidString = 1300;
constexpr unsigned kTruncatedWrongValue = 1366;
constexpr unsigned kCannotConvert = 3854;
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
  if (q.backslash_escapes == no_backslash_escapes ||
      (q.charset == db::Charset::gbk) != (std::string_view(charset) == "gbk")) {
    std::fprintf(stderr, "setup: quoting_of does not follow the %s connection\n", charset);
    std::exit(2);
  }
  return c;
}

const Connection& connection(unsigned charset, bool no_backslash_escapes) {
  static Connection all[3][2];
  Connection& c = all[charset][no_backslash_escapes ? 1 : 0];
  if (c.mysql == nullptr) c = open(kCharsets[charset], no_backslash_escapes);
  return c;
}

// The text in UTF-8 (glibc's view of the bytes), or false when it is invalid in the charset.
bool to_utf8(const char* charset, std::string_view text, std::string& out) {
  const std::string_view cs(charset);
  iconv_t cd = iconv_open("UTF-8", cs == "gbk" ? "GBK" : cs == "latin1" ? "ISO-8859-1" : "UTF-8");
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

// True when every warning of the last statement is about an invalid string for the charset.
bool only_conversion_warnings(MYSQL* mysql, bool& any) {
  any = mysql_warning_count(mysql) > 0;
  if (!any) return true;
  if (mysql_query(mysql, "show warnings") != 0) return false;
  MYSQL_RES* r = mysql_store_result(mysql);
  bool only = true;
  while (MYSQL_ROW row = r != nullptr ? mysql_fetch_row(r) : nullptr) {
    const unsigned code = row[1] != nullptr ? static_cast<unsigned>(std::atoi(row[1])) : 0;
    only =
        only && (code == kInvalidString || code == kTruncatedWrongValue || code == kCannotConvert);
  }
  if (r != nullptr) mysql_free_result(r);
  return only;
}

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

// MariaDB cuts a name short after a GBK character whose second byte is "`": the server's
// limit, not the quoting's.
bool gbk_pair_ends_in_backtick(std::string_view name) {
  for (std::size_t i = 0; i + 1 < name.size(); ++i) {
    const auto a = static_cast<unsigned char>(name[i]);
    if (a >= 0x81 && a <= 0xFE) {
      if (name[i + 1] == '`') return true;
      ++i;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const unsigned selector = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (text.find('\0') != std::string_view::npos) return -1;
  const unsigned cs = (selector & 3) % 3;
  const bool name = (selector & 4) != 0;
  const bool nbe = (selector & 8) != 0;
  const char* charset = kCharsets[cs];
  const bool multi_byte = cs != 2;
  std::string utf8;
  // The server's verdict on invalid bytes is checked below; this skips the plain cases early.
  if (!to_utf8(charset, text, utf8) && multi_byte) return -1;
  // MariaDB's latin1 is cp1252: 0x80-0x9F are mostly 3 bytes in UTF-8, not 2 as in iconv's.
  std::size_t name_bytes = utf8.size();
  if (!multi_byte) {
    for (unsigned char b : text) name_bytes += b >= 0x80 && b <= 0x9F ? 1 : 0;
  }
  if (name && name_bytes > kNameBytes) return -1;
  if (name && cs == 0 && gbk_pair_ends_in_backtick(text)) return -1;

  const Connection& c = connection(cs, nbe);
  const db::Quoting q = db::quoting_of(c.handle);
  const std::string sql = name ? "select 1 as " + db::子程序_名称转义(text, q)
                               : "select '" + db::子程序_SQL转义(text, q) + "'";
  if (mysql_real_query(c.mysql, sql.data(), sql.size()) != 0) {
    const unsigned code = mysql_errno(c.mysql);
    const std::string error = std::to_string(code) + ": " + mysql_error(c.mysql);
    // A name the server refuses (too long, empty, trailing space ...) is no parse failure.
    if (name && code != kParseError && code < 2000) return -1;
    finding("the statement failed", charset, nbe, text, sql, error);
  }
  std::string back;
  std::string detail;
  if (!read_back(c.mysql, name, back, detail)) {
    finding("unexpected result", charset, nbe, text, sql, detail);
  }
  bool warned = false;
  const bool only_conversion = only_conversion_warnings(c.mysql, warned);
  // The server's verdict on the bytes: an invalid string is skipped, not judged.
  if (warned && multi_byte && only_conversion) return -1;
  // Names are shortened or stripped by the server with a warning: only unwarned ones compare.
  if (name && warned) return -1;
  if (back != text) {
    finding("the value read back differs", charset, nbe, text, sql,
            "read back (" + std::to_string(back.size()) + " of " + std::to_string(text.size()) +
                " bytes): " + back);
  }
  return 0;
}
