// The toolkit's shared conformance cases on the headless backend, driven through winshim.
#include "conformance.h"

#include <gtest/gtest.h>
#include <winshim.h>

#include "modal_script.h"
#include "sample_window.h"

namespace {

class HeadlessPerson : public toolkit_test::Person {
 public:
  explicit HeadlessPerson(int32_t window) : window_(window) {}
  // A button of a window that has gone is no longer there to click.
  void click(const char* button) override { winshim_click(winshim_find_control(window_, button)); }
  void close() override { winshim_close(window_); }

 private:
  int32_t window_;
};

void run(const ui::Handlers& handlers, const toolkit_test::Step& step) {
  ui_test::ModalScript script;
  script.on("窗口_样例", [&](int32_t window) {
    HeadlessPerson person(window);
    step(person);
  });
  ui::run_modal(ui_test::sample_window(), handlers);
}

// Reports go to stderr in UTF-8.
const toolkit_test::ReportChannel kStderr{
    [](const std::function<void()>& body) {
      ::testing::internal::CaptureStderr();
      body();
      return ::testing::internal::GetCapturedStderr();
    },
    [](const std::string& gbk) { return ui_test::utf8(gbk); }};

TEST(Toolkit, ClicksReachOnlyButtonsAPersonCanReach) {
  toolkit_test::clicks_reach_only_reachable_buttons(run);
}

TEST(Toolkit, ClosingFromAnywhere) { toolkit_test::closing_from_anywhere(run); }

TEST(Toolkit, FailuresAreReportedAndTheWindowGoesOn) {
  toolkit_test::failures_are_reported_and_the_window_goes_on(run, kStderr);
}

}  // namespace
