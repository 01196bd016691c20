// GBK texts in the failure messages of the Windows test programs, which print UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace gbk {

std::string utf8(const std::string& gbk);

// The text as UTF-8 in double quotes, line breaks and tabs escaped.
std::string shown(const std::string& gbk);

// EXPECT_PRED_FORMAT2(gbk::same_text, actual, expected): both texts shown, and where they part.
::testing::AssertionResult same_text(const char* actual_code, const char* expected_code,
                                     const std::string& actual, const std::string& expected);

}  // namespace gbk
