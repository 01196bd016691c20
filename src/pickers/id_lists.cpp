/*
 * Filters and joins id lists; entries are compared as whole strings, so removing 1 leaves 12, and
 * joining 1 and 12 gives 1,12.
 */
#include "pickers/id_lists.h"

#include <algorithm>

#include "host/brisem.h"

namespace pickers {

void 子程序_移除编号(编号列表& L, const 编号列表& R) {
  std::erase_if(
      L, [&](const std::string& entry) { return std::find(R.begin(), R.end(), entry) != R.end(); });
}

std::string 子程序_连接编号(const 编号列表& 编号, const std::string& 员工编号) {
  host::trace("001_043_100_001", 员工编号);
  std::string joined;
  for (const auto& entry : 编号) joined += entry + ",";
  if (!joined.empty()) joined.pop_back();
  return joined;
}

}  // namespace pickers
