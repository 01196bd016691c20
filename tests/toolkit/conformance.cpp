/*
 * Checks how windows behave towards their logic and their user, with the way to run a window
 * passed in, so the same expectations can be put to different runners. Typically a check fills a
 * set of handlers, has an EventJournal watch them, lets a Person act while the window is open, and
 * compares the journal once the run has returned. The journal is attached before a case's own
 * handlers, so the line for an event stands ahead of what those handlers note or cause.
 */
#include "conformance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/ui/guarded.h"

namespace toolkit_test {

// A click must count only when the button and the box it sits in are both visible and enabled. The
// shape box cases change the box alone and leave the button's own state as it was.
void clicks_reach_only_reachable_buttons(const Run& run) {
  struct Case {
    const char* what;
    std::function<void(ui::Form&)> setup;
    const char* button;
    bool clicked;
  };
  const Case cases[] = {
      {"plain", [](ui::Form&) {}, "ok", true},
      {"disabled", [](ui::Form& f) { f.set_enabled("ok", false); }, "ok", false},
      {"hidden at design", [](ui::Form&) {}, "hidden", false},
      {"shown again", [](ui::Form& f) { f.set_visible("hidden", true); }, "hidden", true},
      {"in its shape box", [](ui::Form&) {}, "超级按钮_首页", true},
      {"shape box hidden", [](ui::Form& f) { f.set_visible("外形框_外形", false); },
       "超级按钮_首页", false},
      {"shape box disabled", [](ui::Form& f) { f.set_enabled("外形框_外形", false); },
       "超级按钮_首页", false},
      {"a label", [](ui::Form&) {}, "label", false},
  };
  for (const Case& c : cases) {
    ui::Handlers handlers;
    EventJournal journal;
    // Controls a case does not click are watched too, so a click that landed on the wrong one
    // would show up as an extra or different line.
    journal.watch(handlers, {"ok", "hidden", "超级按钮_首页", "label"});
    // The setup runs at creation, so the state is in place before the person can click.
    handlers.on(ui::Event::created, [&](ui::Form& form, const ui::EventArgs&) { c.setup(form); });
    run(handlers, [&](Person& p) { p.click(c.button); });
    EXPECT_EQ(journal.control_lines(),
              c.clicked ? Lines{std::string(c.button) + " clicked"} : Lines{})
        << c.what;
  }
}

// Closes the window from different points of its life and checks which events still come: whatever
// the point, one close_request and one destroyed, and none of the opening events that were still
// ahead.
void closing_from_anywhere(const Run& run) {
  struct Case {
    const char* what;
    std::function<void(ui::Handlers&, EventJournal&)> logic;
    // Left empty by the cases that close before a person can act.
    Step step;
    Lines expected;
  };
  const Case cases[] = {
      {"from its creation: never shown",
       [](ui::Handlers& h, EventJournal&) {
         h.on(ui::Event::created, [](ui::Form& f, const ui::EventArgs&) { f.close(); });
       },
       {},
       {"created", "close_request", "destroyed"}},
      {"from being shown: never told its first size",
       [](ui::Handlers& h, EventJournal&) {
         // The resized event would follow shown, so closing here must keep it from coming.
         h.on(ui::Event::shown, [](ui::Form& f, const ui::EventArgs&) { f.close(); });
       },
       {},
       {"created", "shown", "close_request", "destroyed"}},
      {"from a click: at once, and only once",
       [](ui::Handlers& h, EventJournal& j) {
         // close() has to do its whole work before it returns: "closed" is noted after
         // close_request and destroyed. The form object must therefore still answer is_open()
         // inside this handler although its window is gone.
         h.on("ok", ui::Event::clicked, [&j](ui::Form& f, const ui::EventArgs&) {
           f.close();
           j.note(f.is_open() ? "still open" : "closed");
           f.close();  // Already closed: nothing more happens.
         });
         // Already closing.
         h.on(ui::Event::close_request, [](ui::Form& f, const ui::EventArgs&) { f.close(); });
       },
       [](Person& p) {
         // The first click closes the window; the second click and the close box must then add no
         // line to the journal.
         p.click("ok");
         p.click("ok");  // The window is gone.
         p.close();
       },
       {"created", "shown", "resized", "person", "ok clicked", "close_request", "destroyed",
        "closed"}},
      {"the close box",
       [](ui::Handlers&, EventJournal&) {},
       [](Person& p) { p.close(); },
       {"created", "shown", "resized", "person", "close_request", "destroyed"}},
  };
  for (const Case& c : cases) {
    ui::Handlers handlers;
    EventJournal journal;
    journal.watch(handlers, {"ok"});
    c.logic(handlers, journal);
    run(handlers, [&](Person& p) {
      journal.note("person");  // A window closed while it comes up never gets this far.
      // Calling an empty std::function would throw, hence the test.
      if (c.step) c.step(p);
    });
    EXPECT_EQ(journal.lines(), c.expected) << c.what;
  }
}

// An exception from a handler must end up as one line on the report channel, naming the window,
// the control and the event, and must not end the window. Clicking twice proves the second part:
// the second click has to arrive after the first has failed.
void failures_are_reported_and_the_window_goes_on(const Run& run, const ReportChannel& reports) {
  const Step click_twice = [](Person& p) {
    p.click("ok");
    p.click("ok");
  };
  {
    SCOPED_TRACE("a handler that lets its exception out");
    ui::Handlers handlers;
    EventJournal journal;
    journal.watch(handlers, {"ok"});
    handlers.on("ok", ui::Event::clicked,
                [](ui::Form&, const ui::EventArgs&) { throw std::runtime_error("boom"); });
    const std::string seen = reports.capture([&] { run(handlers, click_twice); });
    // Searches for the line, so other output around it does not matter here. The guarded handler
    // further down must give exactly its two lines and nothing else.
    EXPECT_NE(seen.find(reports.encoded("[ui] 窗口_样例: ok clicked: boom\n")), std::string::npos)
        << seen;
    // The journal's handler comes before the throwing one, so both clicks are noted although both
    // fail.
    EXPECT_EQ(journal.lines(), (Lines{"created", "shown", "resized", "ok clicked", "ok clicked",
                                      "close_request", "destroyed"}));
  }
  {
    SCOPED_TRACE("a guarded handler");
    ui::Handlers handlers;
    EventJournal journal;
    journal.watch(handlers, {"ok"});
    // The count picks the kind of failure: click 1 throws a std::exception, whose text is
    // reported, and click 2 an int, which has no text and is reported as "unknown exception".
    int clicks = 0;
    handlers.on("ok", ui::Event::clicked, ui::guarded([&](ui::Form&, const ui::EventArgs&) {
                  if (++clicks == 1) throw std::runtime_error("连接已断开");
                  throw 42;  // Not a std::exception.
                }));
    // Registered after the guarded handler on the same event. It must run on both clicks, which
    // shows that the guard stops the exception before it can cut off the handlers behind it.
    handlers.on("ok", ui::Event::clicked,
                [&](ui::Form&, const ui::EventArgs&) { journal.note("next handler"); });
    const std::string seen = reports.capture([&] { run(handlers, click_twice); });
    EXPECT_EQ(seen, reports.encoded("[ui] 窗口_样例: ok clicked: 连接已断开\n"
                                    "[ui] 窗口_样例: ok clicked: unknown exception\n"));
    EXPECT_EQ(journal.lines(), (Lines{"created", "shown", "resized", "ok clicked", "next handler",
                                      "ok clicked", "next handler", "close_request", "destroyed"}));
  }
  {
    SCOPED_TRACE("code with no event to name (an export, a control's procedure)");
    // Starts as true, so the false expected below can only come from run_reported.
    bool finished = true;
    const std::string seen = reports.capture([&] {
      finished =
          ui::run_reported("外部接口_取配置", [] { throw std::runtime_error("连接已断开"); });
      // Runs within the same capture: a success returns true and must add nothing to the single
      // line expected below.
      EXPECT_TRUE(ui::run_reported("外部接口_取配置", [] {}));
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(seen, reports.encoded("[ui] 外部接口_取配置: 连接已断开\n"));
  }
}

namespace {

// Tab (or Shift+Tab) from the focus until it comes back: each holder once.
Lines round(Person& p, const std::string& key) {
  const std::string start = p.focus();
  Lines seen{start};
  // The limit ends a walk whose focus circles among other controls and never meets the start
  // again. The marker added then makes such a round visible in the failure message.
  for (int i = 0; i < 40; ++i) {
    p.key(key);
    if (p.focus() == start) return seen;
    seen.push_back(p.focus());
  }
  seen.emplace_back("(no way back)");
  return seen;
}

}  // namespace

// Presses keys from a known focus and checks both what they set off and where the focus ends up. A
// second part walks the whole Tab order in both directions.
void keys_work_as_in_a_dialog(const Run& run) {
  struct Case {
    const char* what;
    const char* focus;  // given by the logic at creation; nullptr: none
    std::function<void(ui::Form&)> setup;
    std::vector<std::string> keys;
    Lines expected;  // the controls' events, and "focus NAME" after the keys
  };
  const auto none = [](ui::Form&) {};
  // The toolbar cases count buttons from 0: two Rights lead from 0 to 2, which Enter presses, and
  // Left then leads back to 1, which Space presses. In the wrapping case Left from 0 arrives at 2.
  const Case cases[] = {
      {"Esc is the close box", "编辑框_名称", none, {"Esc"}, {"close_request", "destroyed"}},
      {"Enter in a field presses the confirming button",
       "编辑框_名称",
       none,
       {"Enter"},
       {"ok clicked", "focus 编辑框_名称"}},
      {"Enter on a tree presses it too", "tree", none, {"Enter"}, {"ok clicked", "focus tree"}},
      {"Enter with the confirming button disabled: nothing",
       "编辑框_名称",
       [](ui::Form& f) { f.set_enabled("ok", false); },
       {"Enter"},
       {"focus 编辑框_名称"}},
      {"Enter in a combo box is the box's own: nothing confirmed",
       "jump",
       none,
       {"Enter"},
       {"focus jump"}},
      {"Enter on a focused button presses that one",
       "超级按钮_首页",
       none,
       {"Enter"},
       {"超级按钮_首页 clicked", "focus 超级按钮_首页"}},
      {"Space on a focused button presses it", "ok", none, {"Space"}, {"ok clicked", "focus ok"}},
      {"Space in a field: no button", "编辑框_名称", none, {"Space"}, {"focus 编辑框_名称"}},
      {"Tab skips the read-only field", "编辑框_名称", none, {"Tab"}, {"focus ok"}},
      {"Shift+Tab goes back", "ok", none, {"Shift+Tab"}, {"focus 编辑框_名称"}},
      {"Tab skips a disabled button",
       "编辑框_名称",
       [](ui::Form& f) { f.set_enabled("ok", false); },
       {"Tab"},
       {"focus tree"}},
      {"Tab skips a hidden one ...", "ok", none, {"Tab"}, {"focus tree"}},
      {"... and reaches it once shown",
       "ok",
       [](ui::Form& f) { f.set_visible("hidden", true); },
       {"Tab"},
       {"focus hidden"}},
      {"the arrows move between the toolbar's buttons",
       "tools",
       none,
       {"Right", "Right", "Enter", "Left", "Space"},
       {"tools toolbar_clicked 2", "tools toolbar_clicked 1", "focus tools"}},
      {"and wrap round",
       "tools",
       none,
       {"Left", "Enter"},
       {"tools toolbar_clicked 2", "focus tools"}},
  };
  for (const Case& c : cases) {
    ui::Handlers handlers;
    EventJournal journal;
    journal.watch(handlers, {"ok", "hidden", "超级按钮_首页", "tree", "tools"});
    handlers.on(ui::Event::created, [&](ui::Form& form, const ui::EventArgs&) {
      // The setup comes before the focus is given, so the focus is placed among the controls as
      // the case wants them.
      c.setup(form);
      if (c.focus != nullptr) form.focus(c.focus);
    });
    run(handlers, [&](Person& p) {
      // Drops the lines of the window's opening, so the expected lines begin with the effect of
      // the first key.
      journal.clear();
      for (const std::string& k : c.keys) p.key(k);
      // After Esc the window no longer takes input and has no focus to ask for, so that case ends
      // with "destroyed" instead.
      if (p.takes_input()) journal.note("focus " + p.focus());
    });
    Lines seen;
    for (const std::string& line : journal.lines()) {
      // Moving the focus also brings focus_lost lines; they are left out because the final "focus
      // NAME" line already tells where it went.
      if (line.find("focus_lost") == std::string::npos) seen.push_back(line);
      if (line.starts_with("focus ")) break;  // the window's closing comes after the step
    }
    EXPECT_EQ(seen, c.expected) << c.what;
  }

  // The first focus, and the rounds of Tab and Shift+Tab.
  struct Round {
    const char* what;
    std::function<void(ui::Form&)> setup;
    // Names that must occur exactly once in the round, and names that must not occur. The empty
    // name among the latter stands for no focus at all, so Tab may not pass through a state where
    // nothing holds it.
    Lines has, lacks;
  };
  const Round rounds[] = {
      {"every usable control once",
       none,
       {"编辑框_名称", "ok", "tree", "list", "single", "jump", "tools", "超级按钮_首页"},
       {"label", "info", "hidden", "picture", "外形框_外形", ""}},
      {"not those of a hidden box",
       [](ui::Form& f) { f.set_visible("外形框_外形", false); },
       {"编辑框_名称", "ok"},
       {"超级按钮_首页"}},
  };
  for (const Round& r : rounds) {
    ui::Handlers handlers;
    handlers.on(ui::Event::created, [&](ui::Form& form, const ui::EventArgs&) { r.setup(form); });
    run(handlers, [&](Person& p) {
      EXPECT_NE(p.focus(), "") << "the first focus is on a control of the window";
      const Lines forwards = round(p, "Tab");
      Lines backwards = round(p, "Shift+Tab");
      // Both rounds begin with the same control, so only the rest is turned about: forwards a, b,
      // c is backwards a, c, b, and reversing from the second entry gives a, b, c again.
      std::reverse(backwards.begin() + 1, backwards.end());
      EXPECT_EQ(backwards, forwards) << r.what << ": Shift+Tab goes the same round back";
      for (const std::string& name : r.has) {
        EXPECT_EQ(std::count(forwards.begin(), forwards.end(), name), 1) << r.what << ": " << name;
      }
      for (const std::string& name : r.lacks) {
        EXPECT_EQ(std::count(forwards.begin(), forwards.end(), name), 0) << r.what << ": " << name;
      }
    });
  }
}

// Opens a dialog from a button of another window, twice: first it is filled in and confirmed, then
// it is closed untouched. The opener must ignore input meanwhile, work again afterwards and show
// what the dialog left.
void a_nested_window_is_modal_to_its_opener(const RunWindows& run, const DialogChecks& checks) {
  // Both windows have controls called "ok" and "name", so a lookup that reached into the wrong
  // window would be noticed.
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
    // Returns only once the dialog is closed, so the next line sees the text its ok button stored.
    ui::run_modal(inner_window, inner);
    form.set_text("name", typed);  // The opener refreshes itself from what the dialog left.
  });
  inner.on("ok", ui::Event::clicked, [&](ui::Form& form, const ui::EventArgs&) {
    inner_journal.note("inner is " + form.name());
    // Copied out before the close, to a variable that outlives the dialog. The second dialog
    // closes without ok, so the first value stays.
    typed = form.text("name");
    form.close();
  });

  // Set by the opener's step and used by the dialog's. That is sound because the dialog runs
  // inside the opener's click on "open", while the opener's step has not yet returned.
  Person* opener = nullptr;
  bool opener_back = false;
  std::string opener_shows;
  int inner_runs = 0;
  const Lines shown = run(outer_window, outer,
                          {{&outer_window,
                            [&](Person& p) {
                              opener = &p;
                              p.click("open");
                              // This line is reached only after the first dialog has closed, since
                              // the click above lasts as long as the dialog.
                              opener_back = p.takes_input();
                              opener_shows = p.text("name");
                              if (checks.after) checks.after(p);
                              p.click("ok");  // The opener works again.
                              p.click("open");
                            }},
                           {&inner_window, [&](Person& p) {
                              EXPECT_FALSE(opener->takes_input())
                                  << "the opener is disabled while its dialog is open";
                              if (checks.while_open) checks.while_open(p, *opener);
                              // Neither the click nor the close may leave a trace: the opener's
                              // expected journal has no line for them between "open clicked" and
                              // the events after the dialog.
                              opener->click("ok");  // Out of reach: nothing.
                              opener->close();
                              // Counted after the checks above, so the opener is tested as
                              // disabled during both dialogs.
                              if (++inner_runs == 2) return;  // The second time: just closed.
                              p.type("name", "李四");
                              p.click("ok");
                            }}});

  EXPECT_EQ(shown, (Lines{"窗口_外", "窗口_内", "窗口_内"}));
  EXPECT_TRUE(opener_back) << "the opener takes input again after its dialog";
  EXPECT_EQ(opener_shows, "李四") << "the opener shows what the dialog left";
  // Each click takes the focus, so the button clicked before loses it; the opener's focus waits
  // for it while the dialog is open.
  EXPECT_EQ(outer_journal.lines(),
            (Lines{"created", "shown", "resized", "open clicked", "open focus_lost", "ok clicked",
                   "ok focus_lost", "open clicked", "close_request", "destroyed"}));
  // Both dialogs use the same handlers and journal, so the lines of two complete lives follow each
  // other; the second has no click and no note, only the opening and closing events.
  EXPECT_EQ(inner_journal.lines(),
            (Lines{"created", "shown", "resized", "ok clicked", "inner is 窗口_内", "close_request",
                   "destroyed", "created", "shown", "resized", "close_request", "destroyed"}));
}

}  // namespace toolkit_test
