/*
 * Records check results in counters shared by the whole program and prints failures as they
 * happen. run_group resets the group's counter, runs the body, whose failing checks go through
 * fail(), and then reads the counter to decide the verdict. The total is never reset, so
 * failures() and print_summary() cover all groups run so far.
 */
#include "check.h"

#include <windows.h>

#include <cstdio>
#include <exception>
#include <vector>

namespace wt {
namespace {

int g_failures = 0;
int g_group_failures = 0;
std::vector<std::string> g_failed_groups;

// Converts from code page 936 to UTF-16 and on to UTF-8. Each step calls the API twice, first with
// no buffer to learn the size; lengths are passed explicitly, so embedded zero bytes are kept and
// no terminator is counted.
std::string utf8(const std::string& gbk) {
  if (gbk.empty()) return {};
  const int n = MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), wide.data(), n);
  const int m = WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(m), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, out.data(), m, nullptr, nullptr);
  return out;
}

void fail(const std::string& message) {
  ++g_failures;
  ++g_group_failures;
  std::printf("  FAIL %s\n", message.c_str());
  // Flushed at once, so the message is not lost if the process dies in a later check.
  std::fflush(stdout);
}

}  // namespace

std::string shown(const std::string& gbk) {
  std::string out;
  // Escaping after the conversion works byte by byte, since every byte of a multi-byte UTF-8
  // character is 0x80 or above and cannot equal a control character.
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

void run_group(const std::string& name, const std::function<void()>& body) {
  std::printf("[ group ] %s\n", name.c_str());
  std::fflush(stdout);
  g_group_failures = 0;
  try {
    body();
  } catch (const std::exception& e) {
    // Going through fail() makes the exception count in both counters, so the group is listed as
    // failed and the next group can still run.
    fail("stopped by: " + shown(e.what()));
  }
  std::printf("[ %s ] %s\n", g_group_failures == 0 ? " ok  " : "FAIL ", name.c_str());
  std::fflush(stdout);
  if (g_group_failures != 0) g_failed_groups.push_back(name);
}

bool check(bool ok, const std::string& what) {
  if (!ok) fail(what);
  return ok;
}

bool check_text(const std::string& actual, const std::string& expected, const std::string& what) {
  if (actual == expected) return true;
  // Counts equal leading bytes of the unconverted texts: "abc" against "abd" gives 2, and "ab"
  // against "abc" also gives 2, the length of the shorter.
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  fail(what + "\n    actual:   " + shown(actual) + "\n    expected: " + shown(expected) +
       "\n    first difference at byte " + std::to_string(at));
  return false;
}

bool check_number(long long actual, long long expected, const std::string& what) {
  if (actual == expected) return true;
  fail(what + ": " + std::to_string(actual) + ", expected " + std::to_string(expected));
  return false;
}

int failures() { return g_failures; }

void print_summary() {
  if (g_failed_groups.empty()) {
    std::printf("all groups passed\n");
    return;
  }
  std::printf("%d failed checks in:\n", g_failures);
  for (const auto& g : g_failed_groups) std::printf("  %s\n", g.c_str());
}

}  // namespace wt
