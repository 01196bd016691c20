#include "picker_rtt.h"

#include <winshim.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_set>
#include <utility>

#include "bench_fixture.h"
#include "module.h"

namespace pickerbench {
namespace {

using AddFn = const char* (*)(int32_t, const char*, const char*, const char*, const char*, int32_t,
                              int32_t, const char*, const char*, int32_t);

constexpr char kPeople[] = "选人";  // xr > xa, xb (1,000 below each), xc, xd (10,000 below each)
constexpr char kTree[] = "树型框_显示内容";
// The items of the open window: 0 xr, then each branch followed by its placeholder.
constexpr int32_t kItemA = 1, kItemB = 3, kItemC = 5, kItemD = 7;

void exec(MYSQL* mysql, const std::string& sql) {
  if (mysql_real_query(mysql, sql.data(), sql.size()) != 0) {
    throw std::runtime_error(mysql_error(mysql));
  }
}

long rows(MYSQL* mysql, const std::string& sql) {
  const catbench::Stored r(mysql, sql);
  return r.get() != nullptr ? static_cast<long>(mysql_num_rows(r.get())) : 0;
}

std::vector<std::string> column(MYSQL* mysql, const std::string& sql) {
  const catbench::Stored r(mysql, sql);
  std::vector<std::string> out;
  while (MYSQL_ROW row = mysql_fetch_row(r.get()))
    out.emplace_back(row[0] != nullptr ? row[0] : "");
  return out;
}

const dytest::Module& module() {
  static const dytest::Module loaded;
  return loaded;
}

// 外部接口_添加人员 in mode 1 on the people's classification, in a thread of its own whose modal
// handler holds the window open until the window is closed here; its node changes are made from
// the calling thread, which the picker's thread leaves alone while it waits.
class OpenPicker {
 public:
  explicit OpenPicker(int32_t handle) {
    hold();
    thread_ = std::thread([this, handle] {
      module().fn<AddFn>("外部接口_添加人员")(handle, "", "", "", "E001", 1, 0, "添加收件人",
                                              kPeople, 0);
    });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return window_ != 0; });
    tree_ = winshim_find_control(window_, kTree);
  }
  OpenPicker(const OpenPicker&) = delete;
  OpenPicker& operator=(const OpenPicker&) = delete;
  ~OpenPicker() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    thread_.join();
    winshim_set_modal_handler(nullptr, nullptr);
  }

  // Gives the modal handler back to this window's thread.
  void hold() { winshim_set_modal_handler(&OpenPicker::on_modal, this); }

  // Selects one of the two items, the other one than last time, so that each call is a change.
  void select(int32_t first, int32_t second) {
    last_ = last_ == first ? second : first;
    winshim_tree_select(tree_, last_);
  }

 private:
  static void on_modal(void* self, int32_t window, const char*) {
    auto* picker = static_cast<OpenPicker*>(self);
    std::unique_lock lock(picker->mutex_);
    picker->window_ = window;
    picker->changed_.notify_all();
    picker->changed_.wait(lock, [picker] { return picker->done_; });
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  int32_t window_ = 0, tree_ = 0, last_ = -1;
  bool done_ = false;
  std::thread thread_;
};

std::unique_ptr<OpenPicker>& open_picker() {
  static std::unique_ptr<OpenPicker> picker;
  return picker;
}

std::string quoted(MYSQL* mysql, const std::string& value) {
  std::string out(value.size() * 2 + 1, '\0');
  out.resize(mysql_real_escape_string(mysql, out.data(), value.data(),
                                      static_cast<unsigned long>(value.size())));
  return "'" + out + "'";
}

// The first design's statements for a branch: the category by id, then the children of each
// category, alternating between the classification and any, one statement each; the list
// statement with one "or" term per descendant.
void old_listing(MYSQL* mysql, const std::string& number, const std::string& F,
                 const std::string& table, const std::string& column_name, bool itself) {
  rows(mysql, "select * from  personmanage_sort  where `类别编号`=" + quoted(mysql, number) +
                  " and `分类项`=" + quoted(mysql, F));
  std::vector<std::string> list;
  std::unordered_set<std::string> seen{number};
  std::vector<std::vector<std::string>> stack;
  const auto take = [&](const std::string& parent, bool own, std::vector<std::string>& into) {
    for (std::string& n : column(
             mysql,
             "select `类别编号` from personmanage_sort where `上级编号`=" + quoted(mysql, parent) +
                 (own ? " and `分类项`=" + quoted(mysql, F) : std::string()))) {
      if (!n.empty() && seen.insert(n).second) {
        list.push_back(n);
        into.push_back(std::move(n));
      }
    }
  };
  const auto step = [&](const std::string& n) {
    std::vector<std::string> children, grandchildren;
    take(n, true, children);
    for (const std::string& child : children) take(child, false, grandchildren);
    return grandchildren;
  };
  stack.push_back(step(number));
  std::vector<size_t> next{0};
  while (!stack.empty()) {
    if (next.back() == stack.back().size()) {
      stack.pop_back();
      next.pop_back();
      continue;
    }
    const std::string n = stack.back()[next.back()++];
    std::vector<std::string> below = step(n);
    if (!below.empty()) {
      stack.push_back(std::move(below));
      next.push_back(0);
    }
  }
  std::string sql = "select * from " + table + "  where ";
  for (size_t i = 0; i < list.size(); ++i) {
    sql += "`" + column_name + "`= " + quoted(mysql, list[i]) + (i + 1 < list.size() ? "or" : "");
  }
  if (itself) sql += "or`" + column_name + "`=" + quoted(mysql, number);
  rows(mysql, sql);
}

// The fewest: what lies below the category in one recursive statement.
void fewest_listing(MYSQL* mysql, const std::string& number, const std::string& F,
                    const std::string& table, const std::string& column_name, bool itself) {
  rows(mysql, "with recursive b(n) as (select `类别编号` from personmanage_sort where `上级编号`=" +
                  quoted(mysql, number) + " and `分类项`=" + quoted(mysql, F) +
                  " union select c.`类别编号` from personmanage_sort c join b on c.`上级编号`=b.n) "
                  "select * from " +
                  table + " where `" + column_name + "` in (select n from b)" +
                  (itself ? " or `" + column_name + "`=" + quoted(mysql, number) : std::string()));
}

// The first design's opening of the window in mode 4 on classification F whose only top-level
// category is `top`: the top level and whether it has children, the list's columns, the first
// expansion (the category, its children, whether each has children), then the branch's list.
void old_opening(MYSQL* mysql, const std::string& top, const std::string& F) {
  rows(mysql, "select * from personmanage_sort where `分类项` = " + quoted(mysql, F) +
                  "and `上级编号`='0' ORDER BY `id`");
  rows(mysql,
       "select * from personmanage_sort where `上级编号`=" + quoted(mysql, top) + " ORDER BY `id`");
  rows(mysql, "select * from personmanage_sort");
  const std::vector<std::string> children = column(
      mysql, "select `类别编号` from personmanage_sort where `上级编号`=" + quoted(mysql, top) +
                 " and `分类项`=" + quoted(mysql, F) + " order by `id`");
  for (const std::string& child : children) {
    rows(mysql, "select * from personmanage_sort where `上级编号`=" + quoted(mysql, child) +
                    " and `分类项`=" + quoted(mysql, F) + " order by `id`");
  }
  old_listing(mysql, top, F, "personmanage_sort", "类别编号", false);
}

// The fewest for the opening: the top level with whether it has children, the list's columns,
// the first expansion with whether each child has children, the branch's list.
void fewest_opening(MYSQL* mysql, const std::string& top, const std::string& F) {
  rows(mysql,
       "select t.*,exists(select 1 from personmanage_sort c where c.`上级编号`=t.`类别编号`) "
       "from personmanage_sort t where t.`分类项`=" +
           quoted(mysql, F) + " and t.`上级编号`='0' order by t.`id`");
  rows(mysql, "select * from personmanage_sort limit 0");
  rows(mysql,
       "select t.*,exists(select 1 from personmanage_sort c where c.`上级编号`=t.`类别编号` and "
       "c.`分类项`=t.`分类项`) from personmanage_sort t where t.`上级编号`=" +
           quoted(mysql, top) + " and t.`分类项`=" + quoted(mysql, F) + " order by t.`id`");
  fewest_listing(mysql, top, F, "personmanage_sort", "类别编号", false);
}

}  // namespace

void add_data(MYSQL* mysql) {
  const std::string head =
      "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`,`修改编号`) ";
  const std::string F = std::string("'") + kPeople + "'";
  exec(mysql, head + "values ('xr','选人','0'," + F + ",'xr')");
  for (const auto& [branch, groups] :
       std::vector<std::pair<std::string, int>>{{"xa", 10}, {"xb", 10}, {"xc", 100}, {"xd", 100}}) {
    const std::string b = "'" + branch + "'";
    exec(mysql, head + "values (" + b + "," + b + ",'xr'," + F + "," + b + ")");
    exec(mysql, head + "select concat(" + b + ",'_',seq),'组'," + b + "," + F + ",concat(" + b +
                    ",'_',seq) from seq_1_to_" + std::to_string(groups));
    exec(mysql, head + "select concat(" + b + ",'_',1+(seq-1) div 99,'_',seq),'处',concat(" + b +
                    ",'_',1+(seq-1) div 99)," + F + ",concat(" + b + ",'_',seq) from seq_1_to_" +
                    std::to_string(groups * 99));
  }
  exec(mysql,
       "insert into personnel_file (`员工编号`,`姓名`,`所属部门`) select concat('P',`类别编号`),"
       "`类别名称`,`类别编号` from personmanage_sort where `分类项`=" +
           F + " and `上级编号`<>'0'");
  exec(mysql,
       "insert ignore into host_schemes (`code`,`employee`,`number`,`columns`) values "
       "('012_004','','4001','姓名,员工编号'),('012_005','','5001','类别名称,类别编号')");
}

std::vector<PickerOperation> operations() {
  std::vector<PickerOperation> all;
  for (const auto& [size, first, second, number] :
       std::vector<std::tuple<int, int32_t, int32_t, const char*>>{{1000, kItemA, kItemB, "xa"},
                                                                   {10000, kItemC, kItemD, "xc"}}) {
    const std::string n = number;
    all.push_back({"picker/" + std::to_string(size),
                   [first, second](int32_t, MYSQL*) {
                     if (!open_picker()) throw std::runtime_error("no picker window is open");
                     open_picker()->select(first, second);
                   },
                   [n](int32_t, MYSQL* mysql) {
                     old_listing(mysql, n, kPeople, "personnel_file", "所属部门", true);
                   },
                   [n](int32_t, MYSQL* mysql) {
                     fewest_listing(mysql, n, kPeople, "personnel_file", "所属部门", true);
                   }});
  }
  all.push_back({"picker_mode4/1000",
                 [](int32_t handle, MYSQL*) {
                   // Opened and closed at once, beside the listings' window, whose thread waits in
                   // the modal handler this window must not reach.
                   winshim_set_modal_handler(nullptr, nullptr);
                   module().fn<AddFn>("外部接口_添加人员")(handle, "", "", "", "E001", 4, 0,
                                                           "选择类别",
                                                           catbench::kBranchClassification, 0);
                   if (open_picker()) open_picker()->hold();
                 },
                 [](int32_t, MYSQL* mysql) {
                   old_opening(mysql, catbench::kBranchStart, catbench::kBranchClassification);
                 },
                 [](int32_t, MYSQL* mysql) {
                   fewest_opening(mysql, catbench::kBranchStart, catbench::kBranchClassification);
                 }});
  return all;
}

void open_window(int32_t handle) {
  open_picker().reset();  // first: the new window takes over the modal handler
  open_picker() = std::make_unique<OpenPicker>(handle);
}

void close_windows() { open_picker().reset(); }

}  // namespace pickerbench
