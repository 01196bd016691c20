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
  journal.watch(handlers, {"ok"});
  HWND window = nullptr;
  bool hidden_when_created = false, controls_when_created = false, readable_when_destroyed = false;
  handlers.on(ui::Event::created, [&](ui::Form& form, const ui::EventArgs&) {
    window = reinterpret_cast<HWND>(static_cast<intptr_t>(form.handle()));
    hidden_when_created = !IsWindowVisible(window);
    controls_when_created = form.handle("外形框_外形") != 0 && form.is_open();
  });
  handlers.on(ui::Event::destroyed, [&](ui::Form& form, const ui::EventArgs&) {
    readable_when_destroyed = form.text("ok") == "确定" && !form.is_open();
  });
  ModalScript script;
  script.on("样例", [&](HWND w) {
    journal.note("modal");
    EXPECT_TRUE(w == window) << "the script drives the window the logic has";
    EXPECT_TRUE(IsWindowVisible(w) && GetActiveWindow() == w) << "shown and active while it runs";
  });
  ui::run_modal(sample_window(), handlers);

  EXPECT_EQ(journal.lines(),
            (Lines{"created", "shown", "resized", "modal", "close_request", "destroyed"}))
      << "events";
  EXPECT_EQ(script.shown(), (Lines{"样例"})) << "shown windows";
  EXPECT_TRUE(hidden_when_created && controls_when_created)
      << "created: every control, not yet shown";
  EXPECT_TRUE(readable_when_destroyed) << "destroyed: closed, its controls still readable";
  EXPECT_TRUE(!IsWindow(window)) << "the window is gone when run_modal returns";
}

// An outer window whose "open" opens an inner one modally; each has its own handlers.
TEST(ModalWindow, ANestedWindowIsModalToItsOpener) {
  const ui::Window outer_window{"窗口_外",
                                30,
                                30,
                                240,
                                140,
                                "外",
                                {{"open", ui::Kind::button, 8, 8, 80, 20, "打开"},
                                 {"ok", ui::Kind::button, 8, 32, 80, 20, "确定"},
                                 {"name", ui::Kind::edit, 8, 56, 80, 20}}};
  const ui::Window inner_window{
      "窗口_内",
      80,
      80,
      200,
      120,
      "内",
      {{"name", ui::Kind::edit, 8, 8, 80, 20}, {"ok", ui::Kind::button, 8, 32, 80, 20}}};
  ui::Handlers outer, inner;
  EventJournal outer_journal, inner_journal;
  outer_journal.watch(outer, {"open", "ok"});
  inner_journal.watch(inner, {"ok"});
  std::string typed;
  outer.on("open", ui::Event::clicked, [&](ui::Form& form, const ui::EventArgs&) {
    ui::run_modal(inner_window, inner);
    form.set_text("name", typed);  // The opener refreshes itself from what the dialog left.
  });
  inner.on("ok", ui::Event::clicked, [&](ui::Form& form, const ui::EventArgs&) {
    inner_journal.note("inner is " + form.name());
    typed = form.text("name");
    form.close();
  });

  ModalScript script;
  HWND outer_handle = nullptr;
  bool active_again = false;
  script.on("外", [&](HWND w) {
    outer_handle = w;
    person::click(control(w, outer_window, "open"));
    active_again = GetActiveWindow() == w && IsWindowEnabled(w);
    char name[32] = {};
    GetWindowTextA(control(w, outer_window, "name"), name, sizeof name);
    EXPECT_PRED_FORMAT2(gbk::same_text, name, "李四") << "the opener shows what the dialog left";
    person::click(control(w, outer_window, "ok"));  // The opener works again.
    person::click(control(w, outer_window, "open"));
  });
  int inner_runs = 0;
  script.on("内", [&](HWND w) {
    EXPECT_TRUE(GetWindow(w, GW_OWNER) == outer_handle) << "the dialog is owned by its opener";
    EXPECT_TRUE(!IsWindowEnabled(outer_handle))
        << "the opener is disabled while its dialog is open";
    person::click(control(outer_handle, outer_window, "ok"));  // Out of reach: nothing.
    person::close(outer_handle);
    if (++inner_runs == 2) return;  // The second time the person just closes the dialog.
    person::type(control(w, inner_window, "name"), "李四");
    person::click(control(w, inner_window, "ok"));
  });
  ui::run_modal(outer_window, outer);

  EXPECT_EQ(script.shown(), (Lines{"外", "内", "内"})) << "windows shown";
  EXPECT_TRUE(active_again) << "the opener is enabled and active again after its dialog";
  // Each click takes the focus, so the button clicked before loses it; the opener's focus waits
  // for it while the dialog is open.
  EXPECT_EQ(outer_journal.lines(),
            (Lines{"created", "shown", "resized", "open clicked", "open focus_lost", "ok clicked",
                   "ok focus_lost", "open clicked", "close_request", "destroyed"}))
      << "opener";
  EXPECT_EQ(inner_journal.lines(),
            (Lines{"created", "shown", "resized", "ok clicked", "inner is 窗口_内", "close_request",
                   "destroyed", "created", "shown", "resized", "close_request", "destroyed"}))
      << "dialog";
}

}  // namespace

}  // namespace uitest
