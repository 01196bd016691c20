// The life of a modal window: its events in order, closing it from anywhere, nested windows.
#include <gtest/gtest.h>
#include <winshim.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "modal_script.h"
#include "platform/ui/event_names.h"
#include "platform/ui/toolkit.h"
#include "sample_window.h"

namespace {

using Lines = std::vector<std::string>;
using ui_test::control;
using ui_test::EventJournal;
using ui_test::ModalScript;

class ModalWindowTest : public ::testing::Test {
 protected:
  ModalWindowTest() { journal.watch(handlers, {"ok"}); }

  // Runs the sample window with `step` as the person's part.
  void run(ModalScript::Step step) {
    script.on("窗口_样例", [&, step](int32_t window) {
      journal.note("modal");
      step(window);
    });
    ui::run_modal(ui_test::sample_window(), handlers);
  }

  ModalScript script;
  ui::Handlers handlers;
  EventJournal journal;
};

TEST_F(ModalWindowTest, EventsFollowTheWindowsLife) {
  int32_t window = 0;
  bool visible_when_created = true;
  bool controls_when_created = false;
  handlers.on(ui::Event::created, [&](ui::Form& form, const ui::EventArgs&) {
    window = form.handle();
    visible_when_created = winshim_is_visible(window) != 0;
    controls_when_created = form.handle("tree") != 0 && form.is_open();
  });
  bool readable_when_destroyed = false;
  handlers.on(ui::Event::destroyed, [&](ui::Form& form, const ui::EventArgs&) {
    readable_when_destroyed = form.text("ok") == "确定" && !form.is_open();
  });

  run([&](int32_t w) {
    EXPECT_EQ(w, window);
    EXPECT_EQ(winshim_is_visible(w), 1);
  });

  EXPECT_EQ(journal.lines(),
            (Lines{"created", "shown", "resized", "modal", "close_request", "destroyed"}));
  EXPECT_EQ(script.shown(), (Lines{"窗口_样例"}));
  EXPECT_FALSE(visible_when_created);
  EXPECT_TRUE(controls_when_created);
  EXPECT_TRUE(readable_when_destroyed);
  EXPECT_EQ(winshim_find_control(window, "ok"), 0) << "the window outlived run_modal";
}

TEST_F(ModalWindowTest, WithoutAModalHandlerTheWindowClosesAtOnce) {
  winshim_set_modal_handler(nullptr, nullptr);
  ui::run_modal(ui_test::sample_window(), handlers);
  EXPECT_EQ(journal.lines(), (Lines{"created", "shown", "resized", "close_request", "destroyed"}));
}

TEST_F(ModalWindowTest, TheCloseBoxClosesTheWindow) {
  run([&](int32_t window) {
    winshim_close(window);
    journal.note(winshim_find_control(window, "ok") == 0 ? "gone" : "still there");
  });
  EXPECT_EQ(journal.lines(),
            (Lines{"created", "shown", "resized", "modal", "close_request", "destroyed", "gone"}));
}

// An outer window whose button "open" opens an inner window modally, as the windows open their
// dialogs; each has its own handlers and journal.
class NestedWindowTest : public ::testing::Test {
 protected:
  NestedWindowTest() {
    outer_journal.watch(outer, {"open", "ok"});
    inner_journal.watch(inner, {"ok"});
    outer.on("open", ui::Event::clicked, [this](ui::Form& form, const ui::EventArgs&) {
      ui::run_modal(inner_window(), inner);
      form.set_text("name", typed);  // The opener refreshes itself from what the dialog left.
    });
    inner.on("ok", ui::Event::clicked, [this](ui::Form& form, const ui::EventArgs&) {
      inner_journal.note("inner is " + form.name());
      typed = form.text("name");
      form.close();
    });
  }

  static ui::Window outer_window() {
    return {"窗口_外",
            10,
            10,
            200,
            100,
            "外",
            {{"open", ui::Kind::button, 8, 8, 80, 20, "打开"},
             {"ok", ui::Kind::button, 8, 32, 80, 20, "确定"},
             {"name", ui::Kind::edit, 8, 56, 80, 20}}};
  }
  static ui::Window inner_window() {
    return {"窗口_内",
            20,
            20,
            150,
            60,
            "内",
            {{"name", ui::Kind::edit, 8, 8, 80, 20}, {"ok", ui::Kind::button, 8, 32, 80, 20}}};
  }

  ModalScript script;
  ui::Handlers outer;
  ui::Handlers inner;
  EventJournal outer_journal;
  EventJournal inner_journal;
  std::string typed;
};

TEST_F(NestedWindowTest, AHandlerOpensADialogAndTheOpenerWorksOnAfterIt) {
  int32_t outer_window_handle = 0;
  script.on("窗口_外", [&](int32_t window) {
    outer_window_handle = window;
    winshim_click(control(window, "open"));
    EXPECT_EQ(ui_test::text(control(window, "name")), "李四");
    winshim_click(control(window, "ok"));  // The opener works again.
    winshim_click(control(window, "open"));
  });
  int inner_runs = 0;
  script.on("窗口_内", [&](int32_t window) {
    EXPECT_NE(window, outer_window_handle);
    // The opener is disabled while its dialog is open, as a person finds it.
    EXPECT_EQ(winshim_is_enabled(outer_window_handle), 0);
    winshim_click(control(outer_window_handle, "ok"));
    winshim_close(outer_window_handle);
    if (++inner_runs == 2) return;  // The second time the person just closes the dialog.
    winshim_set_text(control(window, "name"), "李四");
    winshim_click(control(window, "ok"));
  });

  ui::run_modal(outer_window(), outer);

  EXPECT_EQ(script.shown(), (Lines{"窗口_外", "窗口_内", "窗口_内"}));
  // Each click takes the focus, so the button clicked before loses it.
  EXPECT_EQ(outer_journal.lines(),
            (Lines{"created", "shown", "resized", "open clicked", "open focus_lost", "ok clicked",
                   "ok focus_lost", "open clicked", "close_request", "destroyed"}));
  EXPECT_EQ(inner_journal.lines(),
            (Lines{"created", "shown", "resized", "ok clicked", "inner is 窗口_内", "close_request",
                   "destroyed", "created", "shown", "resized", "close_request", "destroyed"}));
}

}  // namespace
