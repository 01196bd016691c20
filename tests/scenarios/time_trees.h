// Time trees: what 外部接口_读时间类别到树 makes of a table's date column, relative to the
// current year of the machine that runs the module.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tree_items.h"

namespace scenarios {

inline int days_in_month(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

struct TimeImages {
  int year, month, day;
};

// Years first to last, bold and expanded (value 1), each with its twelve months (value 2) and,
// when asked, each month's days (value 3).
inline Tree time_tree(int first, int last, bool days, TimeImages images) {
  Tree tree;
  char text[32];
  for (int y = first; y <= last; ++y) {
    std::snprintf(text, sizeof text, "%d年", y);
    tree.push_back(item(0, text, images.year, 1, true, true));
    for (int m = 1; m <= 12; ++m) {
      std::snprintf(text, sizeof text, "%d年%02d月", y, m);
      tree.push_back(item(1, text, images.month, 2));
      for (int d = 1; days && d <= days_in_month(y, m); ++d) {
        std::snprintf(text, sizeof text, "%d年%02d月%02d日", y, m, d);
        tree.push_back(item(2, text, images.day, 3));
      }
    }
  }
  return tree;
}

// A value of the time column: a year relative to the current one and the rest of the text, or a
// literal text when `literal` is set.
struct TimeValue {
  int year_offset;
  const char* rest;
  const char* literal = nullptr;
};

struct TimeTreeCase {
  const char* what;
  const char* table;
  const char* column;
  const char* column_type;
  std::vector<TimeValue> values;
  int days_flag;
  int first_offset, last_offset;  // the expected range, relative to the current year
  bool days;
};

inline const std::vector<TimeTreeCase>& time_tree_cases() {
  static const std::vector<TimeTreeCase> cases = {
      {"empty table: the current year", "dy_times", "日期", "date", {}, 0, 0, 0, false},
      {"past data up to the current year",
       "dy_times",
       "日期",
       "date",
       {{-2, "-03-15"}, {-1, "-12-31"}, {-2, "-01-01"}},
       0,
       -2,
       0,
       false},
      {"future data from the current year",
       "dy_times",
       "日期",
       "date",
       {{2, "-06-01"}},
       0,
       0,
       2,
       false},
      {"texts that are no dates: the current year",
       "dy_times",
       "日期",
       "varchar(20)",
       {{0, "", "abc"}, {0, "", "xyz"}},
       0,
       0,
       0,
       false},
      {"days over four years, a leap year among them",
       "dy_times",
       "日期",
       "date",
       {{-3, "-02-10"}},
       1,
       -3,
       0,
       true},
      {"days flag other than 1: no days",
       "dy_times",
       "日期",
       "date",
       {{-1, "-05-05"}},
       2,
       -1,
       0,
       false},
      {"back-ticks in table and column names",
       "dy`时间",
       "日`期",
       "datetime",
       {{-1, "-07-08 09:10:11"}},
       0,
       -1,
       0,
       false},
  };
  return cases;
}

}  // namespace scenarios
