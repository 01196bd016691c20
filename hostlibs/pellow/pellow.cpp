// Reference chooser library: list-layout schemes from host_schemes, list filling page by page,
// a filter asked in a window of its own, and record counts.
#include <algorithm>
#include <string>
#include <vector>

#include "export_names.h"
#include "filter_window.h"
#include "host_support.h"
#include "list_fill.h"

namespace {
std::string g_scheme;
std::string g_filter;
}  // namespace

HOST_EXPORT(1)
const char* HOST_STDCALL host_default_scheme(int32_t, const char*, const char*) HOST_SYMBOL(1);
HOST_EXPORT(2)
int32_t HOST_STDCALL host_fill_list(int32_t, int32_t, const char*, const char*, int32_t, int32_t,
                                    const char*) HOST_SYMBOL(2);
HOST_EXPORT(3)
const char* HOST_STDCALL host_filter(int32_t, const char*, const char*, const char*) HOST_SYMBOL(3);
HOST_EXPORT(4)
int32_t HOST_STDCALL host_record_count(int32_t, const char*, const char*) HOST_SYMBOL(4);

// The employee's own scheme for the code, else the common one (employee ''); '' when none.
const char* HOST_STDCALL host_default_scheme(int32_t handle, const char* code,
                                             const char* employee) {
  hostlib::record("default_scheme",
                  {std::to_string(handle), hostlib::text(code), hostlib::text(employee)});
  g_scheme.clear();
  if (MYSQL* mysql = hostlib::connection(handle)) {
    const auto row = hostlib::first_row(
        mysql, "select `number` from host_schemes where `code`='" +
                   hostlib::escaped(mysql, hostlib::text(code)) + "' and `employee` in ('" +
                   hostlib::escaped(mysql, hostlib::text(employee)) +
                   "','') order by `employee` desc limit 1");
    if (row && !row->empty()) g_scheme = (*row)[0];
  }
  return g_scheme.c_str();
}

// Fills the report list with one page of the statement's rows in the scheme's columns and
// returns the page count: 0 when the statement yields no rows, and 0 as well when it fails or
// the connection is unknown (the list is then left without rows). See list_fill.h.
int32_t HOST_STDCALL host_fill_list(int32_t handle, int32_t list, const char* scheme,
                                    const char* statement, int32_t flag, int32_t page,
                                    const char* employee) {
  hostlib::record("fill", {std::to_string(handle), std::to_string(list), hostlib::text(scheme),
                           hostlib::text(statement), std::to_string(flag), std::to_string(page),
                           hostlib::text(employee)});
  return pellow::fill_list(hostlib::connection(handle), list, hostlib::text(scheme),
                           hostlib::text(statement), flag, page);
}

// The filter the user typed in 窗口_筛选; empty when the user cancelled.
const char* HOST_STDCALL host_filter(int32_t handle, const char* code, const char* employee,
                                     const char* base) {
  hostlib::record("filter", {std::to_string(handle), hostlib::text(code), hostlib::text(employee),
                             hostlib::text(base)});
  g_filter = pellow::ask_filter();
  return g_filter.c_str();
}

int32_t HOST_STDCALL host_record_count(int32_t handle, const char* statement, const char* scheme) {
  hostlib::record("count",
                  {std::to_string(handle), hostlib::text(statement), hostlib::text(scheme)});
  const auto row =
      hostlib::first_row(hostlib::connection(handle),
                         "select count(*) from (" + hostlib::text(statement) + ") as host_counted");
  return row && !row->empty() ? static_cast<int32_t>(std::stol((*row)[0])) : -1;
}
