/*
 * Wires the settings window's events to their routines and runs its life from creation to
 * destruction. Creation saves the module's delete-button handle, puts this window's own in its
 * place and fills the tree; destruction puts the saved one back. Expanding an item loads its
 * children through the same fill routine that loads the top level.
 */
#include "category_ui/settings_handlers.h"

#include "category/tree_loading.h"
#include "category_ui/category_state.h"
#include "category_ui/settings_window.h"
#include "category_ui/window_themes.h"
#include "host/tinsa.h"
#include "platform/ui/guarded.h"
#include "state/module_state.h"

namespace category_ui {

const ui::Handlers& 窗口_类别设置_处理() {
  // Built once, on the first call. The handlers capture no form but receive it with each event, so
  // the one table serves each opening of the window.
  static const ui::Handlers handlers = [] {
    // Adapts a routine that needs only the form to the handler signature and guards it.
    const auto plain = [](void (*routine)(ui::Form&)) {
      return ui::guarded([routine](ui::Form& w, const ui::EventArgs&) { routine(w); });
    };
    ui::Handlers h;
    h.on(ui::Event::created, plain(窗口_类别设置_创建完毕));
    h.on(ui::Event::close_request, plain(窗口_类别设置_可否被关闭));
    h.on(ui::Event::destroyed, plain(窗口_类别设置_将被销毁));
    // Not plain, because the routine needs the index of the expanding item to load just its
    // children.
    h.on(kCategoryTree, ui::Event::item_expanding,
         ui::guarded([](ui::Form& w, const ui::EventArgs& e) { 子程序_填充类别树(w, e.index); }));
    h.on(kCategoryTree, ui::Event::double_clicked, plain(树型框_类别_被双击));
    h.on("超级按钮_新建", ui::Event::clicked, plain(超级按钮_新建_被单击));
    h.on("超级按钮_修改", ui::Event::clicked, plain(超级按钮_修改_被单击));
    h.on("超级按钮_删除", ui::Event::clicked, plain(超级按钮_删除_被单击));
    return h;
  }();
  return handlers;
}

void 子程序_填充类别树(ui::Form& 窗口, int32_t 项目索引) {
  category::外部接口_读类别到树(当前连接(), 窗口.handle(kCategoryTree), 当前分类项(), 项目索引, "",
                                0);
}

void 窗口_类别设置_创建完毕(ui::Form& 窗口) {
  报告("001_043_2003_001");
  // The handle 外部接口_返回句柄 gives while this window is open; the caller's comes back at its
  // end (a nested window closing leaves the outer one's button reachable).
  auto& module = module_state::状态();
  // Must be read before the next line overwrites it, or the outer window's handle would be lost.
  设置状态().上层删除按钮句柄 = module.全局_删除按钮句柄;
  module.全局_删除按钮句柄 = 窗口.handle("超级按钮_删除");
  窗口.set_image_list(kCategoryTree, host::外部接口_界面色_取树型框小图片图片组());
  子程序_填充类别树(窗口, -1);
  // Replaces the caption of the window's declaration with the one the caller passed; the label
  // below likewise.
  窗口.set_caption(参数().参数_窗口标题);
  窗口.set_text("标签1", 参数().参数_标签标题);
  窗口.focus(kCategoryTree);
  子程序_界面色_类别设置(窗口);
}

void 窗口_类别设置_可否被关闭(ui::Form&) {
  报告("001_043_2003_010");
  删除状态().全局_类别编号列表.clear();
  删除状态().全局_关联记录列表.clear();
}

// Drops the permission text, so the next opening needs it set again before its buttons can pass
// the permission check.
void 窗口_类别设置_将被销毁(ui::Form&) {
  设置状态().全局_权限文本.clear();
  module_state::状态().全局_删除按钮句柄 = 设置状态().上层删除按钮句柄;
}

}  // namespace category_ui
