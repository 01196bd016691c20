// The creation of 窗口_配置项管理.
#include "category/tree_items.h"
#include "category/tree_loading.h"
#include "config/config_session.h"
#include "config/manager_routines.h"
#include "config/manager_window.h"
#include "host/theme.h"
#include "host/tinsa.h"
#include "pager/pager_bar.h"
#include "pager/pager_objects.h"

namespace config {
namespace {

void apply_theme(ui::Form& window) {
  const uint32_t colour = host::设窗口背景色(window, 窗口_配置项管理());
  for (const char* control : {"外形框_外形", "工具条_管理", "分隔条1"}) {
    window.set_control_background(control, colour);
  }
  pager::分页栏_设背景色(window, colour);
}

}  // namespace

void 子程序_配置项管理创建(ui::Form& 窗口) {
  // Without a category there is nothing to show or select, so the window closes before any of the
  // setup below runs.
  if (!子程序_补建配置类别()) {
    窗口.close();
    return;
  }
  apply_theme(窗口);
  窗口.set_image_list("工具条_管理", host::外部接口_界面色_取工具条图片组());
  ui::Rect bar = 窗口.rect("工具条_管理");
  窗口.move("工具条_管理", {8, 0, 窗口.client_width(), bar.height});

  // The pager must exist before the first item is selected: that selection runs 子程序_读配置项列表, which
  // skips its query when the session has no pager.
  pager::绑定分页栏(会话().分页.新建(), 窗口, kList);

  const int32_t tree = 窗口.handle(kTree);
  窗口.set_image_list(kTree, host::外部接口_界面色_取树型框小图片图片组());
  // The refresh passes the same -1 to refill the tree, while the expanding handler passes the
  // index of the item being opened.
  category::外部接口_读类别到树(会话().全局_Mysql句柄, tree, kConfigClassification, -1, "", 0);
  category::expand_item(tree, category::item_at(tree, 0));
  // Selecting the item raises the selection change, which loads the list.
  if (HTREEITEM first = category::item_at(tree, 0)) category::select_item(tree, first);
}

}  // namespace config
