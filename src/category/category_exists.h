// Whether a category row still exists (another user may have deleted it meanwhile).
#pragma once

#include <cstdint>
#include <string>

#include "db/write_transaction.h"

namespace category {

// True when the row with this id exists in personmanage_sort; false as well when the lookup
// fails (trace "001_043_2001_014" for the employee).
bool 子程序_类别是否存在(int32_t 连接, const std::string& 员工编号, int32_t id);
// The same test inside a write transaction about to change the row: the row is read with an
// exclusive lock held until the transaction ends, so a deletion by someone else either came
// first (and the row is not found) or waits. A failed read fails the transaction.
bool 子程序_类别是否存在(db::WriteTransaction& 事务, int32_t 连接, const std::string& 员工编号,
                         int32_t id);

}  // namespace category
