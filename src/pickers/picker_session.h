// The session of one picker call (外部接口_添加人员 or 外部接口_选择部门): its arguments as the
// window works on them, its working lists and its result. Each call builds its own on its stack;
// the window's handlers capture it and the routines they call take it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pickers {

struct 选择会话 {
  int32_t 全局_Mysql句柄 = 0;
  std::string 全局_员工编号;
  std::string 全局_分类项;
  std::string 全局_窗口标题;
  // Working id lists of the personnel picker and the lists as the host passed them in.
  std::vector<std::string> 全局_正常列表, 全局_暗送列表, 全局_抄送列表;
  std::vector<std::string> 全局_正常备份, 全局_暗送备份, 全局_抄送备份;
  int32_t 全局_标记 = 0;
  bool 全局_单一选择 = false;
  bool 全局_选部门 = false;
  bool 全局_确定关闭 = false;
  std::string 全局_部门结果;
  // Category numbers below the node whose list statement is being built.
  std::vector<std::string> 全局_下级编号列表;
  // The largest statement the server takes (its max_allowed_packet less room for what the host
  // adds to a list statement); 0 until asked.
  std::size_t 语句上限 = 0;
  bool 全局_允许顶级 = false;
  // The personnel picker's node handlings so far: its opening tells by it whether the tree
  // reported the selection the program made.
  int 节点处理次数 = 0;
};

}  // namespace pickers
