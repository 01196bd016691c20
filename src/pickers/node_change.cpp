/*
 * Carries the ticks over a change of node: they are merged into the mode's target list first,
 * because emptying the list control would lose them, and set again from that list after the
 * refill.
 */
#include "pickers/node_change.h"

#include <string>

#include "host/brisem.h"
#include "host/pellow.h"
#include "pickers/check_list.h"
#include "pickers/node_statement.h"
#include "pickers/picker_controls.h"
#include "pickers/picker_session.h"
#include "pickers/recipient_modes.h"
#include "pickers/tick_sync.h"
#include "pickers/tree_control.h"

namespace pickers {

void 节点处理(ui::Form& 窗口) {
  auto& s = 会话();
  const int32_t C = s.全局_Mysql句柄;
  host::trace("001_043_2002_004", s.全局_员工编号);
  std::string scheme =
      host::外部接口_取默认方案编号(C, s.全局_选部门 ? "012_005" : "012_004", s.全局_员工编号);
  if (s.全局_标记 >= 4 && s.全局_标记 <= 6) {
    scheme = host::外部接口_取默认方案编号(C, 列表方案代码(s.全局_标记), s.全局_员工编号);
  }
  const int32_t list = 窗口.handle(kPersonList);
  const int32_t H = 窗口.handle(kPersonTree);
  const auto mode = 模式表(s);
  // A refused harvest keeps the previous node's rows in the list.
  if (mode && !子程序_收集勾选(list, *mode, false)) return;
  // Without a scheme the old rows stay and the target's ids are ticked in them.
  if (!scheme.empty()) {
    check_list::remove_all(list);
    const 节点语句 statement = 子程序_生成节点语句(H, tree::selected(H));
    // The collected numbers are needed only while the statement is built; left over, they would
    // enter the next node's condition.
    s.全局_下级编号列表.clear();
    if (statement.种类 == 语句种类::停止) return;
    if (statement.种类 == 语句种类::有语句) {
      host::外部接口_刷新超表(C, list, scheme, statement.文本, 1, 1, s.全局_员工编号);
    }
  }
  s.全局_下级编号列表.clear();
  if (mode) 子程序_恢复勾选(list, *mode->目标);
}

}  // namespace pickers
