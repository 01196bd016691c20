// The id lists the pickers split from the host's text arguments.
// Input: the text of a list; at its first "\n" a second list starts (the ids to remove).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "pickers/id_lists.h"
#include "texts/split.h"

namespace {

[[noreturn]] void finding(const char* what, std::string_view input) {
  std::fprintf(stderr, "FINDING: %s\n  input (%zu bytes): ", what, input.size());
  for (unsigned char c : input) std::fprintf(stderr, "%02X", c);
  std::fprintf(stderr, "\n");
  std::abort();
}

void check_split(const std::string& text) {
  const pickers::编号列表 parts = texts::拆分(text, ',', texts::空项::保留);
  std::size_t commas = 0;
  for (char c : text) commas += c == ',' ? 1 : 0;
  if (text.empty() ? !parts.empty() : parts.size() != commas + 1) {
    finding("split gives the wrong number of ids", text);
  }
  for (const auto& p : parts) {
    if (p.find(',') != std::string::npos) finding("an id holds a comma", text);
  }
  // Joining what was split is the host's own text again (the personnel result lists).
  if (pickers::子程序_连接编号(parts, "E001") != text) finding("join(split(x)) != x", text);
  // The department picker takes "classification,anything" as two parts: the classification is
  // everything before the one comma.
  if (parts.size() == 2 && parts[0] + "," + parts[1] != text) {
    finding("the two-part classification does not rebuild the text", text);
  }
}

void check_remove(const std::string& left, const std::string& right) {
  pickers::编号列表 kept = texts::拆分(left, ',', texts::空项::保留);
  const pickers::编号列表 all = kept;
  const pickers::编号列表 removed = texts::拆分(right, ',', texts::空项::保留);
  pickers::子程序_移除编号(kept, removed);
  const std::set<std::string> gone(removed.begin(), removed.end());
  // kept must be exactly the entries of all not in removed, in their order, duplicates kept.
  std::size_t k = 0;
  for (const auto& entry : all) {
    if (gone.count(entry) != 0) continue;
    if (k >= kept.size() || kept[k] != entry) finding("remove lost or reordered an id", left);
    ++k;
  }
  if (k != kept.size()) finding("remove kept an id it should have removed", left);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto newline = input.find('\n');
  const std::string left = input.substr(0, newline);
  const std::string right = newline == std::string::npos ? "" : input.substr(newline + 1);
  check_split(left);
  check_split(right);
  check_remove(left, right);
  return 0;
}
