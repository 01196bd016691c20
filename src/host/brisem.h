// The base-services library (dll_Brisem): trace reports, statement logs and the host's
// transactions. Results are never used; a missing library makes each call a no-op.
#pragma once

#include <cstdint>
#include <string>

namespace host {

inline constexpr const char* kTraceVersion = "2.0.00.07.0123";

void 外部接口_错误报告(const std::string& location, const std::string& who,
                       const std::string& version);
void 外部接口_日志报告(int32_t connection, const std::string& employee, const std::string& module,
                       const std::string& code, const std::string& text);
void 外部接口_开始事务(int32_t connection, const std::string& name);
void 外部接口_保存事务(int32_t connection, const std::string& name);
void 外部接口_回滚事务(int32_t connection, const std::string& name);

// The trace report every routine of the module starts with.
inline void trace(const std::string& location, const std::string& who) {
  外部接口_错误报告(location, who, kTraceVersion);
}

}  // namespace host
