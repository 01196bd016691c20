#include "pickers/id_lists.h"

#include <algorithm>

#include "host/brisem.h"
#include "pickers/picker_session.h"

namespace pickers {

编号列表 拆分编号(const std::string& text) {
  编号列表 parts;
  if (text.empty()) return parts;
  std::string::size_type start = 0;
  while (true) {
    const auto comma = text.find(',', start);
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

void 子程序_移除编号(编号列表& L, const 编号列表& R) {
  std::erase_if(
      L, [&](const std::string& entry) { return std::find(R.begin(), R.end(), entry) != R.end(); });
}

std::string 子程序_连接编号(const 编号列表& L) {
  host::trace("001_043_100_001", 会话().全局_员工编号);
  std::string joined;
  for (const auto& entry : L) joined += entry + ",";
  if (!joined.empty()) joined.pop_back();
  return joined;
}

}  // namespace pickers
