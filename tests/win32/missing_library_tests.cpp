// A process without the host libraries and without a MySQL client library: each missing piece
// is reported once on standard error and through OutputDebugString (a host without a console
// sees it in a debugger), the exports go on, and every statement fails.
#include "groups.h"
#include "module.h"
#include "stderr_capture.h"

namespace wt {

void missing_libraries_group(Context& c) {
  EXPECT_TRUE(GetModuleHandleA("libmariadb.dll") == nullptr &&
              GetModuleHandleA("libmysql.dll") == nullptr)
      << "no client library is loaded in this process yet";
  Module m(c.module_path());
  const Exports e(m);
  StderrCapture err;
  DebugOutputCapture debug_output;
  const int32_t tree = c.host.tree_handle();

  // Every routine reports its trace to dll_Brisem first; the library is not there.
  for (int i = 0; i < 2; ++i) e.read_category_tree(0, tree, "部门", -1, "", 0);
  c.boxes.take();
  EXPECT_EQ(occurrences(err.text(), "dll_Brisem.dll"), 1)
      << "the missing dll_Brisem.dll is reported once" + std::string("; stderr: ") +
             shown(err.text());
  EXPECT_EQ(occurrences(debug_output.text(), "dll_Brisem.dll"), 1)
      << "the missing dll_Brisem.dll is reported once to OutputDebugString; seen: " +
             shown(debug_output.text());

  // A connection handle other than 0, but no client library to run its statements.
  EXPECT_EQ(e.has_classification(1, "部门"), 3) << "has_classification without a client library";
  EXPECT_EQ(e.has_classification(1, "部门"), 3) << "has_classification, second call";
  c.host.put_marker();
  c.host.activate();
  e.read_category_tree(1, tree, "部门", -1, "", 0);
  EXPECT_TRUE(boxes_were(c, {module_box(c, "查询语句执行失败。", "错误", MB_ICONERROR)}))
      << "a full load whose query cannot run";
  EXPECT_TRUE(same_tree(read_tree(c.host.tree()), {})) << "the full load emptied the tree first";
  EXPECT_PRED_FORMAT2(gbk::same_text,
                      text(e.branch_numbers(1, "personmanage_sort", "bm_1", "部门")), "")
      << "branch lookup without a client library";
  EXPECT_EQ(occurrences(err.text(), "MySQL client library"), 1)
      << "the missing client library is reported once; stderr: " + shown(err.text());
  EXPECT_EQ(occurrences(debug_output.text(), "MySQL client library"), 1)
      << "the missing client library is reported once to OutputDebugString; seen: " +
             shown(debug_output.text());
}

}  // namespace wt
