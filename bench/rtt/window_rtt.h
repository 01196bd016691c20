// The category and configuration windows' operations for bench_rtt: deleting a branch of 100 and
// of 1,000 categories with a record on each (删除 in 窗口_类别设置, then 确定 in 窗口_删除确认),
// and opening 窗口_配置项管理 on 1,000 items; each next to the fewest statements, sent raw.
#pragma once

#include <mysql.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace windowbench {

using Side = std::function<void(int32_t handle, MYSQL* mysql)>;

struct WindowOperation {
  std::string name;
  Side module, limit;
};

// Adds the log classification with the branches to delete (kept in seed tables, from which each
// call puts them back on this connection, outside the proxy), the records, the configuration
// items, the list schemes and the permissions to the benchmark database.
void add_data(MYSQL* mysql);

std::vector<WindowOperation> operations();

}  // namespace windowbench
