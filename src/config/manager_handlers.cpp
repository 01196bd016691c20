// The events of 窗口_配置项管理 and what answers them.
#include <string>
#include <utility>
#include <vector>

#include "category/tree_loading.h"
#include "config/config_session.h"
#include "config/manager_layout.h"
#include "config/manager_routines.h"
#include "config/manager_window.h"
#include "config/native_list.h"
#include "pager/pager_bar.h"
#include "platform/ui/guarded.h"
#include "texts/split.h"

namespace config {
namespace {

// The toolbar is declared from the same joined text, so a button's index is also the index of its
// caption here: 2 gives 删除配置项. Empty parts are kept because dropping one would shift the captions
// after it.
const std::vector<std::string>& toolbar_captions() {
  static const std::vector<std::string> captions =
      texts::拆分(kManagerToolbarCaptions, '|', texts::空项::保留);
  return captions;
}

// Each laid-out control with its place in the layout.
constexpr std::pair<const char*, ui::Rect 配置项管理布局::*> kLaidOut[] = {
    {"工具条_管理", &配置项管理布局::工具条_管理},
    {"画板1", &配置项管理布局::画板1},
    {"标签1", &配置项管理布局::标签1},
    {kTree, &配置项管理布局::树型框_配置项},
    {"分隔条1", &配置项管理布局::分隔条1},
    {"标签2", &配置项管理布局::标签2},
    {kList, &配置项管理布局::超级列表框_显示},
    {"外形框_外形", &配置项管理布局::外形框_外形},
};

// Reads the current rectangles of all the laid-out controls before moving one, because the layout
// works from the old positions and carries over the sizes it does not set.
void lay_out(ui::Form& window) {
  配置项管理布局 now;
  for (const auto& [name, place] : kLaidOut) now.*place = window.rect(name);
  now = 子程序_配置项管理布局(window.client_width(), window.client_height(), now);
  for (const auto& [name, place] : kLaidOut) window.move(name, now.*place);
}

}  // namespace

ui::Handlers 子程序_配置项管理处理() {
  ui::Handlers h;
  h.on(ui::Event::created,
       ui::guarded([](ui::Form& w, const ui::EventArgs&) { 子程序_配置项管理创建(w); }));
  h.on(ui::Event::resized, ui::guarded([](ui::Form& w, const ui::EventArgs&) { lay_out(w); }));
  h.on(kTree, ui::Event::selection_changed,
       ui::guarded([](ui::Form& w, const ui::EventArgs&) { 子程序_读配置项列表(w); }));
  // Opening an item reads the categories below it, with the item's index taken from the event.
  h.on(kTree, ui::Event::item_expanding, ui::guarded([](ui::Form& w, const ui::EventArgs& e) {
         category::外部接口_读类别到树(会话().全局_Mysql句柄, w.handle(kTree),
                                       kConfigClassification, e.index, "", 0);
       }));
  h.on(kList, ui::Event::double_clicked, ui::guarded([](ui::Form& w, const ui::EventArgs&) {
         // A double click with no row selected is ignored here; passed on, it would bring up the
         // message that 修改配置项 shows for a missing selection. Going through the toolbar command
         // also gives the edit its refresh.
         if (子程序_取现行选中项(w.handle(kList)) >= 0) 子程序_工具条命令(w, "修改配置项");
       }));
  h.on("工具条_管理", ui::Event::toolbar_clicked,
       ui::guarded([](ui::Form& w, const ui::EventArgs& e) {
         const auto& captions = toolbar_captions();
         // An index outside the captions is dropped before it is used to read the vector.
         if (e.index >= 0 && static_cast<size_t>(e.index) < captions.size()) {
           子程序_工具条命令(w, captions[static_cast<size_t>(e.index)]);
         }
       }));
  // 首页 reloads the selected category's items; the other moves belong to the pager.
  h.on("超级按钮_首页", ui::Event::clicked,
       ui::guarded([](ui::Form& w, const ui::EventArgs&) { 子程序_读配置项列表(w); }));
  // The pager is fetched when it is needed, not now, because the session's pager is only set up
  // once the created event has run.
  pager::接上分页按钮(h, []() -> pager::窗口分页& { return 会话().分页; });
  return h;
}

}  // namespace config
