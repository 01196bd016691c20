// Configuration rows of pz and what 外部接口_取配置 returns for them.
#pragma once

#include <vector>

namespace scenarios {

struct ConfigRow {
  const char* item;     // 配置项
  const char* content;  // 内容
  const char* module;   // 模块号
};

inline const std::vector<ConfigRow>& config_rows() {
  static const std::vector<ConfigRow> rows = {
      {"打印机", "043的打印机", "043"}, {"打印机", "通用打印机", "*"},
      {"仅043", "只给043", "043"},      {"空内容", "", "043"},
      {"空内容", "不该用到", "*"},      {"引'号\\项", "引号内容", "*"},
      {"空模块", "模块为空", ""},       {"空模块", "通用", "*"},
  };
  return rows;
}

struct ConfigCase {
  const char* item;
  const char* module;
  const char* content;
};

inline const std::vector<ConfigCase>& config_cases() {
  static const std::vector<ConfigCase> cases = {
      {"打印机", "043", "043的打印机"},  // the module's own row first
      {"打印机", "012", "通用打印机"},   // else the row for every module
      {"仅043", "012", ""},              // neither
      {"空内容", "043", ""},             // an empty content is a content: no fallback
      {"引'号\\项", "043", "引号内容"},  // matched literally
      {"空模块", "", "模块为空"},        // an empty module number is looked up as such
      {"无此项", "043", ""},
  };
  return cases;
}

}  // namespace scenarios
