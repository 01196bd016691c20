// Linux side of the platform layer: windows, message boxes and connections come from libwinshim,
// host libraries from the dynamic loader.
#include <dlfcn.h>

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

void* open_library(const char* base_name) {
  // A plain file name: dlopen searches LD_LIBRARY_PATH first, then our $ORIGIN run path.
  const std::string file = std::string(base_name) + ".so";
  return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* library_symbol(void* library, const char* name) {
  return library != nullptr ? dlsym(library, name) : nullptr;
}

void close_library(void* library) {
  if (library != nullptr) dlclose(library);
}

const char* library_error() {
  const char* e = dlerror();
  return e != nullptr ? e : "unknown loader error";
}

const MysqlClient* mysql_client() {
  static const MysqlClient linked{
      mysql_real_query,    mysql_store_result,       mysql_field_count, mysql_num_rows,
      mysql_num_fields,    mysql_fetch_field_direct, mysql_data_seek,   mysql_fetch_row,
      mysql_fetch_lengths, mysql_free_result,        mysql_error,       mysql_character_set_name,
      mysql_next_result,
  };
  return &linked;
}

}  // namespace platform
