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

// The script is declared first, so it is registered as modal handler before the handlers and the
// journal exist and is removed only after they are gone. Each test gets a fresh set, so no events
// carry over.
class ModalWindowTest : public ::testing::Test {
 protected:
  ModalWindowTest() { journal.watch(handlers, {"ok"}); }

  // Runs the sample window with `step` as the person's part.
  void run(ModalScript::Step step) {
    // The step is copied into the lambda, because the script keeps it beyond this call's
    // parameter. The "modal" line is noted before the step, which places the person's part among
    // the events.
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

// Flags are gathered inside the handlers and checked after the window has closed. During "created"
// the controls exist but the window is not yet visible; during "destroyed" texts can still be read
// although the form no longer counts as open.
TEST_F(ModalWindowTest, EventsFollowTheWindowsLife) {
  int32_t window = 0;
  bool visible_when_created = true;
  bool controls_when_created = false;
  // Added on top of the journal's watching, which must go on: the lines below still contain
  // "created" and "destroyed".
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
  // Takes away the handler the fixture's script has registered, so no step runs and no "modal"
  // line appears; the other events stay the same.
  winshim_set_modal_handler(nullptr, nullptr);
  ui::run_modal(ui_test::sample_window(), handlers);
  EXPECT_EQ(journal.lines(), (Lines{"created", "shown", "resized", "close_request", "destroyed"}));
}

// The closing events are expected before winshim_close returns, hence "gone" as the last line.
// When the step ends afterwards, they must not come a second time.
TEST_F(ModalWindowTest, TheCloseBoxClosesTheWindow) {
  run([&](int32_t window) {
    winshim_close(window);
    journal.note(winshim_find_control(window, "ok") == 0 ? "gone" : "still there");
  });
  EXPECT_EQ(journal.lines(),
            (Lines{"created", "shown", "resized", "modal", "close_request", "destroyed", "gone"}));
}

}  // namespace
