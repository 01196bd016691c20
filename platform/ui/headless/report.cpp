// The headless backend's reports: stderr, in UTF-8.
#include "platform/ui/report.h"

#include <winshim.h>

#include <cstdio>
#include <string>

namespace ui {
namespace {

std::string utf8(std::string_view gbk) {
  const std::string in(gbk);
  std::string out(static_cast<size_t>(winshim_gbk_to_utf8(in.c_str(), nullptr, 0)) + 1, '\0');
  out.resize(static_cast<size_t>(
      winshim_gbk_to_utf8(in.c_str(), out.data(), static_cast<int32_t>(out.size()))));
  return out;
}

}  // namespace

void report(std::string_view window, std::string_view what) noexcept {
  try {
    const std::string line = "[ui] " + utf8(window) + ": " + utf8(what) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
  } catch (...) {
    std::fputs("[ui] a report was lost\n", stderr);  // Out of memory: the bare fact at least.
  }
}

}  // namespace ui
