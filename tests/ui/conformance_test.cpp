// The toolkit's shared conformance cases on the headless backend, driven through winshim.
#include "conformance.h"

#include <gtest/gtest.h>
#include <winshim.h>

#include "headless_person.h"
#include "modal_script.h"
#include "sample_window.h"

namespace {

// Matches toolkit_test::Run. The step has to be registered before run_modal, which returns only
// once the window is gone; by then the references captured here are no longer needed.
void run(const ui::Handlers& handlers, const toolkit_test::Step& step) {
  ui_test::ModalScript script;
  script.on("窗口_样例", [&](int32_t window) {
    dytest::HeadlessPerson person(window);
    step(person);
  });
  ui::run_modal(ui_test::sample_window(), handlers);
}

toolkit_test::Lines run_windows(const ui::Window& window, const ui::Handlers& handlers,
                                const std::vector<toolkit_test::WindowStep>& steps) {
  ui_test::ModalScript script;
  for (const toolkit_test::WindowStep& s : steps) {
    // Steps are keyed by the declared window name, so a window opened by a handler gets its own
    // step too. `s` refers into the caller's `steps`, which outlives the modal run.
    script.on(s.window->name, [&s](int32_t w) {
      dytest::HeadlessPerson person(w);
      s.step(person);
    });
  }
  ui::run_modal(window, handlers);
  // Read after the modal run, so that nested windows are in the list as well.
  return script.shown();
}

// Reports go to stderr in UTF-8.
const toolkit_test::ReportChannel kStderr{
    [](const std::function<void()>& body) {
      ::testing::internal::CaptureStderr();
      // Must not start a stderr capture of its own: googletest allows one at a time.
      body();
      return ::testing::internal::GetCapturedStderr();
    },
    [](const std::string& gbk) { return ui_test::utf8(gbk); }};

TEST(Toolkit, ClicksReachOnlyButtonsAPersonCanReach) {
  toolkit_test::clicks_reach_only_reachable_buttons(run);
}

TEST(Toolkit, ClosingFromAnywhere) { toolkit_test::closing_from_anywhere(run); }

TEST(Toolkit, KeysWorkAsInADialog) { toolkit_test::keys_work_as_in_a_dialog(run); }

TEST(Toolkit, ANestedWindowIsModalToItsOpener) {
  // The empty braces leave both DialogChecks callbacks unset, as this backend adds no checks of
  // its own.
  toolkit_test::a_nested_window_is_modal_to_its_opener(run_windows, {});
}

TEST(Toolkit, FailuresAreReportedAndTheWindowGoesOn) {
  toolkit_test::failures_are_reported_and_the_window_goes_on(run, kStderr);
}

}  // namespace
