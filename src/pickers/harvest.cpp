/*
 * Compares the visible ticks with both id lists and either merges them into the target or refuses
 * with a warning; it touches no window, so the caller unticks the returned rows.
 */
#include "pickers/harvest.h"

#include <algorithm>
#include <unordered_set>

namespace pickers {
namespace {

bool holds(const 编号列表& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Ticked ids are appended once; ids of unticked rows leave T, the others keep their order.
void merge(const std::vector<可见行>& rows, 编号列表& T) {
  std::unordered_set<std::string> unticked;
  for (const auto& row : rows) {
    if (!row.勾选) {
      unticked.insert(row.编号);
    } else if (!holds(T, row.编号)) {
      T.push_back(row.编号);
    }
  }
  // Removal comes last, so an id with both a ticked and an unticked row ends up removed.
  if (!unticked.empty()) {
    std::erase_if(T, [&](const std::string& id) { return unticked.count(id) != 0; });
  }
}

}  // namespace

收集结果 收集勾选(const std::vector<可见行>& 行, const 编号列表& P, 编号列表& T,
                  const 收集条件& 条件) {
  收集结果 result;
  if (条件.单一选择) {
    merge(行, T);
    // With 5 kept from another node and 8 ticked here, the target holds two ids and 确定 is refused.
    if (条件.为确定 && T.size() >= 2) {
      result.接受 = false;
      result.警告 = std::string(条件.单选警告);
    }
    return result;
  }
  if (T.empty() && P.empty()) {
    for (const auto& row : 行) {
      if (row.勾选) T.push_back(row.编号);
    }
    return result;
  }
  std::string names;
  for (std::size_t i = 0; i < 行.size(); ++i) {
    if (!行[i].勾选) continue;
    // An id listed twice in P puts its name into the message twice.
    const auto times = std::count(P.begin(), P.end(), 行[i].编号);
    if (times == 0) continue;
    for (auto k = times; k > 0; --k) names += 行[i].名称 + ",";
    result.取消勾选行.push_back(i);
  }
  if (result.取消勾选行.empty()) {
    merge(行, T);
    return result;
  }
  names.pop_back();
  result.接受 = false;
  result.警告 = "“" + names + "”和" + std::string(条件.重复文本);
  return result;
}

}  // namespace pickers
