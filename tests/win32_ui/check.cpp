/*
 * Counts checks and prints the failed ones under the name of the running group. The expect
 * functions build a detail text and pass through record, which keeps the counters; group compares
 * the failure count before and after its body to print its verdict, and failures gives the total.
 * Texts come in as GBK and are converted just before printing. capture_stderr stands apart: it
 * sends stderr to a temporary file while a body runs and returns what was written.
 */
#include "check.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>

namespace uitest {
namespace {

int g_failures = 0;
int g_checks = 0;
std::string g_group;

// An empty list is printed as " (none)", so that it can be told from a list with one empty line.
std::string joined(const Lines& lines) {
  std::string out;
  for (const std::string& line : lines) out += "\n      " + utf8(line);
  return out.empty() ? " (none)" : out;
}

// Hands the outcome back, so that a caller can stop when a later step depends on it.
bool record(bool ok, const std::string& what, const std::string& detail) {
  ++g_checks;
  if (!ok) {
    ++g_failures;
    std::printf("  FAIL [%s] %s%s\n", utf8(g_group).c_str(), utf8(what).c_str(), detail.c_str());
  }
  return ok;
}

}  // namespace

void group(const std::string& name, const std::function<void()>& body) {
  g_group = name;
  // The counter runs over all groups, so the verdict needs the difference: 2 before and 3 after
  // means this group failed.
  const int before = g_failures;
  try {
    body();
  } catch (const std::exception& e) {
    record(false, "escaped: " + std::string(e.what()), "");
  } catch (...) {
    record(false, "an unknown exception escaped", "");
  }
  std::printf("%s %s\n", g_failures == before ? "ok  " : "FAIL", utf8(name).c_str());
  // Flushed per group, so that finished groups are still on record if a later one crashes the
  // process.
  std::fflush(stdout);
}

bool expect(bool ok, const std::string& what) { return record(ok, what, ""); }

bool expect_eq(long long actual, long long expected, const std::string& what) {
  return record(actual == expected, what,
                ": got " + std::to_string(actual) + ", expected " + std::to_string(expected));
}

bool expect_text(const std::string& actual, const std::string& expected, const std::string& what) {
  return record(actual == expected, what,
                ": got '" + utf8(actual) + "', expected '" + utf8(expected) + "'");
}

bool expect_lines(const Lines& actual, const Lines& expected, const std::string& what) {
  return record(actual == expected, what,
                "\n    got:" + joined(actual) + "\n    expected:" + joined(expected));
}

int failures() { return g_failures; }

// Goes through UTF-16, as Windows has no direct conversion. Both conversions are called twice,
// first for the size and then for the text. The explicit length keeps a closing null out of the
// count, and an empty text stays empty.
std::string utf8(const std::string& gbk) {
  const int size = static_cast<int>(gbk.size());
  std::wstring wide(static_cast<size_t>(MultiByteToWideChar(936, 0, gbk.data(), size, nullptr, 0)),
                    L'\0');
  MultiByteToWideChar(936, 0, gbk.data(), size, wide.data(), static_cast<int>(wide.size()));
  const int n = static_cast<int>(wide.size());
  std::string out(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, nullptr, 0,
                                                          nullptr, nullptr)),
                  '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, out.data(), static_cast<int>(out.size()), nullptr,
                      nullptr);
  return out;
}

std::string capture_stderr(const std::function<void()>& body) {
  char folder[MAX_PATH] = {}, file[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  // With 0 as its number, GetTempFileNameA creates the file, so _open below needs no create flag.
  GetTempFileNameA(folder, "err", 0, file);
  {
    // Puts stderr back however the body ends.
    struct Redirect {
      int saved;
      explicit Redirect(const char* to) : saved(_dup(_fileno(stderr))) {
        // Text still buffered belongs to the old stderr and must leave before the switch.
        std::fflush(stderr);
        // Binary mode here and in the read below keeps line ends just as the body wrote them.
        const int redirected = _open(to, _O_WRONLY | _O_TRUNC | _O_BINARY);
        _dup2(redirected, _fileno(stderr));
        // stderr now has its own duplicate, so this descriptor is spare.
        _close(redirected);
      }
      ~Redirect() {
        // Flushed before the descriptor goes back, or the body's last output would miss the file.
        std::fflush(stderr);
        _dup2(saved, _fileno(stderr));
        _close(saved);
      }
    } redirect(file);
    body();
  }
  // Read after the scope above has ended, when the redirect has flushed and let go of the file.
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  DeleteFileA(file);
  return text;
}

}  // namespace uitest
