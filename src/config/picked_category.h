// What the category settings window returns when 选择类别 uses it as a picker: "number,name" for
// a pick, "" when it closed without one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace config {

// Splits at every ","; an empty text gives no parts, a text without "," one part.
std::vector<std::string> split(std::string_view text);

}  // namespace config
