// Module-level state: one instance per loaded library, created by the first export call and
// released when the library is unloaded.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "category_ui/category_settings.h"
#include "pager/pager.h"

namespace frame {

inline constexpr int kExportCount = 19;

struct 模块状态 {
  int32_t 全局_Mysql句柄 = 0;
  std::string 全局_员工编号;
  std::string 全局_分类项;
  // The native handle of 超级按钮_删除 while 窗口_类别设置 is open, else 0.
  int32_t 全局_删除按钮句柄 = 0;

  // 窗口_类别设置 and the dialogs it opens: each call of 外部接口_类别设置 (a nested one from the
  // configuration item dialog too) replaces this group and nothing else.
  struct 类别设置状态 {
    // The parameters under their own names; 参数_类别编号 here always ends in "_".
    category_ui::类别设置参数 参数;
    bool 选择模式 = false;  // 参数_是否选择, only while the window is open
    std::string 全局_权限文本;
    std::string 全局_选择结果;
    int32_t 全局_编辑方式 = 0;  // 1 add, 2 modify
    int32_t 全局_父类别id = 0;
    int32_t 全局_类别id = 0;
  } 类别设置;

  // The row 窗口_类别编辑 loaded at its creation (add mode: the parent row).
  struct 类别记录 {
    std::string 类别编号;
    std::string 类别名称;
    std::string 类别备注;
    std::string 修改编号;
    int32_t 图标索引 = 0;
  } 全局_类别记录;

  // What 子程序_删除类别 collected for 窗口_删除确认.
  struct 删除类别状态 {
    std::vector<std::string> 全局_类别编号列表;
    std::vector<std::string> 全局_关联记录列表;
    std::vector<std::string> 全局_关联值列表;
    std::string 全局_方案编号;
    std::string 全局_记录条件;
  } 删除类别;

  // One pager object per paged window, by window name.
  std::map<std::string, std::unique_ptr<pager::类_分页>> 全局_分页对象;
  // 窗口_配置项管理 and its item dialog 窗口_配置项编辑.
  std::string 全局_配置方案编号;  // chooser-library scheme number of the item list
  int32_t 全局_配置编辑方式 = 0;  // 1 add, 2 modify
  int32_t 全局_配置项id = 0;      // id of the pz row being modified
  std::string 全局_配置类别编号;  // 类别编号 of the category chosen in the item dialog
  // The pickers (personnel and department), one open at a time.
  std::string 全局_窗口标题;
  // Working id lists of the personnel picker and the lists as the host passed them in.
  std::vector<std::string> 全局_正常列表, 全局_暗送列表, 全局_抄送列表;
  std::vector<std::string> 全局_正常备份, 全局_暗送备份, 全局_抄送备份;
  int32_t 全局_标记 = 0;
  bool 全局_单一选择 = false;
  bool 全局_选部门 = false;
  bool 全局_确定关闭 = false;
  // Category numbers below the node whose list statement is being built.
  std::vector<std::string> 全局_下级编号列表;
  std::string 全局_部门结果;
  bool 全局_允许顶级 = false;
  // One returned-text slot per text export, by export number (1 to 19).
  std::array<std::unique_ptr<char[]>, kExportCount + 1> 返回文本;
};

// The state, initialised on first use (the first export call of a load).
模块状态& 状态();

// Stores text in the export's returned-text slot and returns its address. The new text is
// always a fresh allocation, so the previous address becomes invalid.
const char* 返回文本(int export_number, const std::string& text);

// A text argument as the body sees it: a private copy, a null pointer giving an empty text.
inline std::string 文本参数(const char* text) { return text != nullptr ? text : ""; }

}  // namespace frame
