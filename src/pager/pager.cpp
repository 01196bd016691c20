// The pager of a report list, its objects per window and its bar: 类_分页's methods, the
// controls they reach, 窗口分页, and the wiring of a window's bar to its object.
#include "pager/pager.h"

#include <climits>
#include <string>
#include <vector>

#include "db/result_set.h"
#include "host/brisem.h"
#include "host/korlan.h"
#include "host/pellow.h"
#include "lists/list_items.h"
#include "pager/pager_bar.h"
#include "pager/pager_objects.h"
#include "platform/platform.h"
#include "platform/ui/guarded.h"

namespace pager {
namespace {

void 报告(const char* location) { host::外部接口_错误报告(location, kTraceWho, kTraceVersion); }

std::string 分数(int32_t a, int32_t b) { return std::to_string(a) + "/" + std::to_string(b); }

// The pager's reach into its bound controls: existence and kind checks, and the few combo-box,
// list and label operations it needs, each through the control's native handle, read anew each
// time.
int32_t 句柄(const 控件引用& 控件) {
  return 控件.窗口 != nullptr && 控件.窗口->is_open() ? 控件.窗口->handle(控件.名称) : 0;
}

intptr_t send(const 控件引用& 控件, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  const int32_t h = 句柄(控件);
  return h != 0 ? platform::send_message(h, message, wparam, lparam) : 0;
}

uintptr_t as_index(int32_t index) { return static_cast<uintptr_t>(static_cast<intptr_t>(index)); }

// True when the reference names a control of its window (a live window and a known name).
bool 控件存在(const 控件引用& 控件) {
  if (控件.窗口 == nullptr || !控件.窗口->is_open() || 控件.名称.empty()) return false;
  if (控件.窗口->handle(控件.名称) != 0) return true;
  const ui::Rect r = 控件.窗口->rect(控件.名称);
  return r.width > 0 || r.height > 0;
}

// The toolkit does not tell kinds, so combo boxes and report lists are told by a message only
// they answer: an invalid entry index gives CB_ERR, a search past the last row gives -1, where
// every other window answers 0.
bool 是组合框(const 控件引用& 控件) {
  return 句柄(控件) != 0 && send(控件, CB_GETLBTEXTLEN, as_index(-1), 0) == CB_ERR;
}

bool 是列表(const 控件引用& 控件) {
  const int32_t h = 句柄(控件);
  return h != 0 && lists::next_row(h, INT_MAX, LVNI_ALL) == -1;
}

void 置文本(const 控件引用& 控件, const std::string& 文本) {
  if (控件.窗口 != nullptr) 控件.窗口->set_text(控件.名称, 文本);
}

void 置可用(const 控件引用& 控件, bool 可用) {
  if (控件.窗口 != nullptr) 控件.窗口->set_enabled(控件.名称, 可用);
}

void 组合框_清空(const 控件引用& 控件) { send(控件, CB_RESETCONTENT, 0, 0); }

void 组合框_加入(const 控件引用& 控件, const std::string& 文本) {
  send(控件, CB_ADDSTRING, 0, reinterpret_cast<intptr_t>(文本.c_str()));
}

// Selects the entry whose text is exactly 文本 (none selected when there is no such entry).
void 组合框_选中文本(const 控件引用& 控件, const std::string& 文本) {
  const intptr_t found =
      send(控件, CB_FINDSTRINGEXACT, as_index(-1), reinterpret_cast<intptr_t>(文本.c_str()));
  send(控件, CB_SETCURSEL, as_index(static_cast<int32_t>(found)), 0);
}

void 组合框_选中(const 控件引用& 控件, int32_t 序号) {
  send(控件, CB_SETCURSEL, as_index(序号), 0);
}

// Text of the selected entry; empty when none is selected.
std::string 组合框_选中项文本(const 控件引用& 控件) {
  const auto selected = static_cast<int32_t>(send(控件, CB_GETCURSEL, 0, 0));
  if (selected < 0) return {};
  const intptr_t length = send(控件, CB_GETLBTEXTLEN, as_index(selected), 0);
  if (length <= 0) return {};
  std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
  send(控件, CB_GETLBTEXT, as_index(selected), reinterpret_cast<intptr_t>(buffer.data()));
  return buffer.data();
}

int32_t 列表_行数(const 控件引用& 控件) {
  const int32_t h = 句柄(控件);
  return h != 0 ? lists::row_count(h) : 0;
}

constexpr const char* kButtons[] = {"超级按钮_首页", "超级按钮_上页", "超级按钮_下页",
                                    "超级按钮_尾页"};
constexpr const char* kLabels[] = {"标签_跳到", "标签_位置", "标签_页", "标签_本页", "标签_行"};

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

类_分页& 窗口分页::新建() {
  object_.reset();  // the previous object goes before the new one exists
  object_ = std::make_unique<类_分页>();
  return *object_;
}

bool 绑定分页栏(类_分页& 分页, ui::Form& 窗口, const std::string& 列表) {
  const auto ref = [&窗口](const std::string& name) { return 控件引用{&窗口, name}; };
  return 分页.方法_绑定(ref("超级按钮_首页"), ref("超级按钮_尾页"), ref("超级按钮_上页"),
                        ref("超级按钮_下页"), ref("组合框_跳到"), ref("标签_行"), ref("标签_页"),
                        ref(列表));
}

void 分页栏_设背景色(ui::Form& 窗口, uint32_t 颜色) {
  for (const char* label : kLabels) 窗口.set_control_background(label, 颜色);
  for (const char* button : kButtons) 窗口.set_control_background(button, 颜色);
}

void 接上分页按钮(ui::Handlers& 处理, std::function<窗口分页&()> 取分页) {
  // A failure inside a move is reported and leaves the bar as it was.
  const auto move = [取分页](void (类_分页::*method)()) {
    return ui::guarded([取分页, method](ui::Form&, const ui::EventArgs&) {
      if (类_分页* p = 取分页().get()) (p->*method)();
    });
  };
  处理.on("超级按钮_上页", ui::Event::clicked, move(&类_分页::方法_上页));
  处理.on("超级按钮_下页", ui::Event::clicked, move(&类_分页::方法_下页));
  处理.on("超级按钮_尾页", ui::Event::clicked, move(&类_分页::方法_尾页));
  处理.on("组合框_跳到", ui::Event::selection_changed, move(&类_分页::方法_跳页));
  // Before the window's controls go, its object goes.
  处理.on(ui::Event::destroyed, [取分页](ui::Form&, const ui::EventArgs&) { 取分页().释放(); });
}

}  // namespace pager
