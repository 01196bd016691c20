// The toolkit's shared conformance cases on the Win32 backend, on real windows.
#include <gtest/gtest.h>

#include "conformance.h"
#include "debug_output.h"
#include "gbk_text.h"
#include "modal_script.h"
#include "person.h"
#include "sample_window.h"
#include "stderr_capture.h"

namespace uitest {
namespace {

class Win32Person : public toolkit_test::Person {
 public:
  explicit Win32Person(HWND window) : window_(window) {}
  void click(const char* button) override { person::click(control(window_, button)); }
  void close() override { person::close(window_); }

 private:
  HWND window_;
};

void run(const ui::Handlers& handlers, const toolkit_test::Step& step) {
  ModalScript script;
  script.on("样例", [&](HWND window) {
    Win32Person person(window);
    step(person);
  });
  ui::run_modal(sample_window(), handlers);
}

// Reports go to stderr in UTF-8, for a console host ...
const toolkit_test::ReportChannel kStderr{[](const std::function<void()>& body) {
                                            wt::StderrCapture capture;
                                            body();
                                            return capture.text();
                                          },
                                          [](const std::string& text) { return gbk::utf8(text); }};

// ... and to OutputDebugString in GBK, for a debugger.
const toolkit_test::ReportChannel kDebugOutput{[](const std::function<void()>& body) {
                                                 wt::StderrCapture quiet;
                                                 DebugOutput debug;
                                                 body();
                                                 return debug.text();
                                               },
                                               [](const std::string& text) { return text; }};

TEST(Toolkit, ClicksReachOnlyButtonsAPersonCanReach) {
  toolkit_test::clicks_reach_only_reachable_buttons(run);
}

TEST(Toolkit, ClosingFromAnywhere) { toolkit_test::closing_from_anywhere(run); }

TEST(Toolkit, FailuresAreReportedOnStderrAndTheWindowGoesOn) {
  toolkit_test::failures_are_reported_and_the_window_goes_on(run, kStderr);
}

TEST(Toolkit, FailuresAreReportedToTheDebugOutputAndTheWindowGoesOn) {
  toolkit_test::failures_are_reported_and_the_window_goes_on(run, kDebugOutput);
}

}  // namespace
}  // namespace uitest
