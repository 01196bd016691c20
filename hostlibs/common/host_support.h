// Shared pieces of the reference host libraries: the connection behind a handle, escaping for
// the host's own statements, one-value queries and journal entries.
#pragma once

#include <mysql.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "host_journal.h"

#if defined(_WIN32)
#define HOST_EXPORT(n) extern "C"
#define HOST_SYMBOL(n)
#else
#define HOST_EXPORT(n) extern "C" __attribute__((visibility("default")))
#define HOST_SYMBOL(n) __asm__(DY_EXPORT_NAME_##n)
#endif

#if defined(_WIN32)
#include <windows.h>
// commctrl.h builds on the types of windows.h.
#include <commctrl.h>
#define HOST_STDCALL __stdcall
#else
#include <winshim.h>
#define HOST_STDCALL
#endif

namespace hostlib {

// On Windows the handle is the MYSQL pointer itself; on Linux winshim maps it.
inline MYSQL* connection(int32_t handle) {
#if defined(_WIN32)
  return reinterpret_cast<MYSQL*>(static_cast<intptr_t>(handle));
#else
  return static_cast<MYSQL*>(winshim_connection(handle));
#endif
}

inline std::string text(const char* p) { return p != nullptr ? p : ""; }

// A value for use between single quotes, escaped by the client library for the connection.
inline std::string escaped(MYSQL* mysql, const std::string& value) {
  std::string out(value.size() * 2 + 1, '\0');
  const unsigned long n = mysql_real_escape_string(mysql, out.data(), value.c_str(),
                                                   static_cast<unsigned long>(value.size()));
  out.resize(n);
  return out;
}

// The first row of a query, column by column; nullopt when it fails or has no rows.
inline std::optional<std::vector<std::string>> first_row(MYSQL* mysql, const std::string& sql) {
  if (mysql == nullptr || mysql_real_query(mysql, sql.data(), sql.size()) != 0) return {};
  MYSQL_RES* res = mysql_store_result(mysql);
  if (res == nullptr) return {};
  std::optional<std::vector<std::string>> row;
  if (MYSQL_ROW r = mysql_fetch_row(res)) {
    row.emplace();
    for (unsigned i = 0; i < mysql_num_fields(res); ++i) row->push_back(r[i] ? r[i] : "");
  }
  mysql_free_result(res);
  return row;
}

// Every row of a query, column by column (a NULL as ""); nullopt when it fails.
inline std::optional<std::vector<std::vector<std::string>>> all_rows(MYSQL* mysql,
                                                                     const std::string& sql) {
  if (mysql == nullptr || mysql_real_query(mysql, sql.data(), sql.size()) != 0) return {};
  MYSQL_RES* res = mysql_store_result(mysql);
  if (res == nullptr) return {};
  std::vector<std::vector<std::string>> rows;
  while (MYSQL_ROW r = mysql_fetch_row(res)) {
    std::vector<std::string>& row = rows.emplace_back();
    for (unsigned i = 0; i < mysql_num_fields(res); ++i) row.push_back(r[i] ? r[i] : "");
  }
  mysql_free_result(res);
  return rows;
}

inline void record(const char* kind, std::initializer_list<std::string> args) {
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  host_journal_record(kind, static_cast<int32_t>(argv.size()), argv.data());
}

}  // namespace hostlib
