// The Win32 toolkit backend under test: real windows, driven with Win32 messages.
//   win32_ui_test.exe            runs the tests; the exit code is the number of failures (max 1)
//   win32_ui_test.exe --show N   shows the themed sample window for N seconds
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "check.h"
#include "tests.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--show") == 0)
    return uitest::show_sample(std::atoi(argv[2]));
  uitest::modal_tests();
  uitest::control_tests();
  uitest::form_tests();
  std::printf("%d failure(s)\n", uitest::failures());
  return uitest::failures() == 0 ? 0 : 1;
}
