/*
 * Pages a report list by having the host library fill it one page at a time. A query stores the
 * connection, scheme and statement; each later move reuses them through 填充, takes the returned
 * page count as 总页数 and then redraws the bar with 方法_显示. The bar is drawn from 总页数, 当前页, 记录总数 and
 * the list's present row count, so those must be updated before it is shown.
 */
#include "pager/pager.h"

#include <string>

#include "db/result_set.h"
#include "host/brisem.h"
#include "host/korlan.h"
#include "host/pellow.h"
#include "pager/bar_controls.h"

namespace pager {
namespace {

void 报告(const char* location) { host::外部接口_错误报告(location, kTraceWho, kTraceVersion); }

std::string 分数(int32_t a, int32_t b) { return std::to_string(a) + "/" + std::to_string(b); }

}  // namespace

类_分页::~类_分页() { 方法_重置(); }

// The result is the total number of pages, not of rows; callers store it in 总页数 and treat anything
// below 1 as no pages.
int32_t 类_分页::填充(int32_t 页, int32_t 标志) const {
  return host::外部接口_刷新超表(连接, 句柄(列表), 方案编号, 语句, 标志, 页, 员工编号);
}

bool 类_分页::方法_绑定(const 控件引用& first, const 控件引用& last, const 控件引用& previous,
                        const 控件引用& next, const 控件引用& chooser, const 控件引用& rows,
                        const 控件引用& pages, const 控件引用& list) {
  报告("001_ec_Korlan_1001_001");
  // All checks come before the first assignment, so a refused binding leaves the earlier one
  // whole.
  for (const 控件引用* c : {&first, &last, &previous, &next, &rows, &pages}) {
    if (!控件存在(*c)) return false;
  }
  if (!是组合框(chooser) || !是列表(list)) return false;
  首页按钮 = first;
  尾页按钮 = last;
  上页按钮 = previous;
  下页按钮 = next;
  跳页框 = chooser;
  行数标签 = rows;
  页数标签 = pages;
  列表 = list;
  方法_显示();
  return true;
}

int32_t 类_分页::方法_计数() {
  报告("001_ec_Korlan_1001_002");
  if (连接 <= 0 || 方案编号.empty() || 语句.empty()) {
    记录总数 = 0;
    return 0;
  }
  const int32_t counted = host::外部接口_取记录总数(连接, 语句, 方案编号);
  // A failed count is kept as 0 so that the rows label never shows -1, while the caller still
  // receives the -1.
  记录总数 = counted == -1 ? 0 : counted;
  return counted;
}

void 类_分页::方法_查询(int32_t C, const std::string& S, const std::string& Q, int32_t F,
                        const std::string& E) {
  报告("001_ec_Korlan_1001_002");
  const char* missing = C == 0      ? "001_002_00001"
                        : S.empty() ? "001_002_00016"
                        : Q.empty() ? "001_002_00008"
                                    : nullptr;
  if (missing != nullptr) {
    host::外部接口_信息框(C, missing, "");
    报告("001_ec_Korlan_1001_002");
    return;
  }
  连接 = C;
  方案编号 = S;
  语句 = Q;
  首次标志 = F;
  员工编号 = E;
  // The fields above must be set first, because both 填充 and 方法_计数 read the query from them.
  总页数 = 填充(1, F);
  if (F == 1) 方法_计数();
  if (总页数 < 1) {
    当前页 = 0;
  } else {
    当前页 = 1;
    // The chooser is rebuilt here, one entry per page: 3 pages give "1", "2", "3". When there are
    // no pages, 方法_显示 puts in a single "0" instead.
    组合框_清空(跳页框);
    for (int32_t page = 1; page <= 总页数; ++page) 组合框_加入(跳页框, std::to_string(page));
  }
  方法_显示();
}

void 类_分页::方法_显示() {
  报告("001_ec_Korlan_1001_004");
  // The first flag governs the two backward buttons, the second the two forward ones.
  const auto enable = [this](bool first, bool last) {
    置可用(首页按钮, first);
    置可用(上页按钮, first);
    置可用(尾页按钮, last);
    置可用(下页按钮, last);
  };
  if (总页数 <= 0) {
    enable(false, false);
    置文本(页数标签, "0/0");
    置文本(行数标签, "0/0");
    组合框_清空(跳页框);
    组合框_加入(跳页框, "0");
    组合框_选中(跳页框, 0);
    return;
  }
  const int32_t rows = 列表_行数(列表);
  if (总页数 == 1) {
    组合框_选中文本(跳页框, "1");
    置文本(页数标签, "1/1");
    置文本(行数标签, 分数(rows, rows));
    enable(false, false);
    return;
  }
  // On page 2 of 3 with 20 rows listed out of 50 records, the labels read "2/3" and "20/50" and
  // all four buttons are enabled; on page 3 the forward pair is disabled.
  组合框_选中文本(跳页框, std::to_string(当前页));
  置文本(页数标签, 分数(当前页, 总页数));
  置文本(行数标签, 分数(rows, 记录总数));
  enable(当前页 != 1, 当前页 != 总页数);
}

std::string 类_分页::方法_取语句() const {
  报告("001_ec_Korlan_1001_005");
  return 语句;
}

void 类_分页::方法_首页() {
  报告("001_ec_Korlan_1001_006");
  总页数 = 填充(1, 1);
  if (总页数 < 1) {
    当前页 = 0;
  } else {
    当前页 = 1;
    方法_计数();
  }
  方法_显示();
}

void 类_分页::方法_尾页() {
  报告("001_ec_Korlan_1001_007");
  总页数 = 填充(总页数, 1);
  当前页 = 总页数 < 1 ? 0 : 总页数;
  方法_显示();
}

// Expects 当前页 to be above 1; the method does not test this itself, and 方法_显示 disables the button
// on page 1.
void 类_分页::方法_上页() {
  报告("001_ec_Korlan_1001_008");
  当前页 -= 1;
  总页数 = 填充(当前页, 1);
  方法_显示();
}

void 类_分页::方法_下页() {
  报告("001_ec_Korlan_1001_009");
  当前页 += 1;
  总页数 = 填充(当前页, 1);
  方法_显示();
}

void 类_分页::方法_跳页() {
  报告("001_ec_Korlan_1001_010");
  if (!是组合框(跳页框)) return;
  const std::string chosen = 组合框_选中项文本(跳页框);
  if (chosen == "0") return;
  const int32_t page = db::to_int32(chosen);
  // An entry is always a page number; no selection at all reads as page 0 and moves nowhere.
  if (page < 1 || page > 总页数) return;
  当前页 = page;
  总页数 = 填充(page, 1);
  方法_显示();
}

// Changes fields only and sends nothing to the controls, so the destructor can call it without
// redrawing the bar.
void 类_分页::方法_重置() {
  总页数 = 0;
  当前页 = 0;
  记录总数 = 0;
  连接 = 0;
  方案编号.clear();
  语句.clear();
  首次标志 = 0;
}

}  // namespace pager
