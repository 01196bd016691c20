// The toolbar of 窗口_配置项管理: a command is chosen by its button's caption, and the commands
// that change what the views show are followed by the refresh.
#include <string_view>

#include "category/tree_items.h"
#include "category/tree_loading.h"
#include "config/config_session.h"
#include "config/manager_routines.h"
#include "config/native_list.h"

namespace config {
namespace {

using Command = bool (*)(ui::Form&);

struct Entry {
  std::string_view caption;
  Command run;
};

bool exit_window(ui::Form& window) {
  window.close();
  return false;
}

constexpr Entry kCommands[] = {
    {"添加配置项", &子程序_添加配置项},
    {"修改配置项", &子程序_修改配置项},
    {"删除配置项", &子程序_删除配置项命令},
    {"类别设置", &子程序_类别设置命令},
    {"筛选", &子程序_筛选},
    {"退出", &exit_window},
};

}  // namespace

void 子程序_工具条命令(ui::Form& 窗口, const std::string& 标题) {
  const 选择记忆 memory{
      category::index_of(窗口.handle(kTree), category::selected_item(窗口.handle(kTree))),
      子程序_取现行选中项(窗口.handle(kList))};
  for (const Entry& e : kCommands) {
    if (e.caption != 标题) continue;
    if (e.run(窗口)) 子程序_刷新(窗口, memory);
    return;
  }
}

void 子程序_刷新(ui::Form& 窗口, const 选择记忆& 记忆) {
  const int32_t tree = 窗口.handle(kTree);
  category::外部接口_读类别到树(会话().全局_Mysql句柄, tree, kConfigClassification, -1, "", 0);
  if (HTREEITEM item = category::item_at(tree, 记忆.树项)) category::select_item(tree, item);
  子程序_读配置项列表(窗口);
  窗口.focus(kList);
  子程序_置现行选中项(窗口.handle(kList), 记忆.列表行);
}

}  // namespace config
