#include "pickers/personnel_handlers.h"

#include <memory>
#include <string>

#include "host/brisem.h"
#include "host/pellow.h"
#include "host/tinsa.h"
#include "pickers/check_list.h"
#include "pickers/node_change.h"
#include "pickers/personnel_tree.h"
#include "pickers/picker_controls.h"
#include "pickers/picker_session.h"
#include "pickers/picker_theme.h"
#include "pickers/recipient_modes.h"
#include "pickers/tick_buttons.h"
#include "pickers/tick_sync.h"
#include "pickers/tree_control.h"
#include "platform/ui/guarded.h"

namespace pickers {
namespace {

// What one open window keeps between its handlers.
struct Session {
  int node_changes = 0;
};

const char* creation_statement(int32_t mode) {
  switch (mode) {
    case 4:
      return "select * from personmanage_sort";
    case 5:
      return "select * from dq_type";
    case 6:
      return "select * from kh_xx";
    default:
      return "select * from personnel_file";
  }
}

void 窗口创建(ui::Form& form, Session& session) {
  auto& s = 会话();
  const int32_t C = s.全局_Mysql句柄;
  host::trace("001_043_2002_001", s.全局_员工编号);
  const int32_t H = form.handle(kPersonTree);
  const int32_t list = form.handle(kPersonList);
  form.set_image_list(kPersonTree, host::外部接口_界面色_取树型框小图片图片组());
  if (s.全局_标记 == 5) {
    子程序_读省份(C, H);
  } else {
    子程序_读顶级分类(C, H, s.全局_分类项);
    check_list::remove_all(list);
  }
  const std::string scheme =
      host::外部接口_取默认方案编号(C, 列表方案代码(s.全局_标记), s.全局_员工编号);
  // Flag 0 sets up the scheme's columns only, so the first harvest finds no rows to drop ids by.
  host::外部接口_刷新超表(C, list, scheme, creation_statement(s.全局_标记), 0, 1, s.全局_员工编号);
  if (s.全局_单一选择) {
    form.set_visible("超级按钮_返选", false);
    form.set_visible("超级按钮_全选", false);
    form.set_visible("超级按钮_全不选", false);
    ui::Rect rect = form.rect(kPersonList);
    rect.height = form.rect(kPersonTree).height;
    form.move(kPersonList, rect);
  }
  form.set_caption(s.全局_窗口标题);
  if (HTREEITEM first = tree::at(H, 0)) {
    tree::expand(H, first);
    const int before = session.node_changes;
    tree::select(H, first);
    // A tree that does not report a selection made by the program: the node handling runs here.
    if (session.node_changes == before) {
      ++session.node_changes;
      节点处理(form);
    }
  }
  子程序_界面色_添加人员(form);
  form.focus(kPersonTree);
}

void 确定(ui::Form& form) {
  auto& s = 会话();
  host::trace("001_043_2002_010", s.全局_员工编号);
  const auto mode = 模式表(s);
  if (!mode || !子程序_收集勾选(form.handle(kPersonList), *mode, true)) return;
  // Cleared where it is read, on destruction: a toolkit may destroy the window only after this
  // handler has returned.
  s.全局_确定关闭 = true;
  form.close();
}

// Every close that 确定 did not accept gives the host back the lists it passed in.
void 窗口销毁() {
  auto& s = 会话();
  if (!s.全局_确定关闭) {
    s.全局_正常列表 = s.全局_正常备份;
    s.全局_暗送列表 = s.全局_暗送备份;
    s.全局_抄送列表 = s.全局_抄送备份;
  }
  s.全局_确定关闭 = false;
  s.全局_正常备份.clear();
  s.全局_暗送备份.clear();
  s.全局_抄送备份.clear();
}

template <void (*Action)(ui::Form&)>
ui::Handler plain() {
  return ui::guarded([](ui::Form& f, const ui::EventArgs&) { Action(f); });
}

}  // namespace

ui::Handlers 窗口_添加人员_处理() {
  auto session = std::make_shared<Session>();
  using ui::Event;
  ui::Handlers handlers;
  handlers.on(Event::created,
              ui::guarded([session](ui::Form& f, const ui::EventArgs&) { 窗口创建(f, *session); }));
  handlers.on(Event::destroyed, ui::guarded([](ui::Form&, const ui::EventArgs&) { 窗口销毁(); }));
  handlers.on(kPersonTree, Event::selection_changed,
              ui::guarded([session](ui::Form& f, const ui::EventArgs&) {
                ++session->node_changes;
                节点处理(f);
              }));
  handlers.on(kPersonTree, Event::item_expanding,
              ui::guarded([](ui::Form& f, const ui::EventArgs& a) {
                展开项目(f.handle(kPersonTree), a.index);
              }));
  handlers.on(kPersonList, Event::row_picked, plain<行点击>());
  handlers.on(kPersonList, Event::double_clicked,
              ui::guarded([](ui::Form& f, const ui::EventArgs&) {
                if (会话().全局_单一选择) 确定(f);
              }));
  handlers.on("超级按钮_全选", Event::clicked, plain<全选>());
  handlers.on("超级按钮_返选", Event::clicked, plain<反选>());
  handlers.on("超级按钮_全不选", Event::clicked, plain<全不选>());
  handlers.on("超级按钮_清空", Event::clicked, plain<清空>());
  handlers.on("超级按钮_确定", Event::clicked, plain<确定>());
  return handlers;
}

}  // namespace pickers
