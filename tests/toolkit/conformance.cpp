#include "conformance.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/guarded.h"

namespace toolkit_test {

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
    journal.watch(handlers, {"ok", "hidden", "超级按钮_首页", "label"});
    handlers.on(ui::Event::created, [&](ui::Form& form, const ui::EventArgs&) { c.setup(form); });
    run(handlers, [&](Person& p) { p.click(c.button); });
    EXPECT_EQ(journal.control_lines(),
              c.clicked ? Lines{std::string(c.button) + " clicked"} : Lines{})
        << c.what;
  }
}

void closing_from_anywhere(const Run& run) {
  struct Case {
    const char* what;
    std::function<void(ui::Handlers&, EventJournal&)> logic;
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
         h.on(ui::Event::shown, [](ui::Form& f, const ui::EventArgs&) { f.close(); });
       },
       {},
       {"created", "shown", "close_request", "destroyed"}},
      {"from a click: at once, and only once",
       [](ui::Handlers& h, EventJournal& j) {
         h.on("ok", ui::Event::clicked, [&j](ui::Form& f, const ui::EventArgs&) {
           f.close();
           j.note(f.is_open() ? "still open" : "closed");
           f.close();  // Already closed: nothing more happens.
         });
         // Already closing.
         h.on(ui::Event::close_request, [](ui::Form& f, const ui::EventArgs&) { f.close(); });
       },
       [](Person& p) {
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
      if (c.step) c.step(p);
    });
    EXPECT_EQ(journal.lines(), c.expected) << c.what;
  }
}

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
    EXPECT_NE(seen.find(reports.encoded("[ui] 窗口_样例: ok clicked: boom\n")), std::string::npos)
        << seen;
    EXPECT_EQ(journal.lines(), (Lines{"created", "shown", "resized", "ok clicked", "ok clicked",
                                      "close_request", "destroyed"}));
  }
  {
    SCOPED_TRACE("a guarded handler");
    ui::Handlers handlers;
    EventJournal journal;
    journal.watch(handlers, {"ok"});
    int clicks = 0;
    handlers.on("ok", ui::Event::clicked, ui::guarded([&](ui::Form&, const ui::EventArgs&) {
                  if (++clicks == 1) throw std::runtime_error("连接已断开");
                  throw 42;  // Not a std::exception.
                }));
    handlers.on("ok", ui::Event::clicked,
                [&](ui::Form&, const ui::EventArgs&) { journal.note("next handler"); });
    const std::string seen = reports.capture([&] { run(handlers, click_twice); });
    EXPECT_EQ(seen, reports.encoded("[ui] 窗口_样例: ok clicked: 连接已断开\n"
                                    "[ui] 窗口_样例: ok clicked: unknown exception\n"));
    EXPECT_EQ(journal.lines(), (Lines{"created", "shown", "resized", "ok clicked", "next handler",
                                      "ok clicked", "next handler", "close_request", "destroyed"}));
  }
}

}  // namespace toolkit_test
