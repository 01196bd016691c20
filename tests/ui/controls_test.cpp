// What a person does to the controls of a window, and the events the handlers see for it.
#include <gtest/gtest.h>
#include <winshim.h>

#include <functional>
#include <string>
#include <vector>

#include "modal_script.h"
#include "native_items.h"
#include "platform/ui/toolkit.h"
#include "sample_window.h"

namespace {

using Lines = std::vector<std::string>;
using ui_test::control;
using ui_test::ModalScript;

class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() {
    journal.watch(handlers, {"ok", "hidden", "超级按钮_首页", "tree", "list", "single", "jump",
                             "tools", "编辑框_名称", "info", "label", "picture"});
    handlers.on(ui::Event::created, [this](ui::Form& form, const ui::EventArgs&) {
      if (setup) setup(form);
    });
  }

  // Opens the sample window with `step` as the person's part; returns the events of its controls,
  // the resizes the person made and the test's notes, in order.
  Lines run(const ModalScript::Step& step) {
    journal.clear();
    ModalScript script;
    script.on("窗口_样例", step);
    ui::run_modal(ui_test::sample_window(), handlers);
    Lines lines;
    const Lines& all = journal.lines();
    for (size_t i = 0; i < all.size(); ++i) {
      const std::string& line = all[i];
      // The window's own life, with the first size it is told of right after it is shown.
      const bool first_size = line == "resized" && i > 0 && all[i - 1] == "shown";
      if (line != "created" && line != "shown" && line != "close_request" && line != "destroyed" &&
          !first_size)
        lines.push_back(line);
    }
    return lines;
  }
  void note(const std::string& line) { journal.note(line); }

  ui_test::EventJournal journal;
  ui::Handlers handlers;                 // The journal's first, then the test's own.
  std::function<void(ui::Form&)> setup;  // Runs when the window has been created.
};

// A: A1 (A1a), A2; B: a placeholder, replaced by two children when B expands. Pre-order
// indices: A 0, A1 1, A1a 2, A2 3, B 4, placeholder 5.
class TreeTest : public ControlsTest {
 protected:
  TreeTest() {
    handlers.on(ui::Event::created, [this](ui::Form& form, const ui::EventArgs&) {
      tree = form.handle("tree");
      a = ui_test::add_item(tree, TVI_ROOT, "A");
      a1 = ui_test::add_item(tree, a, "A1");
      ui_test::add_item(tree, a1, "A1a");
      a2 = ui_test::add_item(tree, a, "A2");
      b = ui_test::add_item(tree, TVI_ROOT, "B");
      placeholder = ui_test::add_item(tree, b, "...");
    });
  }
  int32_t tree = 0;
  HTREEITEM a{}, a1{}, a2{}, b{}, placeholder{};
  HTREEITEM should_be_selected{};
};

TEST_F(TreeTest, ExpandingIsReportedBeforeTheItemExpandsWithItsPreOrderIndex) {
  handlers.on("tree", ui::Event::item_expanding, [this](ui::Form&, const ui::EventArgs& e) {
    const HTREEITEM item = e.index == 4 ? b : a1;
    note(ui_test::expanded(tree, item) ? "already expanded" : "not yet expanded");
    if (item == b) {  // Loading children on demand, as the category tree does.
      winshim_send_message(tree, TVM_DELETEITEM, 0, reinterpret_cast<intptr_t>(placeholder));
      ui_test::add_item(tree, b, "B1");
      ui_test::add_item(tree, b, "B2");
    }
  });
  bool b_expanded = false;
  const Lines lines = run([&](int32_t window) {
    const int32_t t = control(window, "tree");
    winshim_tree_expand(t, 4);
    b_expanded = ui_test::expanded(t, b);
    winshim_tree_expand(t, 4);   // Expanded already: no button to press.
    winshim_tree_expand(t, 3);   // A2 has no children.
    winshim_tree_expand(t, 1);   // Indices count the items of collapsed branches too.
    winshim_tree_expand(t, 99);  // No such item.
  });
  EXPECT_EQ(lines, (Lines{"编辑框_名称 focus_lost", "tree item_expanding 4", "not yet expanded",
                          "tree item_expanding 1", "not yet expanded"}));
  EXPECT_TRUE(b_expanded);
}

TEST_F(TreeTest, DoubleClickSelectsFirstAndTogglesAnItemWithChildren) {
  handlers.on("tree", ui::Event::double_clicked, [this](ui::Form&, const ui::EventArgs&) {
    note(ui_test::selected_item(tree) == should_be_selected ? "selected" : "not selected");
  });
  bool b_open_after_first = false;
  bool b_open_after_second = true;
  const Lines lines = run([&](int32_t window) {
    const int32_t t = control(window, "tree");
    should_be_selected = a2;
    winshim_tree_double_click(t, 3);
    winshim_tree_double_click(t, 3);  // Selected already: no selection change.
    should_be_selected = b;
    winshim_tree_double_click(t, 4);  // B opens: the about-to-expand event comes too.
    b_open_after_first = ui_test::expanded(t, b);
    winshim_tree_double_click(t, 4);  // And shuts, silently.
    b_open_after_second = ui_test::expanded(t, b);
    winshim_tree_double_click(t, 77);
  });
  EXPECT_EQ(lines, (Lines{"编辑框_名称 focus_lost", "tree selection_changed 3",
                          "tree double_clicked 3", "selected", "tree double_clicked 3", "selected",
                          "tree selection_changed 4", "tree double_clicked 4", "selected",
                          "tree item_expanding 4", "tree double_clicked 4", "selected"}));
  EXPECT_TRUE(b_open_after_first);
  EXPECT_FALSE(b_open_after_second);
}

TEST_F(TreeTest, SelectionChangesAreReportedForPersonAndProgramAlike) {
  handlers.on(ui::Event::created, [this](ui::Form&, const ui::EventArgs&) {
    // The windows select an item at creation and rely on the change being reported.
    winshim_send_message(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<intptr_t>(a));
  });
  const Lines lines = run([&](int32_t window) {
    const int32_t t = control(window, "tree");
    winshim_tree_select(t, 0);  // Selected already.
    winshim_tree_select(t, 2);
    winshim_tree_select(t, -1);
    winshim_tree_select(t, -1);
    winshim_tree_select(t, 6);  // No such item: the selection stays.
    // As a real tree view: the program's first expansion of an item is reported, later ones
    // (TVIS_EXPANDEDONCE) are not.
    winshim_send_message(t, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<intptr_t>(a));
    winshim_send_message(t, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<intptr_t>(a));
    winshim_send_message(t, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<intptr_t>(a));
  });
  EXPECT_EQ(lines,
            (Lines{"tree selection_changed 0", "编辑框_名称 focus_lost", "tree selection_changed 2",
                   "tree selection_changed -1", "tree item_expanding 0"}));
}

// Rows 0 to 2 in the check list "list" and in the single-selection list "single".
class ListTest : public ControlsTest {
 protected:
  ListTest() {
    handlers.on(ui::Event::created, [](ui::Form& form, const ui::EventArgs&) {
      for (const char* name : {"list", "single"}) {
        const int32_t list = form.handle(name);
        ui_test::add_column(list, 0, "姓名");
        for (int32_t row = 0; row < 3; ++row) ui_test::add_row(list, row, "row");
      }
    });
    for (ui::Event event : {ui::Event::row_picked, ui::Event::double_clicked}) {
      handlers.on("list", event, [this](ui::Form& form, const ui::EventArgs&) {
        const int32_t list = form.handle("list");
        note("current " + std::to_string(ui_test::current_row(list)) + ", selected " +
             ui_test::selected_rows(list));
      });
    }
  }
};

TEST_F(ListTest, PickAndDoubleClickMakeTheRowCurrentFirst) {
  const Lines lines = run([&](int32_t window) {
    const int32_t list = control(window, "list");
    winshim_list_select(list, 0, 0);
    winshim_list_select(list, 2, 1);
    winshim_list_pick(list, 1);
    winshim_list_double_click(list, 2);
    winshim_list_pick(list, 3);  // No such row.
    winshim_list_double_click(list, -1);
  });
  EXPECT_EQ(lines, (Lines{"编辑框_名称 focus_lost", "list row_picked 1", "current 1, selected 1",
                          "list double_clicked 2", "current 2, selected 2"}));
}

TEST_F(ListTest, SelectWithAddKeepsTheOthersUnlessTheListIsSingleSelection) {
  std::string multi, single, none;
  int32_t current = -1;
  run([&](int32_t window) {
    const int32_t list = control(window, "list");
    winshim_list_select(list, 0, 0);
    winshim_list_select(list, 2, 1);
    multi = ui_test::selected_rows(list);
    current = ui_test::current_row(list);
    winshim_list_select(list, -1, 0);
    none = ui_test::selected_rows(list);
    const int32_t one = control(window, "single");
    winshim_list_select(one, 0, 0);
    winshim_list_select(one, 2, 1);
    single = ui_test::selected_rows(one);
  });
  EXPECT_EQ(multi, "0,2");
  EXPECT_EQ(current, 2);
  EXPECT_EQ(none, "");
  EXPECT_EQ(single, "2");
}

TEST_F(ListTest, CheckBoxesTickAndUntickSilently) {
  UINT ticked = 0, unticked = 0, no_boxes = 0;
  const Lines lines = run([&](int32_t window) {
    const int32_t list = control(window, "list");
    winshim_list_set_check(list, 1, 1);
    ticked = ui_test::row_state(list, 1, LVIS_STATEIMAGEMASK);
    winshim_list_set_check(list, 1, 0);
    unticked = ui_test::row_state(list, 1, LVIS_STATEIMAGEMASK);
    const int32_t one = control(window, "single");
    winshim_list_set_check(one, 1, 1);  // A list without check boxes.
    no_boxes = ui_test::row_state(one, 1, LVIS_STATEIMAGEMASK);
  });
  EXPECT_EQ(ticked, INDEXTOSTATEIMAGEMASK(2));
  EXPECT_EQ(unticked, INDEXTOSTATEIMAGEMASK(1));
  EXPECT_EQ(no_boxes, 0u);
  EXPECT_EQ(lines, Lines{"编辑框_名称 focus_lost"});
}

TEST_F(ListTest, SpaceTicksAndUnticksTheCurrentRowSilently) {
  UINT ticked = 0, unticked = 0, other = 0;
  const Lines lines = run([&](int32_t window) {
    const int32_t list = control(window, "list");
    winshim_list_select(list, 1, 0);
    winshim_focus(list);
    winshim_key(window, VK_SPACE, 0);
    ticked = ui_test::row_state(list, 1, LVIS_STATEIMAGEMASK);
    other = ui_test::row_state(list, 0, LVIS_STATEIMAGEMASK);
    winshim_key(window, VK_SPACE, 0);
    unticked = ui_test::row_state(list, 1, LVIS_STATEIMAGEMASK);
  });
  EXPECT_EQ(ticked, INDEXTOSTATEIMAGEMASK(2));
  EXPECT_EQ(unticked, INDEXTOSTATEIMAGEMASK(1));
  EXPECT_NE(other, INDEXTOSTATEIMAGEMASK(2)) << "only the current row";
  EXPECT_EQ(lines, Lines{"编辑框_名称 focus_lost"});
}

TEST_F(ControlsTest, ComboSelectSetsTheEntryBeforeTheEvent) {
  setup = [](ui::Form& form) {
    for (const char* page : {"1", "2", "3"}) ui_test::add_entry(form.handle("jump"), page);
  };
  handlers.on("jump", ui::Event::selection_changed,
              [this](ui::Form& form, const ui::EventArgs&) { note("text " + form.text("jump")); });
  intptr_t after_miss = 0;
  const Lines lines = run([&](int32_t window) {
    const int32_t jump = control(window, "jump");
    winshim_combo_select(jump, 1);
    winshim_combo_select(jump, 3);  // No such entry: the entry stays.
    after_miss = winshim_send_message(jump, CB_GETCURSEL, 0, 0);
    winshim_send_message(jump, CB_SETCURSEL, 2, 0);  // The program's choice is not reported.
  });
  EXPECT_EQ(lines, (Lines{"编辑框_名称 focus_lost", "jump selection_changed 1", "text 2"}));
  EXPECT_EQ(after_miss, 1);
}

TEST_F(ControlsTest, FocusLossComesBeforeTheNewHolderHasTheFocus) {
  handlers.on("编辑框_名称", ui::Event::focus_lost, [this](ui::Form& form, const ui::EventArgs&) {
    note(winshim_get_focus(form.handle()) == 0 ? "nobody has it" : "taken already");
  });
  // A drop-down list that hides when the person leaves it, as the icon chooser does.
  handlers.on("list", ui::Event::focus_lost,
              [](ui::Form& form, const ui::EventArgs&) { form.set_visible("list", false); });
  bool list_hidden = false;
  int32_t holder = 0;
  int32_t ok = 0;
  const Lines lines = run([&](int32_t window) {
    const int32_t edit = control(window, "编辑框_名称");
    const int32_t tree = control(window, "tree");
    ok = control(window, "ok");
    winshim_focus(edit);
    winshim_focus(tree);
    winshim_focus(control(window, "label"));  // Labels take no focus.
    winshim_set_text(edit, "x");              // Typing clicks into the edit first.
    winshim_focus(control(window, "list"));
    winshim_click(ok);
    list_hidden = winshim_is_visible(control(window, "list")) == 0;
    winshim_toolbar_click(control(window, "tools"), 0);  // Toolbars take no focus.
    holder = winshim_get_focus(window);
  });
  EXPECT_EQ(lines, (Lines{"编辑框_名称 focus_lost", "nobody has it", "tree focus_lost",
                          "编辑框_名称 focus_lost", "nobody has it", "list focus_lost",
                          "ok clicked", "tools toolbar_clicked 0"}));
  EXPECT_TRUE(list_hidden);
  EXPECT_EQ(holder, ok);
}

TEST_F(ControlsTest, HidingOrDisablingTheFocusHolderTakesTheFocusAway) {
  handlers.on("ok", ui::Event::clicked, [](ui::Form& form, const ui::EventArgs&) {
    form.set_visible("ok", false);  // The button hides itself.
  });
  handlers.on("tree", ui::Event::selection_changed, [](ui::Form& form, const ui::EventArgs&) {
    form.set_enabled("外形框_外形", false);  // Disables the box holding the focus.
  });
  int32_t holder = -1;
  const Lines lines = run([&](int32_t window) {
    const int32_t tree = control(window, "tree");
    ui_test::add_item(tree, TVI_ROOT, "A");
    winshim_click(control(window, "ok"));
    winshim_click(control(window, "超级按钮_首页"));
    winshim_send_message(tree, TVM_SELECTITEM, TVGN_CARET,
                         winshim_send_message(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    holder = winshim_get_focus(window);
  });
  EXPECT_EQ(lines,
            (Lines{"编辑框_名称 focus_lost", "ok clicked", "ok focus_lost", "超级按钮_首页 clicked",
                   "tree selection_changed 0", "超级按钮_首页 focus_lost"}));
  EXPECT_EQ(holder, 0);
}

TEST_F(ControlsTest, NoClickWhenLeavingTheFocusPutsTheButtonOutOfReach) {
  // The mouse goes down (the focus moves), the button is disabled meanwhile, the mouse comes up.
  handlers.on("编辑框_名称", ui::Event::focus_lost,
              [](ui::Form& form, const ui::EventArgs&) { form.set_enabled("ok", false); });
  const Lines lines = run([&](int32_t window) {
    winshim_focus(control(window, "编辑框_名称"));
    winshim_click(control(window, "ok"));
  });
  EXPECT_EQ(lines, (Lines{"编辑框_名称 focus_lost"}));
}

TEST_F(ControlsTest, ToolbarClicksCarryTheButtonIndex) {
  std::string second;
  const Lines lines = run([&](int32_t window) {
    const int32_t tools = control(window, "tools");
    winshim_toolbar_click(tools, 2);
    winshim_toolbar_click(tools, 3);  // There are three buttons.
    winshim_toolbar_click(tools, -1);
    char buf[16] = {};
    winshim_send_message(tools, TB_GETBUTTONTEXTA, 1, reinterpret_cast<intptr_t>(buf));
    second = buf;
  });
  EXPECT_EQ(lines, (Lines{"tools toolbar_clicked 2"}));
  EXPECT_EQ(second, "修改");
}

TEST_F(ControlsTest, ResizeChangesTheClientSizeBeforeTheEvent) {
  handlers.on(ui::Event::resized, [this](ui::Form& form, const ui::EventArgs&) {
    note("client " + std::to_string(form.client_width()) + "x" +
         std::to_string(form.client_height()));
  });
  // The first note is the first size, told once the window is shown.
  setup = [](ui::Form& form) {
    form.move("tree", {8, 56, 120, 120});  // Moving a control resizes nothing else.
  };
  const Lines lines = run([&](int32_t window) {
    winshim_resize(window, 400, 250);
    winshim_resize(window, -5, 100);
  });
  EXPECT_EQ(lines,
            (Lines{"client 300x200", "resized", "client 400x250", "resized", "client 0x100"}));
}

}  // namespace
