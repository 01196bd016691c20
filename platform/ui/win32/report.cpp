// The Win32 backend's reports: OutputDebugString in GBK, and stderr in UTF-8.
#include "platform/ui/report.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace ui {
namespace {

constexpr UINT kGbk = 936;

// Goes through UTF-16, calling each conversion twice: first for the length, then for the text.
// Lengths are explicit, so no terminator is counted; a two-byte GBK character becomes one wide
// unit and then three UTF-8 bytes. Empty text gives an empty result.
std::string utf8(const std::string& gbk) {
  const int size = static_cast<int>(gbk.size());
  std::wstring wide(static_cast<size_t>(MultiByteToWideChar(kGbk, 0, gbk.data(), size, nullptr, 0)),
                    L'\0');
  MultiByteToWideChar(kGbk, 0, gbk.data(), size, wide.data(), static_cast<int>(wide.size()));
  const int wide_size = static_cast<int>(wide.size());
  std::string out(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_size,
                                                          nullptr, 0, nullptr, nullptr)),
                  '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_size, out.data(), static_cast<int>(out.size()),
                      nullptr, nullptr);
  return out;
}

}  // namespace

void report(std::string_view window, std::string_view what) noexcept {
  try {
    const std::string line = "[ui] " + std::string(window) + ": " + std::string(what) + "\n";
    // Sent before the conversion, which can throw, so the debugger has the full line even when
    // stderr gets only the fallback.
    OutputDebugStringA(line.c_str());
    const std::string shown = utf8(line);
    std::fwrite(shown.data(), 1, shown.size(), stderr);
    std::fflush(stderr);
  } catch (...) {
    // Literals need no allocation, so nothing here can throw out of the noexcept function.
    OutputDebugStringA("[ui] a report was lost\n");  // Out of memory: the bare fact at least.
    std::fputs("[ui] a report was lost\n", stderr);
  }
}

}  // namespace ui
