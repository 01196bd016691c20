/*
 * Turns GBK test texts into readable failure messages. same_text compares raw bytes and converts
 * only on a mismatch, through shown, which quotes and escapes what utf8 returns.
 */
#include "gbk_text.h"

#include <windows.h>

namespace gbk {

std::string utf8(const std::string& gbk) {
  // MultiByteToWideChar treats a zero length as an error, so empty text returns early.
  if (gbk.empty()) return {};
  constexpr UINT kGbk = 936;
  const int size = static_cast<int>(gbk.size());
  const int n = MultiByteToWideChar(kGbk, 0, gbk.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(kGbk, 0, gbk.data(), size, wide.data(), n);
  const int m = WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(m), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, out.data(), m, nullptr, nullptr);
  return out;
}

std::string shown(const std::string& gbk) {
  std::string out;
  // Bytes of multi-byte UTF-8 characters are 0x80 or above, so none matches these escapes.
  for (char c : utf8(gbk)) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += c;
    }
  }
  return "\"" + out + "\"";
}

::testing::AssertionResult same_text(const char* actual_code, const char* expected_code,
                                     const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  // Counted in GBK bytes: "张三" and "张x" part at byte 2.
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  return ::testing::AssertionFailure()
         << actual_code << " is " << shown(actual) << "\n"
         << expected_code << " is " << shown(expected) << "\nfirst difference at byte " << at;
}

}  // namespace gbk
