// The toolkit's shared conformance cases on the Win32 backend, on real windows.
#include <gtest/gtest.h>

#include "conformance.h"
#include "debug_output.h"
#include "gbk_text.h"
#include "modal_script.h"
#include "native_items.h"
#include "person.h"
#include "sample_window.h"
#include "stderr_capture.h"
#include "window_person.h"

namespace uitest {
namespace {

// Plays one step of a shared case as the person at the sample window. The script is registered
// before run_modal, which blocks until the window closes, so the step and the locals can be
// captured by reference.
void run(const ui::Handlers& handlers, const toolkit_test::Step& step) {
  ModalScript script;
  // The key must equal the sample window's caption: a window with no step under its caption is
  // simply closed, and the case's step would not run.
  script.on("样例", [&](HWND window) {
    WindowPerson person(window, &sample_window());
    step(person);
  });
  ui::run_modal(sample_window(), handlers);
}

// The script knows the windows by caption.
toolkit_test::Lines run_windows(const ui::Window& window, const ui::Handlers& handlers,
                                const std::vector<toolkit_test::WindowStep>& steps) {
  ModalScript script;
  for (const toolkit_test::WindowStep& s : steps) {
    // Captions must differ between the steps, because a second step under the same caption
    // replaces the first.
    script.on(s.window->caption, [&s](HWND w) {
      WindowPerson person(w, s.window);
      s.step(person);
    });
  }
  ui::run_modal(window, handlers);
  toolkit_test::Lines shown;
  // Turns the captions back into declared names, in the order the windows came up; a window opened
  // twice is listed twice, and one without a step is left out.
  for (const std::string& caption : script.shown()) {
    for (const toolkit_test::WindowStep& s : steps) {
      if (caption == s.window->caption) shown.emplace_back(s.window->name);
    }
  }
  return shown;
}

// Real windows: the dialog is owned by its opener, which is active again after it.
const toolkit_test::DialogChecks kOwnership{
    [](toolkit_test::Person& dialog, toolkit_test::Person& opener) {
      // The casts hold because run_windows hands out WindowPerson objects only.
      EXPECT_TRUE(GetWindow(static_cast<WindowPerson&>(dialog).window(), GW_OWNER) ==
                  static_cast<WindowPerson&>(opener).window())
          << "the dialog is owned by its opener";
    },
    [](toolkit_test::Person& opener) {
      // GetActiveWindow answers for the calling thread, which is the one the windows and their
      // steps run on.
      EXPECT_TRUE(GetActiveWindow() == static_cast<WindowPerson&>(opener).window())
          << "the opener is active again after its dialog";
    }};

// Reports go to stderr in UTF-8, for a console host ...
const toolkit_test::ReportChannel kStderr{[](const std::function<void()>& body) {
                                            // The capture has to live around the body; its text is
                                            // taken before it ends.
                                            wt::StderrCapture capture;
                                            body();
                                            return capture.text();
                                          },
                                          [](const std::string& text) { return gbk::utf8(text); }};

// ... and to OutputDebugString in GBK, for a debugger.
const toolkit_test::ReportChannel kDebugOutput{[](const std::function<void()>& body) {
                                                 // Keeps the stderr copy of the same reports out of
                                                 // the test program's own output.
                                                 wt::StderrCapture quiet;
                                                 DebugOutput debug;
                                                 body();
                                                 // text() refers to a string inside debug; the lambda
                                                 // returns by value, so it is copied out before debug
                                                 // is destroyed.
                                                 return debug.text();
                                               },
                                               [](const std::string& text) { return text; }};

// The tests from here on only hand this backend's runners to the shared cases, which hold the
// expectations.
TEST(Toolkit, ClicksReachOnlyButtonsAPersonCanReach) {
  toolkit_test::clicks_reach_only_reachable_buttons(run);
}

TEST(Toolkit, ClosingFromAnywhere) { toolkit_test::closing_from_anywhere(run); }

TEST(Toolkit, KeysWorkAsInADialog) { toolkit_test::keys_work_as_in_a_dialog(run); }

TEST(Toolkit, ANestedWindowIsModalToItsOpener) {
  toolkit_test::a_nested_window_is_modal_to_its_opener(run_windows, kOwnership);
}

TEST(Toolkit, FailuresAreReportedOnStderrAndTheWindowGoesOn) {
  toolkit_test::failures_are_reported_and_the_window_goes_on(run, kStderr);
}

// The same case as above; only the channel the reports are read from differs.
TEST(Toolkit, FailuresAreReportedToTheDebugOutputAndTheWindowGoesOn) {
  toolkit_test::failures_are_reported_and_the_window_goes_on(run, kDebugOutput);
}

}  // namespace
}  // namespace uitest
