/*
 * Forwards trace reports, statement logs and transaction steps to the base-services library. Each
 * call looks its function up by name, and passes the texts as C strings if it is found. Callers
 * get no sign of whether the call was carried out.
 */
#include "host/brisem.h"

#include "host/library.h"

namespace host {
namespace {

using ReportFn = void(DY_STDCALL*)(const char*, const char*, const char*);
using LogFn = void(DY_STDCALL*)(int32_t, const char*, const char*, const char*, const char*);
using TransactionFn = void(DY_STDCALL*)(int32_t, const char*);

// The function named must have the signature of TransactionFn, because the lookup casts the
// address without checking it.
void transaction(const char* function, int32_t connection, const std::string& name) {
  if (auto fn = base_services().function<TransactionFn>(function)) fn(connection, name.c_str());
}

}  // namespace

void 外部接口_错误报告(const std::string& location, const std::string& who,
                       const std::string& version) {
  if (auto fn = base_services().function<ReportFn>("外部接口_错误报告")) {
    fn(location.c_str(), who.c_str(), version.c_str());
  }
}

void 外部接口_日志报告(int32_t connection, const std::string& employee, const std::string& module,
                       const std::string& code, const std::string& text) {
  // The four texts share one type, so the compiler would not notice a swap; keep the order
  // employee, module, code, text.
  if (auto fn = base_services().function<LogFn>("外部接口_日志报告")) {
    fn(connection, employee.c_str(), module.c_str(), code.c_str(), text.c_str());
  }
}

void 外部接口_开始事务(int32_t connection, const std::string& name) {
  transaction("外部接口_开始事务", connection, name);
}
void 外部接口_保存事务(int32_t connection, const std::string& name) {
  transaction("外部接口_保存事务", connection, name);
}
void 外部接口_回滚事务(int32_t connection, const std::string& name) {
  transaction("外部接口_回滚事务", connection, name);
}

}  // namespace host
