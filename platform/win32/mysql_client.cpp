// The client-library functions on Windows come from the host's own libmysql.dll or
// libmariadb.dll, the library its connections belong to: taken from the process when it is
// already loaded, loaded by name otherwise, kept until the process ends (kept_libraries.h), and
// resolved by name at first use. Without it every statement fails; that is reported once.
#include "platform/mysql_client.h"

#include <windows.h>

#include <array>
#include <cstdio>
#include <string>

#include "platform/win32/kept_libraries.h"

namespace platform {
namespace {

constexpr const char* kLibraries[] = {"libmysql.dll", "libmariadb.dll"};

// A counted reference to the client library.
HMODULE take_library() {
  for (const char* name : kLibraries) {
    HMODULE library = nullptr;
    if (GetModuleHandleExA(0, name, &library) && library != nullptr) return library;
  }
  for (const char* name : kLibraries) {
    if (HMODULE library = LoadLibraryA(name)) return library;
  }
  return nullptr;
}

void report(const std::string& what) {
  const std::string line = "duoyong: " + what + "; every statement fails\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  OutputDebugStringA(line.c_str());
}

// MariaDB's accessor of connection values; Oracle's libmysql.dll has none for the server status,
// so there the backslash mode is learnt from the library's own escaping. Set once, while the one
// ClientLibrary is made (and before server_status is handed out): the plain function pointer
// MysqlClient takes carries no context to hold it.
decltype(&mariadb_get_info) g_get_info = nullptr;

unsigned int server_status(MYSQL* mysql) {
  unsigned int status = 0;
  g_get_info(mysql, MARIADB_CONNECTION_SERVER_STATUS, &status);
  return status;
}

template <class Fn>
Fn symbol(HMODULE library, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

template <class Fn>
void require(HMODULE library, const char* name, Fn& fn, std::string& missing) {
  fn = symbol<Fn>(library, name);
  if (fn == nullptr && missing.empty()) missing = name;
}

class ClientLibrary {
 public:
  ClientLibrary() {
    library_ = take_library();
    win32::keep_until_exit(library_);
    if (library_ == nullptr) {
      report("no MySQL client library (libmysql.dll or libmariadb.dll) in the process");
      return;
    }
    std::string missing;
    MysqlClient c{};
    require(library_, "mysql_real_query", c.real_query, missing);
    require(library_, "mysql_store_result", c.store_result, missing);
    require(library_, "mysql_field_count", c.field_count, missing);
    require(library_, "mysql_num_rows", c.num_rows, missing);
    require(library_, "mysql_num_fields", c.num_fields, missing);
    require(library_, "mysql_fetch_field_direct", c.fetch_field_direct, missing);
    require(library_, "mysql_data_seek", c.data_seek, missing);
    require(library_, "mysql_fetch_row", c.fetch_row, missing);
    require(library_, "mysql_fetch_lengths", c.fetch_lengths, missing);
    require(library_, "mysql_free_result", c.free_result, missing);
    require(library_, "mysql_error", c.error, missing);
    require(library_, "mysql_errno", c.error_number, missing);
    require(library_, "mysql_character_set_name", c.character_set_name, missing);
    require(library_, "mysql_next_result", c.next_result, missing);
    require(library_, "mysql_thread_id", c.thread_id, missing);
    if (!missing.empty()) {
      report("the MySQL client library lacks " + missing);
      return;
    }
    g_get_info = symbol<decltype(g_get_info)>(library_, "mariadb_get_info");
    if (g_get_info != nullptr) c.server_status = server_status;
    c.real_escape_string =
        symbol<decltype(c.real_escape_string)>(library_, "mysql_real_escape_string");
    c.real_escape_string_quote =
        symbol<decltype(c.real_escape_string_quote)>(library_, "mysql_real_escape_string_quote");
    c.server_info = symbol<decltype(c.server_info)>(library_, "mysql_get_server_info");
    c.warning_count = symbol<decltype(c.warning_count)>(library_, "mysql_warning_count");
    // What the test switches hide, by (status hidden) + 2 * (version hidden).
    shown_ = {c, c, c, c};
    shown_[1].server_status = shown_[3].server_status = nullptr;
    shown_[2].server_info = shown_[3].server_info = nullptr;
    complete_ = true;
  }
  ClientLibrary(const ClientLibrary&) = delete;
  ClientLibrary& operator=(const ClientLibrary&) = delete;

  const MysqlClient* client(bool hide_server_status, bool hide_server_version) const {
    if (!complete_) return nullptr;
    return &shown_[(hide_server_status ? 1 : 0) + (hide_server_version ? 2 : 0)];
  }

 private:
  HMODULE library_ = nullptr;
  std::array<MysqlClient, 4> shown_{};
  bool complete_ = false;
};

bool g_hide_server_status = false;
bool g_hide_server_version = false;

}  // namespace

const MysqlClient* mysql_client() {
  static const ClientLibrary library;
  return library.client(g_hide_server_status, g_hide_server_version);
}

void hide_server_status_for_tests(bool hide) { g_hide_server_status = hide; }
void hide_server_version_for_tests(bool hide) { g_hide_server_version = hide; }

}  // namespace platform
