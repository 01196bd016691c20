// A row of the check list as the harvest reads it.
#pragma once

#include <string>
#include <vector>

namespace pickers {

struct 可见行 {
  std::string 编号;  // the record's id as decimal text; ids compare as exact texts
  bool 勾选 = false;
  std::string 名称;  // text of column 0, the row's name in messages
};

// An ordered id list (ids or numbers as texts).
using 编号列表 = std::vector<std::string>;

}  // namespace pickers
