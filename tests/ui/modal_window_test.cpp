// The life of a modal window: its events in order, closing it from anywhere, nested windows.
#include <gtest/gtest.h>
#include <winshim.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "modal_script.h"
#include "platform/ui/event_names.h"
#include "platform/ui/guarded.h"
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

// A window closed while it comes up goes no further: not shown, or not told its first size.
TEST(ModalWindowOpening, CloseWhileOpeningSkipsTheRestAndTheModalHandler) {
  const struct {
    ui::Event closing_on;
    Lines expected;
  } cases[] = {
      {ui::Event::created, {"created", "close_request", "destroyed"}},
      {ui::Event::shown, {"created", "shown", "close_request", "destroyed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ui::event_name(c.closing_on));
    ModalScript script;
    script.on("窗口_样例", [](int32_t) {});
    ui::Handlers handlers;
    EventJournal journal;
    journal.watch(handlers, {"ok"});
    handlers.on(c.closing_on, [](ui::Form& form, const ui::EventArgs&) { form.close(); });
    ui::run_modal(ui_test::sample_window(), handlers);
    EXPECT_EQ(journal.lines(), c.expected);
    EXPECT_TRUE(script.shown().empty());
  }
}

TEST_F(ModalWindowTest, CloseFromAHandlerClosesAtOnceAndTheWindowIgnoresTheRest) {
  handlers.on("ok", ui::Event::clicked, [&](ui::Form& form, const ui::EventArgs&) {
    form.close();
    journal.note(form.is_open() ? "still open" : "closed");
    form.close();  // Already closed: nothing more happens.
  });
  handlers.on(ui::Event::close_request,
              [](ui::Form& form, const ui::EventArgs&) { form.close(); });  // Already closing.
  run([&](int32_t window) {
    const int32_t ok = control(window, "ok");
    winshim_click(ok);
    winshim_click(ok);  // The window is gone.
    winshim_close(window);
  });
  EXPECT_EQ(journal.lines(), (Lines{"created", "shown", "resized", "modal", "ok clicked",
                                    "close_request", "destroyed", "closed"}));
}

TEST_F(ModalWindowTest, TheCloseBoxClosesTheWindow) {
  run([&](int32_t window) {
    winshim_close(window);
    journal.note(winshim_find_control(window, "ok") == 0 ? "gone" : "still there");
  });
  EXPECT_EQ(journal.lines(),
            (Lines{"created", "shown", "resized", "modal", "close_request", "destroyed", "gone"}));
}

TEST_F(ModalWindowTest, AThrowingHandlerIsReportedAndTheWindowGoesOn) {
  handlers.on("ok", ui::Event::clicked,
              [](ui::Form&, const ui::EventArgs&) { throw std::runtime_error("boom"); });
  ::testing::internal::CaptureStderr();
  run([](int32_t window) {
    winshim_click(control(window, "ok"));
    winshim_click(control(window, "ok"));
  });
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("ok clicked: boom"), std::string::npos) << err;
  EXPECT_EQ(journal.lines(), (Lines{"created", "shown", "resized", "modal", "ok clicked",
                                    "ok clicked", "close_request", "destroyed"}));
}

TEST_F(ModalWindowTest, AGuardedHandlersFailureIsReportedAndTheEventAndTheWindowGoOn) {
  int clicks = 0;
  handlers.on("ok", ui::Event::clicked, ui::guarded([&](ui::Form&, const ui::EventArgs&) {
                if (++clicks == 1) throw std::runtime_error("连接已断开");
                throw 42;  // Not a std::exception.
              }));
  handlers.on("ok", ui::Event::clicked,
              [&](ui::Form&, const ui::EventArgs&) { journal.note("next handler"); });
  ::testing::internal::CaptureStderr();
  run([](int32_t window) {
    winshim_click(control(window, "ok"));
    winshim_click(control(window, "ok"));
  });
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The report is UTF-8; the literals here are GBK, as the module's texts.
  EXPECT_EQ(err, ui_test::utf8("[ui] 窗口_样例: ok clicked: 连接已断开\n"
                               "[ui] 窗口_样例: ok clicked: unknown exception\n"));
  EXPECT_EQ(journal.lines(),
            (Lines{"created", "shown", "resized", "modal", "ok clicked", "next handler",
                   "ok clicked", "next handler", "close_request", "destroyed"}));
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
