// The module's one splitter of joined texts: the id lists the host passes (","), a picked
// category ("number,name"), branch numbers, related tables, toolbar captions ("|").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace texts {

// What becomes of an empty entry between two separators (or before the first, after the last).
enum class 空项 {
  保留,  // kept as an empty entry: the entries join back to the text
  略去,  // left out: only non-empty entries
};

// The entries of text between its separators, in order. An empty text has no entries.
std::vector<std::string> 拆分(std::string_view text, char separator, 空项 empty_entries);

}  // namespace texts
