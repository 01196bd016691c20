/*
 * Wraps the common-services library so that the module works with std::string and bool instead of
 * C strings and integers. Each wrapper looks its function up by name and falls back to a neutral
 * result when there is none.
 */
#include "host/korlan.h"

#include "host/library.h"

namespace host {
namespace {

using MessageFn = int32_t(DY_STDCALL*)(int32_t, const char*, const char*);
using PermissionsFn = const char*(DY_STDCALL*)(int32_t, const char*, const char*);
using HasPermissionFn = int32_t(DY_STDCALL*)(const char*, const char*);
using ErrorFn = const char*(DY_STDCALL*)(int32_t);

// A std::string must not be built from a null pointer, so null becomes an empty text.
std::string copy(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

int32_t 外部接口_信息框(int32_t connection, const std::string& code, const std::string& extra) {
  auto fn = common_services().function<MessageFn>("外部接口_信息框");
  // The fallback 0 equals neither kAnswerYes nor kAnswerNo.
  return fn != nullptr ? fn(connection, code.c_str(), extra.c_str()) : 0;
}

std::string 外部接口_取权限(int32_t connection, const std::string& employee,
                            const std::string& menu) {
  auto fn = common_services().function<PermissionsFn>("外部接口_取权限");
  return fn != nullptr ? copy(fn(connection, employee.c_str(), menu.c_str())) : std::string();
}

bool 外部接口_是否有某权限(const std::string& permissions, const std::string& code) {
  auto fn = common_services().function<HasPermissionFn>("外部接口_是否有某权限");
  // A missing function counts as permission denied.
  return fn != nullptr && fn(permissions.c_str(), code.c_str()) != 0;
}

std::string 外部接口_取mysql错误(int32_t connection) {
  auto fn = common_services().function<ErrorFn>("外部接口_取mysql错误");
  return fn != nullptr ? copy(fn(connection)) : std::string();
}

}  // namespace host
