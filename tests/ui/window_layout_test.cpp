// The seven windows as declared, at their design sizes: every control inside what holds it and no
// two visible neighbours on top of each other, except where a window is made that way.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "category_ui/delete_window.h"
#include "category_ui/edit_window.h"
#include "category_ui/settings_window.h"
#include "config/item_dialog_window.h"
#include "config/manager_layout.h"
#include "config/manager_window.h"
#include "pickers/department_window.h"
#include "pickers/personnel_window.h"

namespace {

bool overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

ui::Rect rect_of(const ui::Control& c) { return {c.left, c.top, c.width, c.height}; }

// A label's box may run on under the control to its right as long as the caption ends first:
// 12 pixels a Chinese character in the windows' font, 6 a GBK byte.
bool caption_ends_before(const ui::Control& label, const ui::Control& other) {
  return label.kind == ui::Kind::label && label.left < other.left &&
         label.left + 6 * static_cast<int>(std::string(label.caption).size()) <= other.left;
}

// 窗口_配置项管理 is laid out as soon as it is shown: the places it opens with.
ui::Window manager_as_opened() {
  ui::Window w = config::窗口_配置项管理();
  const auto find = [&](const char* name) -> ui::Control& {
    for (ui::Control& c : w.controls) {
      if (std::string(c.name) == name) return c;
    }
    throw std::runtime_error(name);
  };
  config::配置项管理布局 now;
  ui::Rect* const rects[] = {&now.工具条_管理, &now.画板1, &now.标签1,           &now.树型框_配置项,
                             &now.分隔条1,     &now.标签2, &now.超级列表框_显示, &now.外形框_外形};
  const char* const names[] = {"工具条_管理", "画板1", "标签1",           "树型框_配置项",
                               "分隔条1",     "标签2", "超级列表框_显示", "外形框_外形"};
  for (size_t i = 0; i < std::size(names); ++i) *rects[i] = rect_of(find(names[i]));
  now = config::子程序_配置项管理布局(w.width, w.height, now);
  for (size_t i = 0; i < std::size(names); ++i) {
    ui::Control& c = find(names[i]);
    c.left = rects[i]->left;
    c.top = rects[i]->top;
    c.width = rects[i]->width;
    c.height = rects[i]->height;
  }
  return w;
}

TEST(WindowLayout, NoControlCoversAnotherOrLeavesItsHolder) {
  const std::set<std::pair<std::string, std::string>> designed = {
      // The icon preview sits inside the end of the icon field.
      {"编辑框_图标", "图片框1"},
      // The pager bar's "位置：" runs 6 pixels under the page label; the colon's ink ends first.
      {"标签_位置", "标签_页"},
  };
  const std::vector<ui::Window> windows = {
      category_ui::窗口_类别设置(),  category_ui::窗口_类别编辑(), category_ui::窗口_删除确认(),
      pickers::窗口_添加人员(false), pickers::窗口_选择部门(),     manager_as_opened(),
      config::窗口_配置项编辑(),
  };
  for (const ui::Window& w : windows) {
    SCOPED_TRACE(w.name);
    std::vector<const ui::Control*> shown;
    for (const ui::Control& c : w.controls) {
      if ((c.style & ui::kHidden) == 0) shown.push_back(&c);
    }
    for (const ui::Control* c : shown) {
      ui::Rect holder{0, 0, w.width, w.height};
      for (const ui::Control& box : w.controls) {
        if (*c->parent != '\0' && std::string(box.name) == c->parent)
          holder = {0, 0, box.width, box.height};
      }
      // Separators run from edge to edge; the layout stretches the manager's toolbar from 8 to
      // the full client width, its buttons on the left.
      if (c->kind == ui::Kind::line || c->kind == ui::Kind::toolbar) continue;
      const ui::Rect r = rect_of(*c);
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left + r.width <= holder.width &&
                  r.top + r.height <= holder.height)
          << c->name << " leaves " << (*c->parent ? c->parent : "the window");
    }
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const ui::Control& a = *shown[i];
        const ui::Control& b = *shown[j];
        if (std::string(a.parent) != b.parent) continue;
        if (designed.count({a.name, b.name}) != 0 || caption_ends_before(a, b) ||
            caption_ends_before(b, a))
          continue;
        EXPECT_FALSE(overlap(rect_of(a), rect_of(b))) << a.name << " and " << b.name;
      }
    }
  }
}

}  // namespace
