// Reference chooser library: list-layout schemes from host_schemes, list filling page by page,
// a filter asked in a window of its own, and record counts.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "export_names.h"
#include "filter_window.h"
#include "host_support.h"
#include "list_fill.h"

namespace {
std::string g_scheme;
std::string g_filter;

// What the last reading of the default schemes found for one employee on one connection: every
// code's number with the layout a fill of that number would read. A module asks for several
// codes and fills with the last one's number at once; each code is answered from here once, and
// any fill, filter or count ends the reading, so nothing kept outlives the call it was read for.
struct Defaults {
  int32_t handle = 0;
  std::string employee;
  struct Found {
    std::string number;
    pellow::Scheme scheme;
    bool employee_own = false;
  };
  std::map<std::string, Found> by_code;
  std::set<std::string> answered;
};
std::optional<Defaults> g_defaults;

// Every code's scheme for the employee, the employee's own before the common one (employee ''),
// each number with its layout as a fill finds it: one statement.
std::optional<Defaults> read_defaults(int32_t handle, MYSQL* mysql, const std::string& employee) {
  const std::string layout =
      "from host_schemes f where f.`number`=s.`number` order by f.`code`, f.`employee` limit 1)";
  const auto rows =
      hostlib::all_rows(mysql, "select s.`code`, s.`employee`, s.`number`, (select f.`columns` " +
                                   layout + ", (select f.`page_size` " + layout +
                                   " from host_schemes s where s.`employee` in ('" +
                                   hostlib::escaped(mysql, employee) + "','')");
  if (!rows) return std::nullopt;
  Defaults defaults{handle, employee, {}, {}};
  for (const std::vector<std::string>& row : *rows) {
    if (row.size() != 5) continue;
    const bool own = !row[1].empty();
    auto [at, added] = defaults.by_code.try_emplace(row[0]);
    if (!added && at->second.employee_own) continue;
    if (!added && !own) continue;
    at->second = {row[2], pellow::scheme_from(row[3], row[4]), own};
  }
  return defaults;
}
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
  const std::string asked = hostlib::text(code);
  const bool known = g_defaults && g_defaults->handle == handle &&
                     g_defaults->employee == hostlib::text(employee) &&
                     !g_defaults->answered.contains(asked);
  if (!known) {
    g_defaults.reset();
    if (MYSQL* mysql = hostlib::connection(handle)) {
      g_defaults = read_defaults(handle, mysql, hostlib::text(employee));
    }
  }
  if (g_defaults) {
    g_defaults->answered.insert(asked);
    const auto found = g_defaults->by_code.find(asked);
    if (found != g_defaults->by_code.end()) g_scheme = found->second.number;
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
  // The layout read with the number just looked up, if it is that number's.
  std::optional<pellow::Scheme> known;
  if (g_defaults && g_defaults->handle == handle) {
    for (const auto& [code, found] : g_defaults->by_code) {
      if (found.number == hostlib::text(scheme)) {
        known = found.scheme;
        break;
      }
    }
  }
  g_defaults.reset();
  return pellow::fill_list(hostlib::connection(handle), list, known ? &*known : nullptr,
                           hostlib::text(scheme), hostlib::text(statement), flag, page);
}

// The filter the user typed in 窗口_筛选; empty when the user cancelled.
const char* HOST_STDCALL host_filter(int32_t handle, const char* code, const char* employee,
                                     const char* base) {
  hostlib::record("filter", {std::to_string(handle), hostlib::text(code), hostlib::text(employee),
                             hostlib::text(base)});
  g_defaults.reset();
  g_filter = pellow::ask_filter();
  return g_filter.c_str();
}

int32_t HOST_STDCALL host_record_count(int32_t handle, const char* statement, const char* scheme) {
  hostlib::record("count",
                  {std::to_string(handle), hostlib::text(statement), hostlib::text(scheme)});
  g_defaults.reset();
  const auto row =
      hostlib::first_row(hostlib::connection(handle),
                         "select count(*) from (" + hostlib::text(statement) + ") as host_counted");
  return row && !row->empty() ? static_cast<int32_t>(std::stol((*row)[0])) : -1;
}
