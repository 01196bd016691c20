// The texts the windows take apart (the category window's pick "number,name" in the item dialog,
// the branch numbers of the configuration item list, the related tables of the deletion window)
// with and without empty entries, and the record ids that deletion embeds as integers.
// Input: one text, split both ways; every part is also tried as a record id.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "category_ui/record_condition.h"
#include "texts/split.h"

namespace {

[[noreturn]] void finding(const char* what, std::string_view input) {
  std::fprintf(stderr, "FINDING: %s\n  input (%zu bytes): ", what, input.size());
  for (unsigned char c : input) std::fprintf(stderr, "%02X", c);
  std::fprintf(stderr, "\n");
  std::abort();
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i > 0 ? "," : "") + parts[i];
  return out;
}

// Parts never hold the separator and never hold more bytes than the text had.
void check_parts(const std::vector<std::string>& parts, const std::string& text, const char* what) {
  if (parts.size() > text.size() + 1) finding(what, text);
  std::size_t bytes = 0;
  for (const auto& p : parts) {
    if (p.find(',') != std::string::npos) finding(what, text);
    bytes += p.size();
  }
  if (bytes > text.size()) finding(what, text);
}

// An id is taken exactly when it is an optional "-" and decimal digits within 64 bits, and then
// as that number.
void check_id(const std::string& id) {
  std::optional<int64_t> expected;
  const std::size_t digits_from = !id.empty() && id[0] == '-' ? 1 : 0;
  bool digits = id.size() > digits_from;
  __int128 value = 0;
  for (std::size_t i = digits_from; digits && i < id.size(); ++i) {
    if (id[i] < '0' || id[i] > '9') {
      digits = false;
    } else if (value <= (static_cast<__int128>(1) << 64)) {
      value = value * 10 + (id[i] - '0');
    }
  }
  if (digits) {
    if (digits_from == 1) value = -value;
    if (value >= INT64_MIN && value <= INT64_MAX) expected = static_cast<int64_t>(value);
  }
  if (category_ui::整数id(id) != expected) finding("整数id takes the wrong ids", id);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Kept empty entries: the entries join back to the text (a picked category, the id lists).
  const std::vector<std::string> ids = texts::拆分(text, ',', texts::空项::保留);
  check_parts(ids, text, "拆分 gives a part holding ',' or more bytes than the text");
  if (joined(ids) != text) finding("join(拆分(x)) != x", text);

  // Left out: the non-empty entries, in their order (branch numbers, related tables).
  const std::vector<std::string> numbers = texts::拆分(text, ',', texts::空项::略去);
  std::vector<std::string> non_empty;
  for (const auto& id : ids) {
    if (!id.empty()) non_empty.push_back(id);
  }
  if (numbers != non_empty)
    finding("拆分 without empty entries is not the non-empty entries", text);

  check_id(text);
  for (const auto& id : ids) check_id(id);
  return 0;
}
