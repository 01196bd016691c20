#include "pager/pager_bar.h"

#include "pager/pager_objects.h"
#include "platform/ui/guarded.h"

namespace pager {
namespace {

constexpr const char* kButtons[] = {"超级按钮_首页", "超级按钮_上页", "超级按钮_下页",
                                    "超级按钮_尾页"};
constexpr const char* kLabels[] = {"标签_跳到", "标签_位置", "标签_页", "标签_本页", "标签_行"};

}  // namespace

bool 绑定分页栏(类_分页& 分页, ui::Form& 窗口, const std::string& 列表) {
  // Each reference keeps the window's address, so the pager must not use its bindings after the
  // window is gone.
  const auto ref = [&窗口](const std::string& name) { return 控件引用{&窗口, name}; };
  return 分页.方法_绑定(ref("超级按钮_首页"), ref("超级按钮_尾页"), ref("超级按钮_上页"),
                        ref("超级按钮_下页"), ref("组合框_跳到"), ref("标签_行"), ref("标签_页"),
                        ref(列表));
}

void 分页栏_设背景色(ui::Form& 窗口, uint32_t 颜色) {
  for (const char* label : kLabels) 窗口.set_control_background(label, 颜色);
  for (const char* button : kButtons) 窗口.set_control_background(button, 颜色);
}

void 接上分页按钮(ui::Handlers& 处理, std::function<窗口分页&()> 取分页) {
  // A failure inside a move is reported and leaves the bar as it was.
  const auto move = [取分页](void (类_分页::*method)()) {
    return ui::guarded([取分页, method](ui::Form&, const ui::EventArgs&) {
      if (类_分页* p = 取分页().get()) (p->*method)();
    });
  };
  处理.on("超级按钮_上页", ui::Event::clicked, move(&类_分页::方法_上页));
  处理.on("超级按钮_下页", ui::Event::clicked, move(&类_分页::方法_下页));
  处理.on("超级按钮_尾页", ui::Event::clicked, move(&类_分页::方法_尾页));
  处理.on("组合框_跳到", ui::Event::selection_changed, move(&类_分页::方法_跳页));
  // Before the window's controls go, its object goes.
  处理.on(ui::Event::destroyed, [取分页](ui::Form&, const ui::EventArgs&) { 取分页().释放(); });
}

}  // namespace pager
