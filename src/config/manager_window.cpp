#include "config/manager_window.h"

#include "pager/bar_declaration.h"

namespace config {

const ui::Window& 窗口_配置项管理() {
  static const ui::Window window = [] {
    ui::Window w{kManagerWindow, 50, 50, 720, 540, "配置项管理", {}};
    w.controls = {
        {"工具条_管理", ui::Kind::toolbar, 0, 0, 425, 55, kManagerToolbarCaptions},
        {"画板1", ui::Kind::line, 240, 56, 104, 2},
        {"标签1", ui::Kind::label, 10, 64, 104, 20, "配置项名称："},
        {"标签2", ui::Kind::label, 224, 64, 112, 24, "配置项信息："},
        {"树型框_配置项", ui::Kind::tree, 5, 88, 180, 248, "", "", ui::kItemImages},
        {"分隔条1", ui::Kind::splitter, 192, 88, 8, 152},
        {"超级列表框_显示", ui::Kind::list, 224, 88, 360, 216},
        {"外形框_外形", ui::Kind::shape, 152, 312, 440, 24},
    };
    // The host's pager bar also holds an invisible printer control that nothing uses; the
    // toolkit has no such kind and nothing is lost without it.
    for (ui::Control& c : pager::分页栏控件("外形框_外形", "1000/1000")) w.controls.push_back(c);
    return w;
  }();
  return window;
}

}  // namespace config
