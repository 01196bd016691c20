// A small declared window with a control of each kind; the journal of the events its handlers
// see is the one both backends' tests share.
#pragma once

#include <string>
#include <vector>

#include "event_journal.h"
#include "platform/ui/toolkit.h"

namespace ui_test {

// "窗口_样例", 300 by 200, client area the same size. Control names are ASCII where the name does
// not matter, GBK where it does. The pager bar sits in the shape box "外形框_外形" at (100, 150).
inline ui::Window sample_window() {
  using ui::Kind;
  return {"窗口_样例",
          50,
          50,
          300,
          200,
          "样例",
          {
              {"label", Kind::label, 8, 8, 50, 20, "名称："},
              {"编辑框_名称", Kind::edit, 60, 8, 120, 20},
              {"info", Kind::edit, 60, 32, 120, 20, "", "", ui::kReadOnly},
              {"ok", Kind::button, 200, 8, 80, 20, "确定", "", ui::kConfirm},
              {"hidden", Kind::button, 200, 32, 80, 20, "隐藏", "", ui::kHidden},
              {"tree", Kind::tree, 8, 56, 90, 90, "", "", ui::kItemImages},
              {"list", Kind::list, 104, 56, 90, 90, "", "", ui::kCheckBoxes},
              {"single", Kind::list, 200, 56, 90, 40, "", "", ui::kSingleSelect},
              {"jump", Kind::combo, 200, 100, 90, 20},
              {"tools", Kind::toolbar, 0, 0, 300, 6, "添加|修改|退出"},
              {"超级按钮_首页", Kind::button, 1, 3, 31, 20, "首页", "外形框_外形"},
              {"外形框_外形", Kind::shape, 100, 150, 190, 26},
              {"picture", Kind::picture, 284, 180, 16, 16},
          }};
}

using toolkit_test::EventJournal;

}  // namespace ui_test
