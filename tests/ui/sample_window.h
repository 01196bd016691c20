// A small declared window with a control of each kind, and a journal of the events its handlers
// see.
#pragma once

#include <string>
#include <vector>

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
              {"ok", Kind::button, 200, 8, 80, 20, "确定"},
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

// Every event the handlers see, as "control event index" (the index only for events that carry
// one; "event" alone for the window itself), in order.
class EventJournal {
 public:
  // Records every event of the window and of the named controls.
  void watch(ui::Handlers& handlers, const std::vector<std::string>& controls = {});
  // A line of the test's own, to see where something happened among the events.
  void note(const std::string& line) { lines_.push_back(line); }
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace ui_test
