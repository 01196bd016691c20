// Module windows at winshim's level: creation, destruction, modal runs, and the guarantees the
// backend builds on (dead handles, events while a window goes, messages with notifications).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "control.h"
#include "module_window.h"

namespace {

using Events = std::vector<std::string>;

// A handle that no longer exists gives "", which the tests below use as proof that a window is
// gone.
std::string class_of(int32_t hwnd) {
  char buf[32] = {};
  winshim_window_class(hwnd, buf, sizeof buf);
  return buf;
}

// Appends a top-level item by raw handle, so it works for trees inside a window and for
// free-standing ones.
HTREEITEM add_item(int32_t tree, const char* text) {
  TVINSERTSTRUCTA in{};
  in.hParent = TVI_ROOT;
  in.hInsertAfter = TVI_LAST;
  in.item.mask = TVIF_TEXT;
  in.item.pszText = const_cast<char*>(text);
  return reinterpret_cast<HTREEITEM>(
      winshim_send_message(tree, TVM_INSERTITEMA, 0, reinterpret_cast<intptr_t>(&in)));
}

TEST(ModuleWindows, ChildrenOfEveryClassLiveAndDieWithTheirWindow) {
  std::vector<int32_t> children;
  int32_t inner = 0;
  {
    ModuleWindow w;
    EXPECT_EQ(class_of(w.hwnd()), "DuoyongWindow");
    // "edit" and "LINE" are spelled unlike their classes on purpose: lookup ignores case, and the
    // class is reported as "Edit" and "Line".
    for (const char* name : {"Static", "edit", "Button", "PictureBox", "ComboBox", "SysTreeView32",
                             "SysListView32", "ToolbarWindow32", "Splitter", "ShapeBox", "LINE"}) {
      const int32_t child = w.add(name, name);
      EXPECT_GT(child, 0) << name;
      EXPECT_EQ(winshim_get_parent(child), w.hwnd()) << name;
      children.push_back(child);
    }
    EXPECT_EQ(class_of(children[1]), "Edit");
    EXPECT_EQ(class_of(children.back()), "Line");
    // children[9] is the ShapeBox, so this button sits one level deeper. It must still be found by
    // name from the window, and die with it.
    inner = w.add("Button", "inner", WS_VISIBLE, children[9]);
    EXPECT_EQ(winshim_find_control(w.hwnd(), "inner"), inner);
    EXPECT_EQ(w.add("DuoyongWindow", "x"), 0);  // Top-level windows are no controls.
    EXPECT_EQ(w.add("Unknown", "x"), 0);
    EXPECT_EQ(winshim_create_child(-7, "Button", "x", 0, 0, 1, 1, "", 0), 0);
  }
  children.push_back(inner);
  for (int32_t child : children) {
    EXPECT_EQ(class_of(child), "") << child;
    EXPECT_EQ(winshim_get_parent(child), 0);
  }
}

TEST(ModuleWindows, ActionsOnDeadOrUnknownHandlesDoNothing) {
  // Declared outside the block so that the handles outlive the window they came from.
  int32_t dead_window, dead_tree, dead_list, dead_button;
  {
    ModuleWindow w;
    dead_window = w.hwnd();
    dead_tree = w.add("SysTreeView32", "t");
    dead_list = w.add("SysListView32", "l");
    dead_button = w.add("Button", "b");
  }
  ModuleWindow live;  // Its handler must hear nothing of the dead ones.
  // Handles of destroyed windows are mixed with numbers that name no window.
  for (int32_t h : {dead_window, dead_tree, dead_list, dead_button, 0, -1, INT32_MAX}) {
    winshim_click(h);
    winshim_toolbar_click(h, 0);
    winshim_tree_select(h, 0);
    winshim_tree_expand(h, 0);
    winshim_tree_double_click(h, 0);
    winshim_list_select(h, 0, 1);
    winshim_list_set_check(h, 0, 1);
    winshim_list_pick(h, 0);
    winshim_list_double_click(h, 0);
    winshim_combo_select(h, 0);
    winshim_focus(h);
    winshim_set_text(h, "x");
    winshim_close(h);
    winshim_close_window(h);
    winshim_resize(h, 1, 1);
    winshim_run_modal(h);
    winshim_set_focus(h);
    winshim_show_window(h, 0);
    winshim_enable_window(h, 0);
    winshim_move_window(h, 1, 2, 3, 4);
    // The 9s show that a failed call leaves the caller's array untouched.
    int32_t rect[4] = {9, 9, 9, 9};
    EXPECT_EQ(winshim_get_rect(h, rect), 0);
    EXPECT_EQ(rect[0], 9);
    EXPECT_EQ(winshim_find_control(h, "t"), 0);
    EXPECT_EQ(winshim_render_text(h, nullptr, 0), 0);
    EXPECT_EQ(winshim_get_text_length(h), 0);
    EXPECT_EQ(winshim_is_visible(h), 0);
    EXPECT_EQ(winshim_get_background(h), WINSHIM_NO_COLOUR);
  }
  // An old handle passed on to a newer window would show up here as an event.
  EXPECT_EQ(live.events(), Events{});
}

TEST(ModuleWindows, DestructionIsReportedWhileTheControlsStillExist) {
  auto w = std::make_unique<ModuleWindow>();
  const int32_t window = w->hwnd();
  const int32_t tree = w->add("SysTreeView32", "tree");
  const HTREEITEM item = add_item(tree, "A");
  int32_t found_then = 0;
  w->on_event = [&](const winshim_event& e) {
    if (e.kind != WINSHIM_EVENT_DESTROY) return;
    // The lookup succeeds only if children are still registered while the destroy event runs.
    found_then = winshim_find_control(window, "tree");
    // Whatever changes now is not reported: the window is on its way out.
    winshim_send_message(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<intptr_t>(item));
    winshim_destroy_window(window);  // Already being destroyed.
    winshim_close_window(window);
  };
  winshim_close_window(window);
  // Exactly two events: neither the selection change nor the repeated destroy and close calls may
  // add one.
  EXPECT_EQ(w->events(), (Events{event(WINSHIM_EVENT_CLOSE, 0), event(WINSHIM_EVENT_DESTROY, 0)}));
  EXPECT_EQ(found_then, tree);
  EXPECT_EQ(class_of(tree), "");
}

TEST(ModuleWindows, AClosingWindowTakesNoMoreCloseRequests) {
  ModuleWindow w;
  // Both calls re-enter the close from inside its own event; if they were accepted, the handler
  // would call itself without end.
  w.on_event = [&](const winshim_event& e) {
    if (e.kind == WINSHIM_EVENT_CLOSE) {
      winshim_close(w.hwnd());
      winshim_close_window(w.hwnd());
    }
  };
  winshim_close(w.hwnd());
  EXPECT_EQ(w.events(), (Events{event(WINSHIM_EVENT_CLOSE, 0), event(WINSHIM_EVENT_DESTROY, 0)}));
}

TEST(ModuleWindows, AThrowingEventHandlerIsReportedAndTheCallReturns) {
  ModuleWindow w;
  const int32_t button = w.add("Button", "b");
  // The ModuleWindow destructor removes the event handler before destroying the window, so this
  // cannot throw again during cleanup.
  w.on_event = [](const winshim_event&) { throw std::runtime_error("no"); };
  ::testing::internal::CaptureStderr();
  winshim_click(button);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("threw"), std::string::npos);
  // The click is listed although the callback threw, because record stores an event before running
  // on_event.
  EXPECT_EQ(w.events(), (Events{event(WINSHIM_EVENT_CLICK, button)}));
}

// Adapts a plain function pointer with a user pointer to a std::function. The names show in which
// order modal runs started; step plays the part of the person using the window.
struct ModalRun {
  std::vector<std::string> names;
  std::function<void(int32_t, const std::string&)> step;
  static void handle(void* user, int32_t window, const char* name) {
    auto* run = static_cast<ModalRun*>(user);
    run->names.emplace_back(name);
    if (run->step) run->step(window, name);
  }
};

// One handler serves both runs. The outer step starts the inner run, which re-enters the handler
// before the outer step continues, so the inner branch does its checks first.
TEST(ModuleWindows, AModalWindowDisablesTheOneItIsNestedInUntilItIsGone) {
  ModuleWindow outer;
  const int32_t outer_button = outer.add("Button", "b");
  int32_t inner = 0;
  std::vector<int32_t> seen;  // Enabled flags of the outer window, in order.
  ModalRun run;
  run.step = [&](int32_t window, const std::string& name) {
    if (name == "窗口") {
      inner = winshim_create_top_level("窗口_内", "", 0, 0, 10, 10);
      winshim_show_window(inner, 1);
      // Returns only after the inner window's step is over and that window has been destroyed.
      winshim_run_modal(inner);
      seen.push_back(winshim_is_enabled(window));
      winshim_click(outer_button);  // Usable again.
    } else {
      seen.push_back(winshim_is_enabled(outer.hwnd()));
      winshim_click(outer_button);  // Out of reach.
      winshim_close(outer.hwnd());  // So is its close box.
      winshim_run_modal(window);    // Already running.
    }
  };
  winshim_set_modal_handler(&ModalRun::handle, &run);
  winshim_run_modal(outer.hwnd());
  // The handler points at the local run, so it must not stay installed after this test.
  winshim_set_modal_handler(nullptr, nullptr);

  EXPECT_EQ(run.names, (std::vector<std::string>{"窗口", "窗口_内"}));
  // The inner step saw the outer window disabled (0); after the inner run it was enabled again
  // (1).
  EXPECT_EQ(seen, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(class_of(inner), "");
  // Only the click made after the inner run counts. The close and destroy come from the outer run
  // ending, not from the close tried while the window was disabled.
  EXPECT_EQ(outer.events(),
            (Events{event(WINSHIM_EVENT_CLICK, outer_button), event(WINSHIM_EVENT_CLOSE, 0),
                    event(WINSHIM_EVENT_DESTROY, 0)}));
}

TEST(ModuleWindows, ResizingTheWindowIsReportedOnlyWhenItsSizeChanges) {
  ModuleWindow w;
  // The window starts at 10,20 with size 300 by 200, so only its position changes and no event is
  // due.
  winshim_move_window(w.hwnd(), 5, 5, 300, 200);  // The same size somewhere else.
  winshim_move_window(w.hwnd(), 5, 5, 320, 200);
  int32_t size[2] = {};
  winshim_get_client_size(w.hwnd(), size);
  EXPECT_EQ(size[0], 320);
  winshim_resize(w.hwnd(), 320, 200);  // A person's drag is always reported.
  EXPECT_EQ(w.events(), (Events{event(WINSHIM_EVENT_RESIZE, 0), event(WINSHIM_EVENT_RESIZE, 0)}));
}

TEST(ModuleWindows, FreeStandingControlsAnswerAPersonWithoutEvents) {
  Control tree("SysTreeView32");
  const HTREEITEM item = add_item(tree.hwnd(), "A");
  // Addresses the item by row, 0 being the first, and must move the caret as it would inside a
  // window.
  winshim_tree_select(tree.hwnd(), 0);
  EXPECT_EQ(tree.send(TVM_GETNEXTITEM, TVGN_CARET), reinterpret_cast<intptr_t>(item));
  EXPECT_EQ(winshim_is_visible(tree.hwnd()), 1);
}

TEST(ModuleWindows, EditSelectionsAsEmGetSelAndEmSetSelSeeThem) {
  ModuleWindow w;
  const int32_t edit = w.add("Edit", "e");
  winshim_set_text(edit, "abcdef");
  struct Case {
    int start;
    int end;
    uint32_t want_start;
    uint32_t want_end;
  };
  // Reversed ends are put in order, an end of -1 means the end of the text, and 99 is cut to the
  // length, 6. The cases share one edit: the last expects an empty selection at 6, which is also
  // where the case before it ended.
  const Case cases[] = {
      {2, 2, 2, 2}, {1, 4, 1, 4}, {4, 1, 1, 4}, {0, -1, 0, 6}, {3, 99, 3, 6}, {-1, 0, 6, 6},
  };
  for (const Case& c : cases) {
    // The start is widened as a signed value, so that -1 fills all of WPARAM.
    winshim_send_message(edit, EM_SETSEL, static_cast<uintptr_t>(intptr_t{c.start}), c.end);
    uint32_t start = 99, end = 99;
    const intptr_t packed = winshim_send_message(
        edit, EM_GETSEL, reinterpret_cast<uintptr_t>(&start), reinterpret_cast<intptr_t>(&end));
    EXPECT_EQ(start, c.want_start) << c.start << "," << c.end;
    EXPECT_EQ(end, c.want_end) << c.start << "," << c.end;
    // The reply packs the end into the high word and the start into the low one: 1 and 4 give
    // 0x40001.
    EXPECT_EQ(packed, static_cast<intptr_t>(c.want_end << 16 | c.want_start));
  }
  winshim_send_message(edit, WM_SETTEXT, 0, reinterpret_cast<intptr_t>("xy"));
  uint32_t start = 99;
  // A zero LPARAM leaves out the end, so the caller may ask for the start alone.
  winshim_send_message(edit, EM_GETSEL, reinterpret_cast<uintptr_t>(&start), 0);
  EXPECT_EQ(start, 0u);  // The program's text puts the caret at the start.
}

TEST(ModuleWindows, WindowTextsTravelByMessageAndAComboShowsItsEntry) {
  ModuleWindow w;
  const int32_t label = w.add("Static", "l");
  winshim_send_message(label, WM_SETTEXT, 0, reinterpret_cast<intptr_t>("名称："));
  char buf[8] = "#######";
  // Lengths are in bytes: three double-byte characters make 6.
  EXPECT_EQ(winshim_send_message(label, WM_GETTEXTLENGTH, 0, 0), 6);
  // A capacity of 5 includes the terminator, which leaves 4 bytes, exactly the first two
  // characters.
  EXPECT_EQ(winshim_send_message(label, WM_GETTEXT, 5, reinterpret_cast<intptr_t>(buf)), 4);
  EXPECT_STREQ(buf, "名称");

  const int32_t combo = w.add("ComboBox", "c");
  winshim_send_message(combo, CB_ADDSTRING, 0, reinterpret_cast<intptr_t>("一"));
  winshim_send_message(combo, CB_ADDSTRING, 0, reinterpret_cast<intptr_t>("二"));
  // Having entries is not enough: without a selection the combo's text is empty.
  EXPECT_EQ(winshim_get_text_length(combo), 0);
  winshim_send_message(combo, CB_SETCURSEL, 1, 0);
  EXPECT_EQ(winshim_get_text(combo, buf, sizeof buf), 2);
  EXPECT_STREQ(buf, "二");
  // Although the text matches entry 0, the call is refused and entry 1 stays selected.
  EXPECT_EQ(winshim_set_window_text(combo, "一"), 0);
  EXPECT_EQ(winshim_send_message(combo, CB_GETCURSEL, 0, 0), 1);
}

TEST(ModuleWindows, RenderingTellsItsLengthAndIsCutToTheBuffer) {
  ModuleWindow w;
  // With no buffer the call only measures; the length leaves out the terminator.
  const int32_t length = winshim_render_text(w.hwnd(), nullptr, 0);
  const std::string first_line = "窗口 [DuoyongWindow] (10,20,300,200) 'caption'\n";
  EXPECT_EQ(length, static_cast<int32_t>(first_line.size()));
  char buf[8] = "#######";
  // The reply is the full length even when the text is cut. Here 4 bytes fit beside the
  // terminator, the two characters of the window's name.
  EXPECT_EQ(winshim_render_text(w.hwnd(), buf, 5), length);
  EXPECT_EQ(std::string(buf), first_line.substr(0, 4));
}

}  // namespace
