// Reading a window declaration as both backends do: the shape box of each control, the order
// they are created in, their places in the window and a toolbar's buttons.
#include "platform/ui/declaration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::Kind;

// Builds a 10 by 10 button at the given place, with an empty caption; `box` is the name of the
// shape it is declared in, and an empty string means it sits directly in the window.
ui::Control in(const char* name, const char* box, int left = 0, int top = 0) {
  return {name, Kind::button, left, top, 10, 10, "", box};
}
// The same for a 50 by 50 shape; here `parent` is the name of the shape around it, so shapes can
// be nested or made to point at each other.
ui::Control box(const char* name, const char* parent, int left, int top) {
  return {name, Kind::shape, left, top, 50, 50, "", parent};
}

TEST(Declaration, ShapeBoxesAreResolvedWhereverTheyAreDeclared) {
  struct Case {
    const char* what;
    std::vector<ui::Control> controls;
    // For each control, in declaration order, the index of the control that is its box, or -1 when
    // it has none or its box could not be resolved.
    std::vector<int> boxes;
    // Control indices in the order of creation. A box comes before what it holds: for button 0 in
    // box 1 in box 2 the order is 2, 1, 0. Controls whose box is missing or circular come after
    // the others, as in 3, 0, 1, 2 for the circle.
    std::vector<int> order;
    bool reported;
  };
  const Case cases[] = {
      {"no boxes", {in("a", ""), in("b", "")}, {-1, -1}, {0, 1}, false},
      {"box declared after its control",
       {in("a", "框"), box("框", "", 0, 0)},
       {1, -1},
       {1, 0},
       false},
      {"boxes in boxes, innermost first",
       {in("a", "内"), box("内", "外", 0, 0), box("外", "", 0, 0)},
       {1, 2, -1},
       {2, 1, 0},
       false},
      {"a box never declared", {in("a", "无"), in("b", "")}, {-1, -1}, {1, 0}, true},
      {"a control that is its own box", {box("框", "框", 0, 0)}, {-1}, {0}, true},
      {"a circle of boxes",
       {box("甲", "乙", 0, 0), box("乙", "甲", 0, 0), in("a", "甲"), in("b", "")},
       {-1, -1, -1, -1},
       {3, 0, 1, 2},
       true},
      {"the first of two boxes of one name",
       {box("框", "", 0, 0), box("框", "", 5, 5), in("a", "框")},
       {-1, -1, 0},
       {0, 1, 2},
       false},
  };
  for (const Case& c : cases) {
    const ui::Window window{"窗口_样例", 0, 0, 200, 200, "", c.controls};
    ::testing::internal::CaptureStderr();
    const ui::Boxes boxes = ui::resolve_boxes(window);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(boxes.box, c.boxes) << c.what;
    EXPECT_EQ(boxes.order, c.order) << c.what;
    // Only a fixed part of the message is looked for, so the rest of its wording may change; the
    // captured output is shown when the expectation fails.
    EXPECT_EQ(err.find("placed in the window") != std::string::npos, c.reported) << c.what << err;
  }
}

// The offsets of all enclosing boxes add up: left is 3 + 10 + 100 = 113 and top is 4 + 20 + 50 =
// 74, while the size stays as declared.
TEST(Declaration, APlaceInABoxIsMovedByEveryBoxAroundIt) {
  const ui::Window window{
      "窗口_样例",
      0,
      0,
      200,
      200,
      "",
      {in("a", "内", 3, 4), box("内", "外", 10, 20), box("外", "", 100, 50), in("b", "无", 7, 8)}};
  const ui::Boxes boxes = ui::resolve_boxes(window);
  const ui::Rect a = ui::place_in_window(window, boxes, 0);
  EXPECT_EQ(a.left, 113);
  EXPECT_EQ(a.top, 74);
  EXPECT_EQ(a.width, 10);
  EXPECT_EQ(a.height, 10);
  const ui::Rect b = ui::place_in_window(window, boxes, 3);  // Missing box: as declared.
  EXPECT_EQ(b.left, 7);
  EXPECT_EQ(b.top, 8);
}

// Empty parts between two bars or after the last one count as buttons, so "添加||退出|" gives four; an
// empty or null caption gives none rather than one empty button.
TEST(Declaration, AToolbarsButtonsAreItsCaptionBetweenTheBars) {
  struct Case {
    const char* caption;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {"添加|修改|退出", {"添加", "修改", "退出"}}, {"添加", {"添加"}}, {"", {}}, {nullptr, {}},
      {"添加||退出|", {"添加", "", "退出", ""}},
  };
  for (const Case& c : cases) {
    const ui::Control toolbar{"tools", Kind::toolbar, 0, 0, 100, 20, c.caption};
    EXPECT_EQ(ui::toolbar_buttons(toolbar), c.buttons) << (c.caption ? c.caption : "(null)");
  }
}

}  // namespace
