// Document numbers: the numbers a table holds and the next number of a prefix for the server's
// current day. "{D}" stands for that day as eight digits.
#pragma once

#include <string>
#include <vector>

namespace scenarios {

struct DocumentNumberCase {
  const char* what;
  std::vector<std::string> stored;
  const char* prefix;
  const char* next;
};

inline const std::vector<DocumentNumberCase>& document_number_cases() {
  static const std::vector<DocumentNumberCase> cases = {
      {"first number of the day", {}, "XS", "XS_{D}_001"},
      {"after the largest serial", {"XS_{D}_001", "XS_{D}_009", "XS_{D}_003"}, "XS", "XS_{D}_010"},
      {"serial beyond three digits", {"XS_{D}_999"}, "XS", "XS_{D}_1000"},
      {"other days and prefixes do not count",
       {"XS_19990101_005", "CG_{D}_007"},
       "XS",
       "XS_{D}_001"},
      {"a serial that is no number counts as 0", {"XS_{D}_abc", "XS_{D}_002"}, "XS", "XS_{D}_003"},
  };
  return cases;
}

// Puts the day into a text of the cases.
inline std::string on_day(std::string text, const std::string& day) {
  for (auto at = text.find("{D}"); at != std::string::npos; at = text.find("{D}", at)) {
    text.replace(at, 3, day);
  }
  return text;
}

}  // namespace scenarios
