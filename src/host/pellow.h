// The chooser library (pellow): list-layout schemes, list filling, filters and record counts.
#pragma once

#include <cstdint>
#include <string>

namespace host {

std::string 外部接口_取默认方案编号(int32_t connection, const std::string& scheme_code,
                                    const std::string& employee);
// Fills the report list with the given page; the page count (0 when the library is missing).
int32_t 外部接口_刷新超表(int32_t connection, int32_t list, const std::string& scheme,
                          const std::string& statement, int32_t flag, int32_t page,
                          const std::string& employee);
std::string 外部接口_筛选(int32_t connection, const std::string& scheme_code,
                          const std::string& employee, const std::string& base_statement);
// Rows the statement yields; -1 on failure or when the library is missing.
int32_t 外部接口_取记录总数(int32_t connection, const std::string& statement,
                            const std::string& scheme);

}  // namespace host
