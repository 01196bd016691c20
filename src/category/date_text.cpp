/*
 * Reads the year from date text by strict left-to-right matching, giving nothing unless the whole
 * text fits an accepted form and names a real calendar day. year_of_date_text trims blanks, then
 * hands text made of digits only to compact, which slices fixed positions, and walks other text
 * with a Cursor. valid_date checks the date before time_of_day_or_end consumes the rest; a time of
 * day is verified but not returned. No state outlives a call.
 */
#include "category/date_text.h"

namespace category {
namespace {

constexpr int32_t kFirstYear = 100;  // the range a date value of the host's tools can hold
constexpr int32_t kLastYear = 9999;

// Moves forward over text it does not own, so the viewed characters must outlive it; number, take
// and take_one_of advance only when they match.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool done() const { return at_ == text_.size(); }

  // A number of min to max decimal digits, not followed by a further digit.
  std::optional<int32_t> number(std::size_t min, std::size_t max) {
    // With max 2, "123" fails rather than giving 12 with the 3 left over. Callers ask for at most
    // six digits, so value cannot overflow.
    std::size_t n = 0;
    int32_t value = 0;
    while (at_ + n < text_.size() && is_digit(text_[at_ + n])) {
      if (++n > max) return std::nullopt;
      value = value * 10 + (text_[at_ + n - 1] - '0');
    }
    if (n < min) return std::nullopt;
    at_ += n;
    return value;
  }

  bool take(std::string_view expected) {
    if (text_.substr(at_).substr(0, expected.size()) != expected) return false;
    at_ += expected.size();
    return true;
  }

  // One of the characters of `choices`, or 0 when the text goes on otherwise.
  char take_one_of(std::string_view choices) {
    if (done() || choices.find(text_[at_]) == std::string_view::npos) return 0;
    return text_[at_++];
  }

  static bool is_digit(char c) { return c >= '0' && c <= '9'; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool valid_date(int32_t y, int32_t m, int32_t d) {
  return y >= kFirstYear && y <= kLastYear && m >= 1 && m <= 12 && d >= 1 &&
         d <= days_in_month(y, m);
}

bool valid_time(int32_t h, int32_t m, int32_t s) { return h <= 23 && m <= 59 && s <= 59; }

// "20070105" or "20070105102030".
std::optional<int32_t> compact(std::string_view t) {
  // Indexes without a bounds check or digit test: the caller passes only digits, 8 or 14 of them.
  auto at = [&](std::size_t i, std::size_t n) {
    int32_t v = 0;
    for (std::size_t k = i; k < i + n; ++k) v = v * 10 + (t[k] - '0');
    return v;
  };
  const int32_t y = at(0, 4), m = at(4, 2), d = at(6, 2);
  if (!valid_date(y, m, d)) return std::nullopt;
  if (t.size() == 14 && !valid_time(at(8, 2), at(10, 2), at(12, 2))) return std::nullopt;
  return y;
}

// What may follow the date: nothing, or a time of day after blanks or a "T".
bool time_of_day_or_end(Cursor& c) {
  if (c.done()) return true;
  bool separated = false;
  while (c.take_one_of(" \t") != 0) separated = true;
  if (!separated && c.take_one_of("T") == 0) return false;
  const auto h = c.number(1, 2);
  if (!h) return false;
  // Seconds start at 0 so that "10:20" passes valid_time; m is set on both paths before it is
  // dereferenced.
  std::optional<int32_t> m, s = 0;
  if (c.take("时")) {
    m = c.number(1, 2);
    if (!m || !c.take("分")) return false;
    if (!c.done()) {
      s = c.number(1, 2);
      if (!s || !c.take("秒")) return false;
    }
  } else {
    if (c.take_one_of(":") == 0) return false;
    m = c.number(1, 2);
    if (!m) return false;
    if (c.take_one_of(":") != 0) {
      s = c.number(1, 2);
      if (!s) return false;
      if (c.take_one_of(".") != 0 && !c.number(1, 6)) return false;
    }
  }
  return c.done() && valid_time(*h, *m, *s);
}

}  // namespace

bool is_leap_year(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t days_in_month(int32_t year, int32_t month) {
  static constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  // Months count from 1, the table from 0. February has 29 days in 2000 but 28 in 1900.
  return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

std::optional<int32_t> year_of_date_text(std::string_view text) {
  // A trailing blank left in place would make time_of_day_or_end expect an hour and reject the
  // text.
  text = trimmed(text);
  bool all_digits = !text.empty();
  for (char c : text) all_digits = all_digits && Cursor::is_digit(c);
  if (all_digits) {
    if (text.size() == 8 || text.size() == 14) return compact(text);
    return std::nullopt;
  }

  Cursor c(text);
  const auto y = c.number(3, 4);
  if (!y) return std::nullopt;
  std::optional<int32_t> m, d;
  if (c.take("年")) {
    m = c.number(1, 2);
    if (!m || !c.take("月")) return std::nullopt;
    d = c.number(1, 2);
    if (!d) return std::nullopt;
    // The result is ignored because the closing 日 is optional: "2007年1月5" reads as well.
    c.take("日");
  } else {
    const char separator = c.take_one_of("-/.");
    if (separator == 0) return std::nullopt;
    m = c.number(1, 2);
    // The second separator must equal the first, so "2007-1/5" is rejected.
    if (!m || c.take_one_of(std::string_view(&separator, 1)) == 0) return std::nullopt;
    d = c.number(1, 2);
    if (!d) return std::nullopt;
  }
  if (!valid_date(*y, *m, *d) || !time_of_day_or_end(c)) return std::nullopt;
  return *y;
}

}  // namespace category
