/*
 * Wraps the chooser library's functions for schemes, filters, list filling and record counts. Each
 * wrapper looks its function up by name, passes the texts as C strings and copies a returned text.
 * A missing function yields an empty text, 0 pages or a count of -1.
 */
#include "host/pellow.h"

#include "host/library.h"

namespace host {
namespace {

using SchemeFn = const char*(DY_STDCALL*)(int32_t, const char*, const char*);
using FillFn = int32_t(DY_STDCALL*)(int32_t, int32_t, const char*, const char*, int32_t, int32_t,
                                    const char*);
using FilterFn = const char*(DY_STDCALL*)(int32_t, const char*, const char*, const char*);
using CountFn = int32_t(DY_STDCALL*)(int32_t, const char*, const char*);

// Turns null into an empty text, which a std::string cannot be built from otherwise.
std::string copy(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

std::string 外部接口_取默认方案编号(int32_t connection, const std::string& scheme_code,
                                    const std::string& employee) {
  auto fn = chooser().function<SchemeFn>("外部接口_取默认方案编号");
  return fn != nullptr ? copy(fn(connection, scheme_code.c_str(), employee.c_str())) : "";
}

// Here the scheme comes before the statement, while 外部接口_取记录总数 takes them the other way round;
// both are texts, so a swap would still compile.
int32_t 外部接口_刷新超表(int32_t connection, int32_t list, const std::string& scheme,
                          const std::string& statement, int32_t flag, int32_t page,
                          const std::string& employee) {
  auto fn = chooser().function<FillFn>("外部接口_刷新超表");
  return fn != nullptr
             ? fn(connection, list, scheme.c_str(), statement.c_str(), flag, page, employee.c_str())
             : 0;
}

// An empty result can mean a missing function; base_statement is not handed back in its place.
std::string 外部接口_筛选(int32_t connection, const std::string& scheme_code,
                          const std::string& employee, const std::string& base_statement) {
  auto fn = chooser().function<FilterFn>("外部接口_筛选");
  return fn != nullptr
             ? copy(fn(connection, scheme_code.c_str(), employee.c_str(), base_statement.c_str()))
             : "";
}

int32_t 外部接口_取记录总数(int32_t connection, const std::string& statement,
                            const std::string& scheme) {
  auto fn = chooser().function<CountFn>("外部接口_取记录总数");
  // -1 keeps a failed count apart from a statement that yields 0 rows.
  return fn != nullptr ? fn(connection, statement.c_str(), scheme.c_str()) : -1;
}

}  // namespace host
