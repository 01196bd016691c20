#include "text.h"

#include <algorithm>
#include <cstring>

namespace winshim {
namespace {

bool is_gbk_lead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

unsigned char fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

}  // namespace

std::string copy_in(const char* text) { return text ? std::string(text) : std::string(); }

int copy_out(std::string_view text, char* buf, int capacity) {
  if (!buf || capacity < 1) return 0;
  const size_t n = std::min(text.size(), static_cast<size_t>(capacity) - 1);
  if (n > 0) std::memcpy(buf, text.data(), n);  // An empty view may have no data at all.
  buf[n] = '\0';
  return static_cast<int>(n);
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (is_gbk_lead(ca) && i + 1 < a.size()) {
      // A double-byte character: lead and trail must match byte for byte.
      if (ca != cb || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (fold(ca) != fold(cb)) {
      return false;
    }
  }
  return true;
}

}  // namespace winshim
