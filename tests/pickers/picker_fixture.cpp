/*
 * Runs the two picker exports against a seeded database and turns what the windows and the host
 * did into plain strings and lists for comparison. The constructor seeds the tables, installs the
 * two handlers and clears the journal. Both add and choose park the caller's drive in drive_ for
 * the length of one export call; a modal window opened meanwhile reaches on_modal, which hands the
 * drive a Window to act through. Window keeps only a handle and looks its controls up by name on
 * every call, so it reads live state. Message boxes join the host journal, which journal()
 * condenses and expect_journal compares and empties.
 */
#include "picker_fixture.h"

#include <host_journal.h>
#include <winshim.h>

#include <algorithm>

#include "recorders.h"

namespace pktest {
namespace {

using AddFn = const char* (*)(int32_t, const char*, const char*, const char*, const char*, int32_t,
                              int32_t, const char*, const char*, int32_t);
using ChooseFn = const char* (*)(int32_t, const char*, const char*);

constexpr const char* kList = "超级列表框1";

// The const is only for the caller's convenience: TVM_GETITEMA and LVM_GETITEMA write into the
// structure passed here, so it must be a non-const object.
intptr_t send(int32_t hwnd, UINT msg, uintptr_t wparam, const void* lparam) {
  return winshim_send_message(hwnd, msg, wparam,
                              reinterpret_cast<intptr_t>(const_cast<void*>(lparam)));
}

// The code selects the relation (root, caret, child, next sibling). Root and caret need no
// starting item, hence the null passed for them; null comes back when there is no such item.
HTREEITEM next(int32_t tree, UINT code, HTREEITEM item) {
  return reinterpret_cast<HTREEITEM>(
      winshim_send_message(tree, TVM_GETNEXTITEM, code, reinterpret_cast<intptr_t>(item)));
}

// Pre-order: the loop covers siblings, the recursion children. An item's child and next sibling
// are fetched after f has seen it, so f must not delete the item. A null start, as in an empty
// tree, visits nothing.
void walk(int32_t tree, HTREEITEM item, int depth, const std::function<void(HTREEITEM, int)>& f) {
  for (; item != nullptr; item = next(tree, TVGN_NEXT, item)) {
    f(item, depth);
    walk(tree, next(tree, TVGN_CHILD, item), depth + 1, f);
  }
}

// Parents are linked through 上级编号, with '0' at the top: bm_6 under bm_3 under bm_2 under bm_1
// gives the four levels. 所属部门 and 客户类别 refer to the same 类别编号 values, so renumbering a category
// means changing the people or customers too.
const char* const kFixture[] = {
    "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,`图标索引`) "
    "values "
    "(1,'bm_1','总公司','0','部门',1),(2,'bm_2','销售部','bm_1','部门',2),"
    "(3,'bm_3','华东组','bm_2','部门',3),(4,'bm_4','华南组','bm_2','部门',3),"
    "(5,'bm_5','财务部','bm_1','部门',2),(6,'bm_6','上海处','bm_3','部门',4),"
    "(7,'bm_7','分公司','0','部门',1),(8,'bm_8','仓储部','bm_7','部门',2),"
    "(9,'khlb_1','重点客户','0','客户类别',1),(10,'khlb_2','华东客户','khlb_1','客户类别',2),"
    "(11,'khlb_3','华南客户','khlb_1','客户类别',2),(12,'khlb_4','上海客户','khlb_2','客户类别',3),"
    "(13,'khlb_5','零散客户','0','客户类别',1),"
    "(14,'rzbl_1','工作日志','0','日志类别',1),(15,'rzbl_2','会议记录','rzbl_1','日志类别',2),"
    "(16,'rzbl_3','周报','rzbl_1','日志类别',2),(17,'rzbl_4','空类','0','日志类别',1),"
    "(18,'rzbl_5','例会','rzbl_2','日志类别',3)",
    "insert into personnel_file (`id`,`员工编号`,`姓名`,`所属部门`) values "
    "(1,'E001','张三','bm_2'),(2,'E002','李四','bm_3'),(3,'E003','王五','bm_4'),"
    "(4,'E004','赵六','bm_5'),(5,'E005','钱七','bm_6'),(6,'E006','孙八','bm_8'),"
    "(7,'E007','周九','bm_1')",
    "insert into dq_type (`id`,`省名`,`市名`) values "
    "(1,'江苏','南京'),(2,'浙江','杭州'),(3,'江苏','苏州'),(4,'广东','广州'),(5,'浙江','宁波')",
    "insert into kh_xx (`id`,`客户名称`,`客户类别`) values "
    "(1,'东方贸易','khlb_1'),(2,'华东机电','khlb_2'),(3,'申江实业','khlb_4'),"
    "(4,'羊城电器','khlb_3'),(5,'个体门店','khlb_5')",
    "insert into host_schemes (`code`,`employee`,`number`,`columns`) values "
    "('012_004','','4001','姓名,员工编号'),('012_005','','5001','类别名称,类别编号'),"
    "('012_006','','6001','市名,省名'),('012_007','','7001','客户名称,客户类别')",
};

}  // namespace

int32_t Window::control(const char* name) const {
  // A missing control is a non-fatal failure: the test is marked failed, but 0 is returned and the
  // caller carries on with it.
  const int32_t found = winshim_find_control(hwnd_, name);
  EXPECT_NE(found, 0) << dytest::utf8(name);
  return found;
}

bool Window::open() const {
  char kind[64];
  // The class name itself is discarded; the lookup merely probes whether the handle still denotes
  // a window.
  return winshim_window_class(hwnd_, kind, sizeof kind) != 0;
}

std::string Window::text(const char* name) const {
  const int32_t hwnd = *name == '\0' ? hwnd_ : control(name);
  // One extra byte leaves room for the terminator, and the resize then cuts the string to the
  // count actually read: a 5-byte caption gets a 6-byte buffer.
  std::string buffer(static_cast<std::size_t>(winshim_get_text_length(hwnd)) + 1, '\0');
  buffer.resize(static_cast<std::size_t>(
      winshim_get_text(hwnd, buffer.data(), static_cast<int32_t>(buffer.size()))));
  return buffer;
}

bool Window::visible(const char* name) const { return winshim_is_visible(control(name)) != 0; }

std::vector<int32_t> Window::rect(const char* name) const {
  std::vector<int32_t> r(4, 0);
  winshim_get_rect(control(name), r.data());
  return r;
}

void Window::click(const char* button) const { winshim_click(control(button)); }
void Window::close() const { winshim_close(hwnd_); }

std::vector<std::string> Window::tree(const char* name) const {
  const int32_t tree = control(name);
  std::vector<std::string> lines;
  walk(tree, next(tree, TVGN_ROOT, nullptr), 0, [&](HTREEITEM item, int depth) {
    char text[256] = {};
    TVITEMA it{};
    it.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_PARAM;
    it.hItem = item;
    it.pszText = text;
    it.cchTextMax = sizeof text;
    send(tree, TVM_GETITEMA, 0, &it);
    // An item at depth 1 with text 销售部 and value 2 becomes "  销售部=2".
    lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + text + "=" +
                    std::to_string(it.lParam));
  });
  return lines;
}

int32_t Window::selected(const char* name) const {
  const int32_t tree = control(name);
  const HTREEITEM caret = next(tree, TVGN_CARET, nullptr);
  int32_t index = 0, found = -1;
  // Counts in the order in which tree() lists its lines, so the result also indexes that vector:
  // with the caret on the second child of the first root, childless siblings before it, the index
  // is 2.
  walk(tree, next(tree, TVGN_ROOT, nullptr), 0, [&](HTREEITEM item, int) {
    if (item == caret) found = index;
    ++index;
  });
  return caret == nullptr ? -1 : found;
}

void Window::select(const char* tree, int32_t index) const {
  winshim_tree_select(control(tree), index);
}
void Window::expand(const char* tree, int32_t index) const {
  winshim_tree_expand(control(tree), index);
}
void Window::double_click(const char* tree, int32_t index) const {
  winshim_tree_double_click(control(tree), index);
}

void Window::collapse(const char* name, int32_t index) const {
  const int32_t tree = control(name);
  int32_t at = 0;
  HTREEITEM wanted = nullptr;
  walk(tree, next(tree, TVGN_ROOT, nullptr), 0, [&](HTREEITEM item, int) {
    // The walk cannot stop early, so the counter runs on to the end, but it equals the index just
    // once. An index past the last item leaves wanted null.
    if (at++ == index) wanted = item;
  });
  winshim_send_message(tree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<intptr_t>(wanted));
}

std::vector<std::string> Window::rows() const {
  const int32_t list = control(kList);
  std::vector<std::string> lines;
  const auto n = static_cast<int32_t>(winshim_send_message(list, LVM_GETITEMCOUNT, 0, 0));
  for (int32_t row = 0; row < n; ++row) {
    char text[256] = {};
    LVITEMA it{};
    it.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    it.iItem = row;
    it.stateMask = LVIS_STATEIMAGEMASK;
    it.pszText = text;
    it.cchTextMax = sizeof text;
    send(list, LVM_GETITEMA, 0, &it);
    // The check box is a state image: 1 is the empty box, 2 the ticked one. Without stateMask
    // above, these bits would not be requested.
    const bool ticked = (it.state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
    lines.push_back(std::string(ticked ? "[x] " : "[ ] ") + text + "=" + std::to_string(it.lParam));
  }
  // Searches from the right because the column text may itself contain "=": "a=b=12" yields 12.
  const auto id_of = [](const std::string& line) {
    return std::stol(line.substr(line.rfind('=') + 1));
  };
  // Compares ids as numbers, so 9 precedes 10, which a text sort would reverse.
  std::stable_sort(lines.begin(), lines.end(),
                   [&](const std::string& a, const std::string& b) { return id_of(a) < id_of(b); });
  return lines;
}

// Rows sit in server order, so a row index must be looked up by id each time rather than assumed.
// With duplicate ids the first row wins.
int32_t Window::row_of(int32_t id) const {
  const int32_t list = control(kList);
  const auto n = static_cast<int32_t>(winshim_send_message(list, LVM_GETITEMCOUNT, 0, 0));
  for (int32_t row = 0; row < n; ++row) {
    LVITEMA it{};
    it.mask = LVIF_PARAM;
    it.iItem = row;
    send(list, LVM_GETITEMA, 0, &it);
    if (it.lParam == id) return row;
  }
  ADD_FAILURE() << "no row of id " << id;
  return -1;
}

void Window::tick(int32_t id, bool ticked) const {
  winshim_list_set_check(control(kList), row_of(id), ticked ? 1 : 0);
}
void Window::pick(int32_t id) const { winshim_list_pick(control(kList), row_of(id)); }
void Window::double_click_row(int32_t id) const {
  winshim_list_double_click(control(kList), row_of(id));
}

PickerTest::PickerTest() {
  for (const char* statement : kFixture) database_.exec(statement);
  winshim_set_modal_handler(&PickerTest::on_modal, this);
  winshim_set_message_box_handler(&PickerTest::on_box, this);
  // Comes last so that nothing recorded during seeding shows up in a test's first comparison.
  dytest::clear_journal();
}

PickerTest::~PickerTest() {
  // Both handlers were registered by this object, and on_modal dereferences the pointer it was
  // given, so they are removed before the members are destroyed.
  winshim_set_modal_handler(nullptr, nullptr);
  winshim_set_message_box_handler(nullptr, nullptr);
}

void PickerTest::on_modal(void* self, int32_t window, const char*) {
  auto* test = static_cast<PickerTest*>(self);
  ++test->windows_;
  // The drive stays set for the whole export call, so a second modal window opened during it gets
  // the same drive; windows_ tells how many there were.
  if (test->drive_ != nullptr) (*test->drive_)(Window(window));
}

// Message boxes go into the host journal, so that they keep their place among the host calls.
int32_t PickerTest::on_box(void*, const char* text, const char* title, uint32_t style) {
  // Held in a named string because args keeps a pointer into it until the record call returns.
  const std::string style_text = std::to_string(style);
  const char* args[] = {title != nullptr ? title : "", text != nullptr ? text : "",
                        style_text.c_str()};
  host_journal_record("box", 3, args);
  // Every box is answered with OK, so a box offering a choice takes that branch.
  return IDOK;
}

std::string PickerTest::add(const 添加& a, const Drive& drive) { return add(c(), a, drive); }

std::string PickerTest::add(int32_t handle, const 添加& a, const Drive& drive) {
  const auto fn = module_.fn<AddFn>("外部接口_添加人员");
  drive_ = &drive;
  // Positional, and not in the field order of 添加: 员工编号 goes before 标记.
  const char* result = fn(handle, a.正常, a.暗送, a.抄送, a.员工编号, a.标记, a.单一选择 ? 1 : 0,
                          a.窗口标题, a.分类项, a.选部门 ? 1 : 0);
  // The pointer refers to the caller's drive, so it must not outlive the call.
  drive_ = nullptr;
  return result != nullptr ? result : "(null)";
}

std::string PickerTest::choose(int32_t handle, const char* classification, const char* title,
                               const Drive& drive) {
  const auto fn = module_.fn<ChooseFn>("外部接口_选择部门");
  drive_ = &drive;
  const char* result = fn(handle, classification, title);
  drive_ = nullptr;
  // A null result becomes "(null)", which keeps it distinguishable from an empty text.
  return result != nullptr ? result : "(null)";
}

std::vector<std::string> PickerTest::journal() const {
  std::vector<std::string> lines;
  const std::string connection = std::to_string(c());
  auto on = [&](const std::string& handle) {
    return handle == connection ? std::string() : " @" + handle;
  };
  auto by = [&](const std::string& who) { return who == employee_ ? std::string() : " @" + who; };
  bool after_message = false;
  for (const dytest::Call& call : dytest::journal()) {
    const auto& a = call.args;
    // The host shows its message in a box of its own: that box is the message's, not ours.
    const bool host_box = after_message && call.kind == "box";
    // Updated before the skip below, so just the box directly after a message is dropped: of
    // message, box, box the second box is kept.
    after_message = call.kind == "message";
    if (host_box) continue;
    if (call.kind == "trace") {
      if (a[1].rfind("外部接口_", 0) == 0 || a[1].rfind("内部接口_", 0) == 0) continue;
      lines.push_back("trace " + a[0] + by(a[1]) + (a[2] == "2.0.00.07.0123" ? "" : " v" + a[2]));
    } else if (call.kind == "log") {
      // Any other pair of codes is written as "log? ", so it fails the comparison instead of
      // passing as an ordinary statement.
      const bool statement = a[2] == "043" && a[3] == "00007";
      lines.push_back((statement ? "log " : "log? ") + a[4] + on(a[0]) + by(a[1]));
    } else if (call.kind == "message") {
      lines.push_back("message " + a[1] + " " + a[2] + on(a[0]));
    } else if (call.kind == "box") {
      lines.push_back("box " + a[0] + "|" + a[1] + "|" + a[2]);
    } else if (call.kind == "default_scheme") {
      lines.push_back("scheme " + a[1] + on(a[0]) + by(a[2]));
    } else if (call.kind == "fill") {
      // The statement is moved behind flag and page, since it is the long, free-form part.
      lines.push_back("fill " + a[2] + " " + a[4] + " " + a[5] + " " + a[3] + on(a[0]) + by(a[6]));
    } else {
      std::string line = call.kind;
      for (const auto& arg : a) line += " " + arg;
      lines.push_back(line);
    }
  }
  return lines;
}

// Clears even after a mismatch, so that one failing step does not spill its lines into the next
// comparison.
void PickerTest::expect_journal(const std::vector<std::string>& expected) {
  const auto actual = journal();
  EXPECT_EQ(actual, expected) << "actual:\n"
                              << printable(actual) << "expected:\n"
                              << printable(expected);
  dytest::clear_journal();
}

std::string printable(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += "  " + dytest::utf8(line) + "\n";
  return out;
}

}  // namespace pktest
