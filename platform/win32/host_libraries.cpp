// Host libraries on Windows: "<base>.dll" through the loader's standard search (the host's folder
// first), functions by the exact bytes of their GBK names. They stay in the process until it ends
// (kept_libraries.h).
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/win32/kept_libraries.h"

namespace platform {
namespace {

std::string describe(const std::string& file, DWORD code) {
  char text[256] = {};
  const DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, code, 0, text, sizeof text, nullptr);
  std::string out = file + ": error " + std::to_string(code);
  if (n > 0) {
    std::string message(text, n);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
      message.pop_back();
    }
    out += ": " + message;
  }
  return out;
}

}  // namespace

void* open_library(const char* base_name, std::string& error) {
  const std::string file = std::string(base_name) + ".dll";
  HMODULE library = LoadLibraryA(file.c_str());
  if (library == nullptr) {
    error = describe(file, GetLastError());
  } else {
    win32::keep_until_exit(library);
  }
  return reinterpret_cast<void*>(library);
}

void* library_symbol(void* library, const char* name) {
  if (library == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

// Kept until the process ends: nothing to release.
void close_library(void*) {}

void report_line(const char* line) {
  std::fputs(line, stderr);
  std::fflush(stderr);
  OutputDebugStringA(line);
}

}  // namespace platform
