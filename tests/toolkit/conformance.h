// What both toolkit backends must do alike, written once and run by each backend's tests (the
// headless one through winshim, the Win32 one on real windows under Wine) with a Person and a
// report channel of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "event_journal.h"
#include "person_interface.h"
#include "platform/ui/toolkit.h"

namespace toolkit_test {

// The open sample window as a person sees it; controls by their declared names.
using scenarios::Person;
using Step = std::function<void(Person&)>;

// The person's part in a window of that declaration, each time one opens.
struct WindowStep {
  const ui::Window* window;
  Step step;
};
// Opens `window` with the handlers; each window that opens (it, or one its handlers open) gets
// its step, and is closed when the step returns. Returns the declared names of the windows
// shown, in order.
using RunWindows = std::function<Lines(const ui::Window& window, const ui::Handlers& handlers,
                                       const std::vector<WindowStep>& steps)>;

// What a backend checks beyond the shared cases while a dialog is open and once it is gone.
struct DialogChecks {
  std::function<void(Person& dialog, Person& opener)> while_open;
  std::function<void(Person& opener)> after;
};

// Opens the backend's sample window "窗口_样例" with the handlers and runs `step` in it once it
// shows; the window is closed when the step returns, and `run` returns once it is gone. The window
// has at least the button "ok", the button "hidden" (hidden at design), the label "label" and
// the button "超级按钮_首页" in the shape box "外形框_外形"; "ok" is its confirming button, and
// it has the field "编辑框_名称" right before "ok" (but for the read-only "info"), the tree "tree",
// the lists "list" and "single", the combo box "jump" and the toolbar "tools" with three buttons.
using Run = std::function<void(const ui::Handlers&, const Step&)>;

// Where a backend's reports can be read: what arrives there while `body` runs, and how a GBK
// text reads there.
struct ReportChannel {
  std::function<std::string(const std::function<void()>& body)> capture;
  std::function<std::string(const std::string& gbk)> encoded;
};

// Runs a backend's sample window for a form test with its own modal script: `created` at the
// window's creation, `step` as the person's part in the window the script knows as `scripted`,
// `clicked` when the person clicks "ok" (with the form as the logic sees it then).
template <class Script>
void run_with_form_hooks(const ui::Window& sample, const std::string& scripted,
                         const std::function<void(ui::Form&)>& created,
                         const typename Script::Step& step,
                         const std::function<void(ui::Form&)>& clicked) {
  ui::Handlers handlers;
  handlers.on(ui::Event::created, [&](ui::Form& form, const ui::EventArgs&) { created(form); });
  handlers.on("ok", ui::Event::clicked, [&](ui::Form& form, const ui::EventArgs&) {
    if (clicked) clicked(form);
  });
  Script script;
  script.on(scripted, step);
  ui::run_modal(sample, handlers);
}

// Clicks reach only buttons a person can reach: not disabled, not hidden, not in a hidden or
// disabled shape box, and no click on a label.
void clicks_reach_only_reachable_buttons(const Run& run);

// Closing from the creation, from being shown, from a click (at once and only once) or by the
// close box: the events up to then, and none after.
void closing_from_anywhere(const Run& run);

// A handler's exception is reported with the window, the control, the event and its text, and
// the window goes on; a guarded handler's failure also lets the event's other handlers run.
void failures_are_reported_and_the_window_goes_on(const Run& run, const ReportChannel& reports);

// The keys of a dialog: Esc as the close box, Enter on a button or for the confirming button,
// Space on a button, Tab and Shift+Tab over the usable tab stops once a round, the arrows on the
// toolbar; the first focus on a control of the window.
void keys_work_as_in_a_dialog(const Run& run);

// A window a handler opens is modal to its opener: the opener takes no input meanwhile, works on
// after it, and shows what the dialog left.
void a_nested_window_is_modal_to_its_opener(const RunWindows& run, const DialogChecks& checks);

}  // namespace toolkit_test
