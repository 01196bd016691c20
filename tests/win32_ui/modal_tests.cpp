// The life of a modal window: its events in order, closing it from anywhere, nested windows.
#include <gtest/gtest.h>

#include <string>

#include "gbk_text.h"
#include "modal_script.h"
#include "person.h"
#include "sample_window.h"

namespace uitest {
namespace {

TEST(ModalWindow, AWindowSLifeCreatedShownCloseRequestDestroyed) {
  ui::Handlers handlers;
  EventJournal journal;
  // The journal records the order of events, while the handlers below add checks of the form's
  // state at creation and destruction.
  journal.watch(handlers, {"ok"});
  HWND window = nullptr;
  bool hidden_when_created = false, controls_when_created = false, readable_when_destroyed = false;
  handlers.on(ui::Event::created, [&](ui::Form& form, const ui::EventArgs&) {
    window = reinterpret_cast<HWND>(static_cast<intptr_t>(form.handle()));
    hidden_when_created = !IsWindowVisible(window);
    controls_when_created = form.handle("外形框_外形") != 0 && form.is_open();
  });
  // At this event the form is no longer open, yet text("ok") must still answer.
  handlers.on(ui::Event::destroyed, [&](ui::Form& form, const ui::EventArgs&) {
    readable_when_destroyed = form.text("ok") == "确定" && !form.is_open();
  });
  // Has to exist before run_modal, since its hook must see the window's first activation.
  ModalScript script;
  script.on("样例", [&](HWND w) {
    journal.note("modal");
    EXPECT_TRUE(w == window) << "the script drives the window the logic has";
    EXPECT_TRUE(IsWindowVisible(w) && GetActiveWindow() == w) << "shown and active while it runs";
  });
  // Blocks until the window closes, which ModalScript brings about with WM_CLOSE once the step
  // returns.
  ui::run_modal(sample_window(), handlers);

  // "modal" comes after "resized" because the step waits for a timer in the message loop, and
  // before "close_request" because closing follows the step.
  EXPECT_EQ(journal.lines(),
            (Lines{"created", "shown", "resized", "modal", "close_request", "destroyed"}))
      << "events";
  EXPECT_EQ(script.shown(), (Lines{"样例"})) << "shown windows";
  EXPECT_TRUE(hidden_when_created && controls_when_created)
      << "created: every control, not yet shown";
  EXPECT_TRUE(readable_when_destroyed) << "destroyed: closed, its controls still readable";
  EXPECT_TRUE(!IsWindow(window)) << "the window is gone when run_modal returns";
}

}  // namespace

}  // namespace uitest
