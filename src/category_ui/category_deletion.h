// Deleting a category with its sub-categories and, through 窗口_删除确认, the records filed
// under them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "category_ui/category_state.h"
#include "db/write_transaction.h"

namespace category_ui {

// Deletes the category with this row id, shown as the selected item of the tree: after a
// question when nothing else uses it, through 窗口_删除确认 when records do and the host allows
// it (trace "001_043_2001_016").
void 子程序_删除类别(int32_t id, int32_t 树, 类别会话& 会话);

// What deleting categories works on: the connection, the employee its traces and log lines
// name, and the classification the numbers are of (other trees may use the same numbers).
struct 类别范围 {
  int32_t 连接;
  const std::string& 员工编号;
  const std::string& 分类项;
};

// Deletes the categories numbered 编号列表 (the selected one last) in one host transaction on
// personmanage_sort, stopping at the first failed statement (trace "001_043_2001_019"). Committed
// only when every statement succeeded in the transaction's own session; unknown when the
// connection was lost where the module cannot tell what stayed deleted.
db::Ending 子程序_执行删除类别(const 类别范围& 范围, const std::vector<std::string>& 编号列表);

// The module's own message after a deletion whose connection was lost where the module cannot
// tell what was deleted: never the host's "rolled back".
void 报告删除结果不明();

// Logs a deletion's outcome: "00005" committed, "00006" rolled back, with the table names.
void 记录删除结果(const char* 代码, const std::string& 表名, int32_t 连接,
                  const std::string& 员工编号);

}  // namespace category_ui
