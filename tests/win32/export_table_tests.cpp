// The DLL's export table as the loader sees it, and the calling convention of the exports.
#include <cstring>
#include <vector>

#include "export_directory.h"
#include "frame/export_names.h"
#include "groups.h"
#include "module.h"
#include "stack_check.h"
#include "stderr_capture.h"

namespace wt {
namespace {

// The names in ordinal order, from the one list the build generates the export table from.
const std::vector<std::string>& listed_names() {
  static const std::vector<std::string> names = {
      DY_EXPORT_NAME_1,  DY_EXPORT_NAME_2,  DY_EXPORT_NAME_3,  DY_EXPORT_NAME_4,  DY_EXPORT_NAME_5,
      DY_EXPORT_NAME_6,  DY_EXPORT_NAME_7,  DY_EXPORT_NAME_8,  DY_EXPORT_NAME_9,  DY_EXPORT_NAME_10,
      DY_EXPORT_NAME_11, DY_EXPORT_NAME_12, DY_EXPORT_NAME_13, DY_EXPORT_NAME_14, DY_EXPORT_NAME_15,
      DY_EXPORT_NAME_16, DY_EXPORT_NAME_17, DY_EXPORT_NAME_18, DY_EXPORT_NAME_19};
  return names;
}

// The names that duoyong.h gives host programmers, by ordinal.
const std::vector<std::string>& header_names() {
  static const std::vector<std::string> names = {
      DUOYONG_NAME_READ_CATEGORY_TREE,    DUOYONG_NAME_READ_TIME_TREE,
      DUOYONG_NAME_INVOICE_KINDS,         DUOYONG_NAME_DELETE_BUTTON_HANDLE,
      DUOYONG_NAME_CATEGORY_SETTINGS,     DUOYONG_NAME_CONFIG_MANAGER,
      DUOYONG_NAME_PRICE_NAMES,           DUOYONG_NAME_BRANCH_NUMBERS,
      DUOYONG_NAME_CONFIG_VALUE,          DUOYONG_NAME_DELETE_ORDER,
      DUOYONG_NAME_TRANSFER_FAILURE_TEXT, DUOYONG_NAME_NEXT_DOCUMENT_NUMBER,
      DUOYONG_NAME_HAS_CLASSIFICATION,    DUOYONG_NAME_ADD_TOP_CATEGORY,
      DUOYONG_NAME_PICK_PERSONNEL,        DUOYONG_NAME_ADD_ORDER_MASTER,
      DUOYONG_NAME_PICK_DEPARTMENT,       DUOYONG_NAME_VERSION_TEXT,
      DUOYONG_NAME_INTERFACE_TEXT};
  return names;
}

uint32_t arg(const char* text) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(text)); }

}  // namespace

void export_table_group(Context& c) {
  Module m(c.module_path());
  const ExportDirectory dir = read_export_directory(m.handle());
  const auto& names = listed_names();

  // Exactly the 19 names, by name, ordinals 1 to 19: no decorated or undecorated twins, no
  // entries without a name.
  EXPECT_EQ(dir.ordinal_base, 1) << "ordinal base";
  EXPECT_EQ(dir.function_count, 19) << "entries of the export address table";
  std::string table, expected;
  for (const auto& n : dir.names) table += " " + std::to_string(n.ordinal) + ":" + shown(n.name);
  for (std::size_t i = 0; i < names.size(); ++i) {
    expected += " " + std::to_string(i + 1) + ":" + shown(names[i]);
  }
  EXPECT_TRUE(table == expected) << "the name table, in its order, with ordinals:\n    actual:  " +
                                        table + "\n    expected:" + expected;
  // The loader searches the name table by bytes, and the ordinals follow the same order.
  for (std::size_t i = 1; i < names.size(); ++i) {
    EXPECT_TRUE(std::strcmp(names[i - 1].c_str(), names[i].c_str()) < 0)
        << shown(names[i - 1]) + " sorts before " + shown(names[i]) + " by bytes";
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    const FARPROC by_name = GetProcAddress(m.handle(), names[i].c_str());
    const FARPROC by_ordinal =
        GetProcAddress(m.handle(), MAKEINTRESOURCEA(static_cast<WORD>(i + 1)));
    EXPECT_TRUE(by_name != nullptr && by_name == by_ordinal)
        << "GetProcAddress finds " + shown(names[i]) + " by name and by ordinal " +
               std::to_string(i + 1);
    EXPECT_PRED_FORMAT2(gbk::same_text, header_names()[i], names[i])
        << "duoyong.h name of ordinal " + std::to_string(i + 1);
  }
}

void calling_convention_group(Context& c) {
  Module m(c.module_path());
  const Exports e(m);
  StderrCapture quiet;  // the missing host libraries are reported here; that is another group's
  const char* empty = "";
  struct Case {
    const char* what;
    const void* function;
    std::vector<uint32_t> args;  // arguments that stop at the first check or do no harm
  };
  // The window exports (类别设置, 配置项管理, 添加人员, 选择部门) are left out: they open windows.
  const std::vector<Case> cases = {
      {"read_category_tree",
       reinterpret_cast<const void*>(e.read_category_tree),
       {0, 0, arg(empty), 0, arg(empty), 0}},
      {"read_time_tree",
       reinterpret_cast<const void*>(e.read_time_tree),
       {0, 0, arg(empty), arg(empty), 0, 0, 0, 0}},
      {"branch_numbers",
       reinterpret_cast<const void*>(e.branch_numbers),
       {0, arg(empty), arg(empty), arg(empty)}},
      {"config_value", reinterpret_cast<const void*>(e.config_value), {0, arg(empty), arg(empty)}},
      {"delete_order",
       reinterpret_cast<const void*>(e.delete_order),
       {0, arg(empty), arg(empty), arg(empty), arg(empty), arg(empty), arg(empty)}},
      {"transfer_failure_text",
       reinterpret_cast<const void*>(e.transfer_failure_text),
       {1, arg("-1")}},
      {"next_document_number",
       reinterpret_cast<const void*>(e.next_document_number),
       {0, arg(empty), arg(empty), arg(empty)}},
      {"has_classification", reinterpret_cast<const void*>(e.has_classification), {0, arg(empty)}},
      {"add_top_category",
       reinterpret_cast<const void*>(e.add_top_category),
       {0, arg(empty), arg(empty), arg(empty), arg(empty), 0}},
      {"add_order_master",
       reinterpret_cast<const void*>(e.add_order_master),
       {0, arg(empty), arg(empty), arg(empty)}},
  };
  for (const auto& k : cases) {
    const auto count = static_cast<uint32_t>(k.args.size());
    EXPECT_EQ(dy_bytes_popped_by(k.function, k.args.data(), count), 4 * count)
        << std::string(k.what) + " removes its arguments (stdcall)";
  }
  c.boxes.take();  // the argument errors of the tree exports and 生成编号
}

}  // namespace wt
