// The live form and the person see the same window: names, texts, places, the declared styles,
// the theming and the text rendering.
#include <gtest/gtest.h>
#include <winshim.h>

#include <functional>
#include <string>

#include "conformance.h"
#include "modal_script.h"
#include "native_items.h"
#include "platform/ui/toolkit.h"
#include "sample_window.h"

namespace {

using ui_test::control;
using ui_test::ModalScript;

// Runs the sample window: `created` at its creation, `step` as the person's part, `clicked`
// when the person clicks "ok".
void run(const std::function<void(ui::Form&)>& created, const ModalScript::Step& step,
         const std::function<void(ui::Form&)>& clicked = {}) {
  // The hooks and the step are all handed over before the window opens, so locals they capture by
  // reference must outlive this call; the tests read those locals only after it returns.
  toolkit_test::run_with_form_hooks<ModalScript>(ui_test::sample_window(), "窗口_样例", created,
                                                 step, clicked);
}

// The creation hook stores the handles the logic gets, and the person's step then looks the same
// names up from outside and compares. A misspelt or empty name gives 0 on the logic's side, and
// the person's side also gives 0 for an unknown name.
TEST(Form, ThePersonAndTheLogicFindTheSameControls) {
  int32_t edit = 0, in_box = 0, box = 0;
  run(
      [&](ui::Form& form) {
        edit = form.handle("编辑框_名称");
        in_box = form.handle("超级按钮_首页");
        box = form.handle("外形框_外形");
        EXPECT_EQ(form.handle("编辑框_名字"), 0);
        EXPECT_EQ(form.handle(""), 0);
      },
      [&](int32_t window) {
        EXPECT_EQ(winshim_find_control(window, "编辑框_名称"), edit);
        EXPECT_EQ(winshim_find_control(window, "超级按钮_首页"), in_box);  // Inside its box.
        EXPECT_EQ(winshim_find_control(window, "编辑框_名字"), 0);
        EXPECT_EQ(winshim_find_control(window, "OK"), 0);  // Names match byte for byte.
        EXPECT_EQ(winshim_get_parent(in_box), box);
        EXPECT_EQ(winshim_get_parent(box), window);
      });
  // The comparisons in the step would also hold if both sides had returned 0, so this makes sure a
  // real handle was found.
  EXPECT_NE(edit, 0);
}

// The person types and clicks "ok", the click handler reads the texts and moves the caret, and the
// step then reads the caret again. The first reading gives the end of the typed text, the second
// the place the logic chose.
TEST(Form, TypedTextReachesTheLogicWithTheCaretAtItsEnd) {
  std::string seen, info;
  uint32_t caret = 0, moved = 0;
  run([](ui::Form& form) { form.set_text("info", "说明"); },
      [&](int32_t window) {
        const int32_t edit = control(window, "编辑框_名称");
        winshim_set_text(edit, "张三丰");
        // EM_GETSEL writes the start of the selection through its first parameter; the second, for
        // the end, is left null because only the start is compared.
        winshim_send_message(edit, EM_GETSEL, reinterpret_cast<uintptr_t>(&caret), 0);
        winshim_set_text(control(window, "info"), "typed");  // Read-only: nobody types there.
        winshim_click(control(window, "ok"));
        // Has to follow the click: the handler run by it sets the selection start, and this
        // reading expects that change to be in place already.
        winshim_send_message(edit, EM_GETSEL, reinterpret_cast<uintptr_t>(&moved), 0);
      },
      [&](ui::Form& form) {
        seen = form.text("编辑框_名称");
        info = form.text("info");
        // Positions are bytes, so 2 lies just behind the first double-byte character and does not
        // split one.
        form.set_selection_start("编辑框_名称", 2);
      });
  EXPECT_EQ(seen, "张三丰");
  EXPECT_EQ(caret, 6u);  // Bytes: three double-byte characters.
  EXPECT_EQ(info, "说明");
  EXPECT_EQ(moved, 2u);
}

// The button in the box is expected at 1, 3, its place inside the box and not in the window, both
// from the form and from outside. The move is done in the click handler, so the person's reading
// of the tree comes after the click.
TEST(Form, PlacesAreInTheParentAndMovesShowToThePerson) {
  ui::Rect in_box, moved_rect;
  int32_t seen[4] = {}, after_move[4] = {};
  run([&](ui::Form& form) { in_box = form.rect("超级按钮_首页"); },
      [&](int32_t window) {
        winshim_get_rect(control(window, "超级按钮_首页"), seen);
        winshim_click(control(window, "ok"));
        winshim_get_rect(control(window, "tree"), after_move);
      },
      [&](ui::Form& form) {
        form.move("tree", {5, 88, 180, 248});
        moved_rect = form.rect("tree");
      });
  // The four numbers are compared as vectors so that a failure prints the whole rectangle, not
  // just the first number that differs.
  EXPECT_EQ((std::vector<int>{in_box.left, in_box.top, in_box.width, in_box.height}),
            (std::vector<int>{1, 3, 31, 20}));
  EXPECT_EQ((std::vector<int32_t>(seen, seen + 4)), (std::vector<int32_t>{1, 3, 31, 20}));
  EXPECT_EQ((std::vector<int32_t>(after_move, after_move + 4)),
            (std::vector<int32_t>{5, 88, 180, 248}));
  // The logic reads its own move back at once, within the same handler.
  EXPECT_EQ(moved_rect.height, 248);
}

// Checks what the declared controls look like from outside: native class, visibility and text from
// the table, then the style bits, which have no column there.
TEST(Form, TheDeclarationBecomesTheWindowsState) {
  run([](ui::Form&) {},
      [](int32_t window) {
        struct Case {
          const char* control;
          const char* class_name;
          bool visible;
          std::string text;
        };
        const Case cases[] = {
            {"label", "Static", true, "名称："},   {"编辑框_名称", "Edit", true, ""},
            {"ok", "Button", true, "确定"},        {"hidden", "Button", false, "隐藏"},
            {"tree", "SysTreeView32", true, ""},   {"list", "SysListView32", true, ""},
            {"jump", "ComboBox", true, ""},        {"tools", "ToolbarWindow32", true, ""},
            {"外形框_外形", "ShapeBox", true, ""}, {"picture", "PictureBox", true, ""},
        };
        for (const Case& c : cases) {
          // `control` already reports a name that is not found, so a missing control is named in
          // the output before the checks on it fail.
          const int32_t hwnd = control(window, c.control);
          char class_name[32] = {};
          winshim_window_class(hwnd, class_name, sizeof class_name);
          EXPECT_STREQ(class_name, c.class_name) << c.control;
          EXPECT_EQ(winshim_is_visible(hwnd), c.visible ? 1 : 0) << c.control;
          EXPECT_EQ(ui_test::text(hwnd), c.text) << c.control;
        }
        EXPECT_EQ(ui_test::text(window), "样例");
        // Extended list styles are kept by the list control itself and must be asked for by
        // message; LVS_SINGLESEL and ES_READONLY below are bits of the ordinary window style.
        const auto extended = [&](const char* name) {
          return winshim_send_message(control(window, name), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
        };
        EXPECT_EQ(extended("list") & LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
        // The counterpart to the line above: a list declared without check boxes must not get
        // them, which a check on "list" alone would not show.
        EXPECT_EQ(extended("single") & LVS_EX_CHECKBOXES, 0);
        EXPECT_NE(winshim_get_style(control(window, "single")) & LVS_SINGLESEL, 0u);
        EXPECT_NE(winshim_get_style(control(window, "info")) & ES_READONLY, 0u);
        EXPECT_EQ(winshim_send_message(control(window, "tools"), TB_BUTTONCOUNT, 0, 0), 3);
      });
}

// The form reports a control's own flag, while winshim reports what the person sees. With the box
// hidden, the button inside it is still visible to the logic but not on the screen.
TEST(Form, VisibleAndEnabledAreTheControlsOwnFlags) {
  run(
      [](ui::Form& form) {
        EXPECT_FALSE(form.visible("hidden"));
        form.set_visible("外形框_外形", false);
        EXPECT_TRUE(form.visible("超级按钮_首页"));  // Its box hides it, its own flag stays.
        form.set_enabled("ok", false);
        EXPECT_FALSE(form.enabled("ok"));
        // Asking about a name that is not in the window gives false and does not stop the logic.
        EXPECT_FALSE(form.visible("nothing"));
        form.set_caption("新标题");
        EXPECT_EQ(form.caption(), "新标题");
      },
      [](int32_t window) {
        EXPECT_EQ(winshim_is_visible(control(window, "超级按钮_首页")), 0);
        EXPECT_EQ(winshim_is_enabled(control(window, "ok")), 0);
      });
}

TEST(Form, ThemingIsKeptForTheTestsToRead) {
  run(
      [](ui::Form& form) {
        form.set_background(0x00C0FFEE);
        form.set_control_background("label", 0x00123456);
        form.set_button_pictures("ok", "buttons.bmp", 18, 19, 20);
        form.set_button_pictures("hidden", "", 3, 4, 5);  // No group: no pictures.
        form.set_image_list("tree", "tree16.bmp");
        form.set_picture("picture", "tree16.bmp", 7);
      },
      [](int32_t window) {
        EXPECT_EQ(winshim_get_background(window), 0x00C0FFEEu);
        EXPECT_EQ(winshim_get_background(control(window, "label")), 0x00123456u);
        // A control without a colour of its own reports none, even though its window has been
        // given a background.
        EXPECT_EQ(winshim_get_background(control(window, "ok")), WINSHIM_NO_COLOUR);
        char group[32] = {};
        int32_t indices[3] = {};
        // An ASSERT, because the name and indices below mean something only if pictures were
        // found; on failure it leaves this lambda, not the whole test.
        ASSERT_EQ(winshim_get_button_pictures(control(window, "ok"), group, sizeof group, indices),
                  1);
        EXPECT_STREQ(group, "buttons.bmp");
        EXPECT_EQ((std::vector<int32_t>(indices, indices + 3)), (std::vector<int32_t>{18, 19, 20}));
        EXPECT_EQ(
            winshim_get_button_pictures(control(window, "hidden"), group, sizeof group, indices),
            0);
        winshim_get_image_group(control(window, "tree"), group, sizeof group);
        EXPECT_STREQ(group, "tree16.bmp");
        int32_t index = 0;
        ASSERT_EQ(winshim_get_picture(control(window, "picture"), group, sizeof group, &index), 1);
        EXPECT_EQ(index, 7);
      });
}

// The controls are filled at creation, the person then picks in each of them, and the text is
// taken while the window is still open. The expected text covers nesting, item states, and the
// disabled, focus and hidden marks.
TEST(Form, RenderTextShowsWhatAPersonSees) {
  // Controls are declared out of their screen order on purpose of the check: 超级按钮_确定 comes first
  // here but last in the text, where neighbours appear from top to bottom and then from left to
  // right. Those in 外形框 are indented under it with places relative to it.
  const ui::Window window{"窗口_小",
                          0,
                          0,
                          200,
                          120,
                          "小",
                          {
                              {"超级按钮_确定", ui::Kind::button, 110, 90, 80, 20, "确定"},
                              {"外形框", ui::Kind::shape, 8, 60, 100, 24},
                              {"首页", ui::Kind::button, 1, 2, 31, 20, "首页", "外形框"},
                              {"树", ui::Kind::tree, 8, 8, 90, 50},
                              {"列表", ui::Kind::list, 100, 8, 90, 50, "", "", ui::kCheckBoxes},
                              {"组合框", ui::Kind::combo, 40, 62, 40, 20, "", "外形框"},
                              {"说明", ui::Kind::edit, 110, 62, 80, 20, "", "", ui::kHidden},
                          }};
  ui::Handlers handlers;
  handlers.on(ui::Event::created, [](ui::Form& form, const ui::EventArgs&) {
    const int32_t tree = form.handle("树");
    const HTREEITEM a = ui_test::add_item(tree, TVI_ROOT, "甲");
    // The inner call adds 甲一 under 甲 and its handle becomes the parent of 甲一一, giving three
    // levels.
    ui_test::add_item(tree, ui_test::add_item(tree, a, "甲一"), "甲一一");
    ui_test::add_item(tree, TVI_ROOT, "乙");
    // Only 甲 is opened, and only once it has children. 甲一 stays closed, so the text marks it with
    // a plus and leaves 甲一一 out.
    winshim_send_message(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<intptr_t>(a));
    const int32_t list = form.handle("列表");
    ui_test::add_column(list, 0, "姓名");
    ui_test::add_column(list, 1, "编号");
    ui_test::add_row(list, 0, "张三");
    ui_test::add_row(list, 1, "李四");
    ui_test::add_entry(form.handle("组合框"), "1");
    ui_test::add_entry(form.handle("组合框"), "2");
    form.set_enabled("首页", false);
    // The line break must appear in the text as the escapes \r\n, so that each control keeps to
    // its own line; the edit is hidden but still listed.
    form.set_text("说明", "第一行\r\n第二行");
  });
  std::string rendered;
  ModalScript script;
  // Indices count from 0: tree item 1 is 甲一, list row 1 is 李四, which is both checked and picked,
  // and combo entry 1 is "2". The combo comes last, and the focus mark is expected on it.
  script.on("窗口_小", [&](int32_t w) {
    winshim_tree_select(control(w, "树"), 1);
    winshim_list_set_check(control(w, "列表"), 1, 1);
    winshim_list_pick(control(w, "列表"), 1);
    winshim_combo_select(control(w, "组合框"), 1);
    // Must be taken inside the step, as the window closes once the step returns.
    rendered = ui_test::render(w);
  });
  ui::run_modal(window, handlers);
  EXPECT_EQ(rendered,
            "窗口_小 [DuoyongWindow] (0,0,200,120) '小'\n"
            "  树 [SysTreeView32] (8,8,90,50)\n"
            "    - 甲\n"
            "      + 甲一 *\n"
            "    . 乙\n"
            "  列表 [SysListView32] (100,8,90,50)\n"
            "    | 姓名 | 编号 |\n"
            "    [ ] 张三\n"
            "    [x] 李四 * >\n"
            "  外形框 [ShapeBox] (8,60,100,24)\n"
            "    首页 [Button] (1,2,31,20) '首页' disabled\n"
            "    组合框 [ComboBox] (40,62,40,20) '2' focus\n"
            "      entries: 1 >2\n"
            "  说明 [Edit] (110,62,80,20) '第一行\\r\\n第二行' hidden\n"
            "  超级按钮_确定 [Button] (110,90,80,20) '确定'\n")
      << ui_test::utf8(rendered);
}

}  // namespace
