// The Win32 toolkit backend under test: real windows, driven with Win32 messages.
//   win32_ui_test.exe [GoogleTest flags]   runs the tests; the exit code is 0 when all pass
//   win32_ui_test.exe --show N             shows the themed sample window for N seconds
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "tests.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--show") == 0)
    return uitest::show_sample(std::atoi(argv[2]));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
