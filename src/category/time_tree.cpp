/*
 * Fills a tree view with bold year items, twelve months under each and, on request, the days of
 * every month. The entry point checks its arguments and reads the years from the table; the
 * builder then clears the tree and inserts from the top down, because each item needs its parent's
 * handle. An item's value gives only its level, while its text holds the whole period.
 */
#include "category/time_tree.h"

#include <cstdio>

#include "category/date_text.h"
#include "category/service_messages.h"
#include "category/tree_items.h"
#include "category/year_range.h"
#include "host/brisem.h"

namespace category {
namespace {

// Item values: the level of an item, which tells the caller how to read the period in its text.
constexpr int32_t kYearItem = 1;
constexpr int32_t kMonthItem = 2;
constexpr int32_t kDayItem = 3;

// The remainder keeps the number to two digits, so it fits the four-byte buffer; 3 gives "03".
std::string two_digits(int32_t n) {
  char text[4];
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(n % 100));
  return text;
}

void build(int32_t H, YearRange years, bool with_days, int32_t year_image, int32_t month_image,
           int32_t day_image) {
  const RedrawOff redraw(H);
  delete_all_items(H);
  for (int32_t y = years.first; y <= years.last; ++y) {
    const std::string year_text = std::to_string(y) + "年";
    HTREEITEM year =
        insert_item(H, TVI_ROOT, year_text, year_image, kYearItem, TVIS_BOLD | TVIS_EXPANDED);
    // A null parent would put the months at the top level, so the build ends here and keeps the
    // items already inserted.
    if (year == nullptr) return;
    for (int32_t m = 1; m <= 12; ++m) {
      const std::string month_text = year_text + two_digits(m) + "月";
      HTREEITEM month = insert_item(H, year, month_text, month_image, kMonthItem, 0);
      if (!with_days || month == nullptr) continue;
      for (int32_t d = 1; d <= days_in_month(y, m); ++d) {
        insert_item(H, month, month_text + two_digits(d) + "日", day_image, kDayItem, 0);
      }
    }
  }
}

}  // namespace

void 外部接口_读时间类别到树(int32_t C, int32_t H, const std::string& T, const std::string& F,
                             int32_t D, int32_t year_image, int32_t month_image,
                             int32_t day_image) {
  host::trace("001_043_2001_033", "外部接口_读时间类别到树");
  if (C == 0) return show_argument_error("MYSQL传递错误，不能为0，请联系管理员。");
  if (H == 0) return show_argument_error("树型视图传递错误，不能为0，请联系管理员。");
  if (T.empty()) return show_argument_error("表名传递错误，不能为空，请联系管理员。");
  if (F.empty()) return show_argument_error("时间字段名传递错误，不能为空，请联系管理员。");
  const YearRange years = 内部接口_取年段(C, T, F);
  // Only the value 1 adds days; with any other value the tree stops at months.
  build(H, years, D == 1, year_image, month_image, day_image);
}

}  // namespace category
