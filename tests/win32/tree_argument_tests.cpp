// Argument errors of the two tree exports on a real tree view: the module's own message box with
// the exact text, title and style, owned by the host's window, and the tree left as it was.
#include <functional>

#include "groups.h"
#include "module.h"
#include "stderr_capture.h"

namespace wt {
namespace {

constexpr const char* kConnection = "MYSQL传递错误，不能为0，请联系管理员。";
constexpr const char* kTree = "树型视图传递错误，不能为0，请联系管理员。";

}  // namespace

void tree_argument_group(Context& c) {
  Module m(c.module_path());
  const Exports e(m);
  StderrCapture quiet;  // no host libraries here; their report is another group's
  const int32_t tree = c.host.tree_handle();
  // A connection other than 0 is never used: every case fails a check before any statement.
  const int32_t some_connection = 1;
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"category tree, connection 0", [&] { e.read_category_tree(0, tree, "部门", -1, "", 0); },
       kConnection},
      {"category tree, window 0",
       [&] { e.read_category_tree(some_connection, 0, "部门", -1, "", 0); }, kTree},
      {"category tree, empty classification",
       [&] { e.read_category_tree(some_connection, tree, "", -1, "", 0); },
       "分类项文本传递错误，不能为空，请联系管理员。"},
      {"category tree, null classification",
       [&] { e.read_category_tree(some_connection, tree, nullptr, -1, "", 0); },
       "分类项文本传递错误，不能为空，请联系管理员。"},
      {"category tree, item index -2",
       [&] { e.read_category_tree(some_connection, tree, "部门", -2, "", 0); },
       "项目索引传递错误，不能小于-1，请联系管理员。"},
      {"category tree, all wrong: the connection is checked first",
       [&] { e.read_category_tree(0, 0, "", -2, "", 0); }, kConnection},
      {"time tree, connection 0",
       [&] { e.read_time_tree(0, tree, "dy_times", "日期", 0, 1, 2, 3); }, kConnection},
      {"time tree, window 0",
       [&] { e.read_time_tree(some_connection, 0, "dy_times", "日期", 0, 1, 2, 3); }, kTree},
      {"time tree, empty table name",
       [&] { e.read_time_tree(some_connection, tree, "", "日期", 0, 1, 2, 3); },
       "表名传递错误，不能为空，请联系管理员。"},
      {"time tree, null time column",
       [&] { e.read_time_tree(some_connection, tree, "dy_times", nullptr, 0, 1, 2, 3); },
       "时间字段名传递错误，不能为空，请联系管理员。"},
      {"time tree, all wrong: the connection is checked first",
       [&] { e.read_time_tree(0, 0, "", "", 0, 1, 2, 3); }, kConnection},
  };
  for (const auto& k : cases) {
    c.host.put_marker();
    c.host.activate();
    c.boxes.take();
    k.call();
    EXPECT_TRUE(boxes_were(c, {module_box(c, k.text, "参数错误", MB_ICONEXCLAMATION)})) << k.what;
    EXPECT_TRUE(same_tree(read_tree(c.host.tree()), marker_tree()))
        << std::string(k.what) + ": tree untouched";
  }
}

}  // namespace wt
