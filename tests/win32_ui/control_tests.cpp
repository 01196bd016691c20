// What a person does to the controls of a window, and the events the handlers see for it.
#include <gtest/gtest.h>

#include <functional>

#include "gbk_text.h"
#include "modal_script.h"
#include "native_items.h"
#include "person.h"
#include "sample_window.h"

namespace uitest {
namespace {

// The sample window with a journal of its controls' events; `setup` runs at its creation.
class SampleRun {
 public:
  SampleRun() {
    journal.watch(handlers, {"ok", "hidden", "超级按钮_首页", "tree", "list", "single", "jump",
                             "tools", "编辑框_名称", "info", "label", "picture"});
    handlers.on(ui::Event::created, [this](ui::Form& form, const ui::EventArgs&) {
      if (setup) setup(form);
    });
  }
  // Opens the window with `step` as the person's part; the events of its controls and the
  // test's notes, in order.
  Lines operator()(const ModalScript::Step& step) {
    journal.clear();
    ModalScript script;
    script.on("样例", step);
    ui::run_modal(sample_window(), handlers);
    return journal.control_lines();
  }
  void note(const std::string& line) { journal.note(line); }

  EventJournal journal;
  ui::Handlers handlers;  // the journal's first, then the test's own
  std::function<void(ui::Form&)> setup;
};

// A (expanded): A1 (A1a), A2; B: a placeholder, replaced by two children when B expands.
// Pre-order indices: A 0, A1 1, A1a 2, A2 3, B 4, placeholder 5.
struct SampleTree {
  HWND tree = nullptr;
  HTREEITEM a{}, a1{}, a2{}, b{}, placeholder{};

  void fill(ui::Form& form) {
    tree = as_hwnd(form.handle("tree"));
    a = add_item(tree, TVI_ROOT, "A", TVIS_EXPANDED);
    a1 = add_item(tree, a, "A1");
    add_item(tree, a1, "A1a");
    a2 = add_item(tree, a, "A2");
    b = add_item(tree, TVI_ROOT, "B");
    placeholder = add_item(tree, b, "...");
  }
};

TEST(Controls, TreeAboutToExpandBeforeTheExpansionWithThePreOrderIndex) {
  SampleRun run;
  SampleTree t;
  run.setup = [&](ui::Form& f) { t.fill(f); };
  run.handlers.on("tree", ui::Event::item_expanding, [&](ui::Form&, const ui::EventArgs& e) {
    const HTREEITEM item = e.index == 4 ? t.b : t.a1;
    run.note(expanded(t.tree, item) ? "already expanded" : "not yet expanded");
    if (item == t.b) {  // Loading children on demand, as the category tree does.
      TreeView_DeleteItem(t.tree, t.placeholder);
      add_item(t.tree, t.b, "B1");
      add_item(t.tree, t.b, "B2");
    }
  });
  bool b_expanded = false;
  const Lines lines = run([&](HWND w) {
    const HWND tree = control(w, "tree");
    person::tree_expand(tree, 4);
    b_expanded = expanded(tree, t.b);
    person::tree_expand(tree, 4);   // Expanded already.
    person::tree_expand(tree, 3);   // A2 has no children.
    person::tree_expand(tree, 1);   // Indices count the items of collapsed branches too.
    person::tree_expand(tree, 99);  // No such item.
  });
  EXPECT_EQ(lines, (Lines{"tree item_expanding 4", "not yet expanded", "编辑框_名称 focus_lost",
                          "tree item_expanding 1", "not yet expanded"}))
      << "about to expand, with the pre-order index";
  EXPECT_TRUE(b_expanded) << "B expanded with its loaded children";
}

TEST(Controls, TreeADoubleClickSelectsFirstAndTogglesAnItemWithChildren) {
  SampleRun run;
  SampleTree t;
  HTREEITEM should_be_selected{};
  run.setup = [&](ui::Form& f) { t.fill(f); };
  run.handlers.on("tree", ui::Event::double_clicked, [&](ui::Form&, const ui::EventArgs&) {
    run.note(TreeView_GetSelection(t.tree) == should_be_selected ? "selected" : "not selected");
  });
  bool b_open_after_first = false, b_open_after_second = true;
  const Lines lines = run([&](HWND w) {
    const HWND tree = control(w, "tree");
    should_be_selected = t.a2;
    person::tree_double_click(tree, 3);
    person::tree_double_click(tree, 3);  // Selected already: no selection change.
    should_be_selected = t.b;
    person::tree_double_click(tree, 4);  // B opens: the about-to-expand event comes too.
    b_open_after_first = expanded(tree, t.b);
    person::tree_double_click(tree, 4);  // And shuts, silently.
    b_open_after_second = expanded(tree, t.b);
    person::mouse_click(tree, {60, 110});  // Below the items: nothing.
  });
  EXPECT_EQ(lines, (Lines{"编辑框_名称 focus_lost", "tree selection_changed 3",
                          "tree double_clicked 3", "selected", "tree double_clicked 3", "selected",
                          "tree selection_changed 4", "tree double_clicked 4", "selected",
                          "tree item_expanding 4", "tree double_clicked 4", "selected"}))
      << "the item is selected first, then toggles";
  EXPECT_TRUE(b_open_after_first && !b_open_after_second) << "B opened, then shut";
}

TEST(Controls, TreeSelectionChangesOfThePersonAndTheProgram) {
  SampleRun run;
  SampleTree t;
  run.setup = [&](ui::Form& f) {
    t.fill(f);
    // The windows select an item at creation and rely on the change being reported.
    TreeView_SelectItem(t.tree, t.a);
  };
  HTREEITEM after_delete = t.a;
  const Lines lines = run([&](HWND w) {
    const HWND tree = control(w, "tree");
    person::tree_select(tree, 0);  // Selected already.
    person::tree_select(tree, 3);
    person::tree_select(tree, -1);
    person::tree_select(tree, -1);
    person::tree_select(tree, 6);  // No such item: the selection stays.
    person::tree_select(tree, 3);
    TreeView_DeleteItem(tree, t.a2);  // The program deletes the selected item: quietly.
    after_delete = TreeView_GetSelection(tree);
    // A real tree view reports the first expansion the program asks for (B is index 3 now).
    person::tree_expand(tree, 3);
  });
  EXPECT_EQ(lines, (Lines{"tree selection_changed 0", "tree selection_changed 3",
                          "tree selection_changed -1", "tree selection_changed 3",
                          "tree item_expanding 3", "编辑框_名称 focus_lost"}))
      << "the person's and the program's selections";
  EXPECT_TRUE(after_delete == nullptr) << "deleting the selected item leaves nothing selected";
}

// Rows 0 to 2 in the check list "list" and in the single-selection list "single".
void fill_lists(ui::Form& form) {
  for (const char* name : {"list", "single"}) {
    const HWND list = as_hwnd(form.handle(name));
    add_column(list, 0, "姓名", 100);
    for (int row = 0; row < 3; ++row) add_row(list, row, "row");
  }
}

TEST(Controls, ListAPickOrDoubleClickMakesTheRowCurrentFirst) {
  SampleRun run;
  run.setup = fill_lists;
  for (ui::Event event : {ui::Event::row_picked, ui::Event::double_clicked}) {
    run.handlers.on("list", event, [&](ui::Form& form, const ui::EventArgs&) {
      const HWND list = as_hwnd(form.handle("list"));
      run.note("current " + std::to_string(current_row(list)) + ", selected " +
               selected_rows(list));
    });
  }
  UINT ticked = 0;
  const Lines lines = run([&](HWND w) {
    const HWND list = control(w, "list");
    person::list_select(list, 0, false);
    person::list_select(list, 2, true);  // No event for the selection itself.
    person::list_click(list, 1);
    person::list_double_click(list, 2);
    person::list_click_below_rows(list);
    person::list_click_check_box(list, 0);  // Ticks the box; no row pick.
    ticked = row_state(list, 0, LVIS_STATEIMAGEMASK);
  });
  EXPECT_EQ(lines, (Lines{"编辑框_名称 focus_lost", "list row_picked 1", "current 1, selected 1",
                          "list double_clicked 2", "current 2, selected 2"}))
      << "the row is current and the only one selected first";
  EXPECT_EQ(ticked, INDEXTOSTATEIMAGEMASK(2)) << "the check box was ticked";
}

TEST(Controls, ComboTheEntryIsSetBeforeTheSelectionEvent) {
  SampleRun run;
  run.setup = [](ui::Form& form) {
    for (const char* page : {"1", "2", "3"}) add_entry(as_hwnd(form.handle("jump")), page);
  };
  run.handlers.on("jump", ui::Event::selection_changed, [&](ui::Form& form, const ui::EventArgs&) {
    run.note("text " + form.text("jump"));
  });
  LRESULT after_miss = 0;
  const Lines lines = run([&](HWND w) {
    const HWND jump = control(w, "jump");
    person::combo_select(jump, 1);
    person::combo_select(jump, 3);  // No such entry: the entry stays.
    after_miss = SendMessageA(jump, CB_GETCURSEL, 0, 0);
    SendMessageA(jump, CB_SETCURSEL, 2, 0);  // The program's choice is not reported.
  });
  EXPECT_EQ(lines, (Lines{"jump selection_changed 1", "text 2"}))
      << "the entry is set before the event";
  EXPECT_EQ(after_miss, 1) << "a missing entry leaves the choice";
}

TEST(Controls, FocusThePreviousHolderLosesIt) {
  SampleRun run;
  // A drop-down list that hides when the person leaves it, as the icon chooser does.
  run.handlers.on("list", ui::Event::focus_lost,
                  [](ui::Form& form, const ui::EventArgs&) { form.set_visible("list", false); });
  bool list_hidden = false;
  HWND holder = nullptr, ok = nullptr;
  const Lines lines = run([&](HWND w) {
    const HWND edit = control(w, "编辑框_名称");
    ok = control(w, "ok");
    person::focus(edit);
    person::focus(control(w, "tree"));
    person::mouse_click(control(w, "label"), {4, 4});  // Labels take no focus.
    person::type(edit, "x");                           // Typing clicks into the edit first.
    person::focus(control(w, "list"));
    person::click(ok);
    list_hidden = !IsWindowVisible(control(w, "list"));
    person::toolbar_click(control(w, "tools"), 0);  // Toolbars take no focus.
    holder = GetFocus();
  });
  EXPECT_EQ(lines, (Lines{"编辑框_名称 focus_lost", "tree focus_lost", "编辑框_名称 focus_lost",
                          "list focus_lost", "ok clicked", "tools toolbar_clicked 0"}))
      << "the previous holder loses the focus";
  EXPECT_TRUE(list_hidden) << "the list hid itself on losing the focus";
  EXPECT_TRUE(holder == ok) << "the clicked button holds the focus";
}

TEST(Controls, FocusHidingOrDisablingTheHolderTakesItAway) {
  SampleRun run;
  run.handlers.on("ok", ui::Event::clicked,
                  [](ui::Form& form, const ui::EventArgs&) { form.set_visible("ok", false); });
  run.handlers.on("tree", ui::Event::selection_changed, [](ui::Form& form, const ui::EventArgs&) {
    form.set_enabled("外形框_外形", false);  // Disables the box holding the focus.
  });
  HWND holder = nullptr, window = nullptr;
  const Lines lines = run([&](HWND w) {
    window = w;
    const HWND tree = control(w, "tree");
    add_item(tree, TVI_ROOT, "A");
    person::click(control(w, "ok"));
    person::click(control(w, "超级按钮_首页"));
    TreeView_SelectItem(tree, TreeView_GetRoot(tree));
    holder = GetFocus();
  });
  EXPECT_EQ(lines,
            (Lines{"编辑框_名称 focus_lost", "ok clicked", "ok focus_lost", "超级按钮_首页 clicked",
                   "tree selection_changed 0", "超级按钮_首页 focus_lost"}))
      << "hiding or disabling the holder takes the focus away";
  EXPECT_TRUE(holder == window) << "the window itself holds the focus";
}

TEST(Controls, NoClickWhenLeavingTheFocusPutsTheButtonOutOfReach) {
  // The mouse goes down (the focus moves), the button is disabled meanwhile, the mouse comes up.
  SampleRun run;
  run.handlers.on("编辑框_名称", ui::Event::focus_lost,
                  [](ui::Form& form, const ui::EventArgs&) { form.set_enabled("ok", false); });
  const Lines lines = run([&](HWND w) {
    person::focus(control(w, "编辑框_名称"));
    person::click(control(w, "ok"));
  });
  // The button had the focus from the mouse going down, and loses it as it is disabled.
  EXPECT_EQ(lines, (Lines{"编辑框_名称 focus_lost", "ok focus_lost"})) << "no click";
}

TEST(Controls, ToolbarClicksCarryTheButtonIndex) {
  SampleRun run;
  std::string second;
  const Lines lines = run([&](HWND w) {
    const HWND tools = control(w, "tools");
    person::toolbar_click(tools, 2);
    person::toolbar_click(tools, 3);  // There are three buttons.
    char buf[16] = {};
    SendMessageA(tools, TB_GETBUTTONTEXTA, 1, reinterpret_cast<LPARAM>(buf));
    second = buf;
  });
  EXPECT_EQ(lines, (Lines{"tools toolbar_clicked 2"})) << "the button's index";
  EXPECT_PRED_FORMAT2(gbk::same_text, second, "修改")
      << "button texts are the captions between the bars";
}

TEST(Controls, ResizingReportsTheNewClientSize) {
  SampleRun run;
  const auto client = [&](ui::Form& form) {
    run.note("client " + std::to_string(form.client_width()) + "x" +
             std::to_string(form.client_height()));
  };
  run.handlers.on(ui::Event::resized, [&](ui::Form& form, const ui::EventArgs&) { client(form); });
  RECT native{};
  run.setup = [&](ui::Form& form) {
    GetClientRect(as_hwnd(form.handle()), &native);
    form.move("tree", {8, 90, 100, 100});  // Moving a control resizes nothing else.
  };
  const Lines lines = run([&](HWND w) {
    person::resize_client(w, 500, 360);
    person::resize_client(w, 500, 360);  // The same size: nothing.
  });
  EXPECT_EQ(lines,
            (Lines{"client " + std::to_string(native.right) + "x" + std::to_string(native.bottom),
                   "resized", "client 500x360"}))
      << "the first size once shown, then the new one (the same size again: nothing)";
}

}  // namespace

}  // namespace uitest
