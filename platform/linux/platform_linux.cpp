// Linux side of the platform layer: windows, message boxes and connections come from libwinshim,
// host libraries from the dynamic loader.
#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <string>

#include "platform/mysql_client.h"
#include "platform/platform.h"

namespace platform {

intptr_t send_message(int32_t hwnd, uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  return winshim_send_message(hwnd, msg, wparam, lparam);
}

int32_t message_box(const char* text, const char* title, uint32_t style) {
  return winshim_message_box(0, text, title, style);
}

void* connection(int32_t handle) { return winshim_connection(handle); }

std::tm local_time(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return local;
}

namespace {

// The folder of the object this code is linked into (the module, or a test linking its logic).
std::string own_folder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&own_folder), &info) == 0 || info.dli_fname == nullptr) {
    return {};
  }
  const std::string path = info.dli_fname;
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

void* open_library(const char* base_name, std::string& error) {
  // A plain file name: dlopen searches LD_LIBRARY_PATH first, then our $ORIGIN run path. The
  // explicit second try in our own folder keeps that order where the run path is not consulted
  // (a dlopen interposed by a sanitizer runtime is seen as coming from that runtime).
  const std::string file = std::string(base_name) + ".so";
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library != nullptr) return library;
  const char* first = dlerror();
  error = first != nullptr ? first : "unknown loader error";
  const std::string folder = own_folder();
  if (folder.empty()) return nullptr;
  library = dlopen((folder + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL);
  // Where the second try fails too, its own error is the one told.
  if (const char* second = library == nullptr ? dlerror() : nullptr) error = second;
  return library;
}

void* library_symbol(void* library, const char* name) {
  return library != nullptr ? dlsym(library, name) : nullptr;
}

void close_library(void* library) {
  if (library != nullptr) dlclose(library);
}

void report_line(const char* line) {
  std::fputs(line, stderr);
  std::fflush(stderr);
}

namespace {

bool g_hide_server_status = false;
bool g_hide_server_version = false;

unsigned int server_status(MYSQL* mysql) {
  unsigned int status = 0;
  mariadb_get_info(mysql, MARIADB_CONNECTION_SERVER_STATUS, &status);
  return status;
}

// Connector/C declares the version text without const.
const char* server_info(MYSQL* mysql) { return mysql_get_server_info(mysql); }

}  // namespace

const MysqlClient* mysql_client() {
  static const MysqlClient linked{
      mysql_real_query,
      mysql_store_result,
      mysql_field_count,
      mysql_num_rows,
      mysql_num_fields,
      mysql_fetch_field_direct,
      mysql_data_seek,
      mysql_fetch_row,
      mysql_fetch_lengths,
      mysql_free_result,
      mysql_error,
      mysql_errno,
      mysql_character_set_name,
      mysql_next_result,
      server_status,
      mysql_real_escape_string,
      nullptr,
      mysql_thread_id,
      server_info,
      mysql_warning_count,
  };
  // What the test switches hide, by (status hidden) + 2 * (version hidden).
  static const std::array<MysqlClient, 4> shown = [] {
    std::array<MysqlClient, 4> variants{linked, linked, linked, linked};
    variants[1].server_status = variants[3].server_status = nullptr;
    variants[2].server_info = variants[3].server_info = nullptr;
    return variants;
  }();
  return &shown[(g_hide_server_status ? 1 : 0) + (g_hide_server_version ? 2 : 0)];
}

void hide_server_status_for_tests(bool hide) { g_hide_server_status = hide; }
void hide_server_version_for_tests(bool hide) { g_hide_server_version = hide; }

}  // namespace platform
