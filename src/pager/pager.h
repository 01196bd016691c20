// The pager of a report list: binds a pager bar (four buttons, a page chooser, two labels) to one
// list, remembers the statement and the current page, and has the chooser library fill the list
// page by page. Every method reports its trace location with who "ec_Korlan" and version
// "2.0.00.06.1127". A window makes its own object when it is created (窗口分页::新建 in
// pager/pager_objects.h); its handlers call the methods of that object only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/toolkit.h"

namespace pager {

inline constexpr const char* kTraceWho = "ec_Korlan";
inline constexpr const char* kTraceVersion = "2.0.00.06.1127";

// A control of a live window of the module: the window and the control's name. The pager reads
// the control's native handle each time it needs it.
struct 控件引用 {
  ui::Form* 窗口 = nullptr;
  std::string 名称;
};

class 类_分页 {
 public:
  // A new object: every field zero or empty, nothing bound.
  类_分页() = default;
  // A copy with the same fields and texts of its own.
  类_分页(const 类_分页&) = default;
  类_分页& operator=(const 类_分页&) = default;
  // Resets the object (方法_重置), then its texts go with it.
  ~类_分页();

  // Binds the bar: four buttons, a combo box, the rows label, the page label and a report list.
  // False, with nothing changed, when a reference names no control of that kind; otherwise the
  // references are stored and the bar shown (方法_显示).
  bool 方法_绑定(const 控件引用& 首页按钮, const 控件引用& 尾页按钮, const 控件引用& 上页按钮,
                 const 控件引用& 下页按钮, const 控件引用& 跳页框, const 控件引用& 行数标签,
                 const 控件引用& 页数标签, const 控件引用& 列表);

  // 记录总数 from the chooser library's count (0 when it fails or nothing is queried yet);
  // returns the count as the library gave it, so -1 tells a failed count.
  int32_t 方法_计数();

  // Stores the query and fills page 1 with the flag; flag 1 also counts the records. A missing
  // connection, scheme number or statement is told to the user (host message) and stores nothing.
  void 方法_查询(int32_t 连接, const std::string& 方案编号, const std::string& 语句,
                 int32_t 首次标志, const std::string& 员工编号);

  // Makes the bar follow the state: page and rows labels, page chooser, enabled buttons.
  void 方法_显示();

  // The statement being paged (a copy).
  std::string 方法_取语句() const;

  // Moves: each fills the new page (flag 1) and shows the bar.
  void 方法_首页();
  void 方法_尾页();
  void 方法_上页();
  void 方法_下页();
  // To the page chosen in the page chooser; nothing on "0" or a page beyond the last.
  void 方法_跳页();

  // Clears the query and the page state; the bound controls stay bound.
  void 方法_重置();

  int32_t 取总页数() const { return 总页数; }
  int32_t 取当前页() const { return 当前页; }
  int32_t 取记录总数() const { return 记录总数; }

 private:
  int32_t 填充(int32_t 页, int32_t 标志) const;

  控件引用 首页按钮;
  控件引用 尾页按钮;
  控件引用 上页按钮;
  控件引用 下页按钮;
  控件引用 跳页框;
  控件引用 行数标签;
  控件引用 页数标签;
  控件引用 列表;
  int32_t 总页数 = 0;
  int32_t 当前页 = 0;
  int32_t 记录总数 = 0;
  int32_t 连接 = 0;
  std::string 方案编号;
  std::string 语句;
  int32_t 首次标志 = 0;
  std::string 员工编号;
};

}  // namespace pager
