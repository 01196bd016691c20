// 窗口_配置项管理 with 窗口_配置项编辑 and, picked from the dialog, 窗口_类别设置, as window
// scenarios: the configuration classification
//   系统配置 (pz_pzx_1) > 打印 (pz_pzx_2), 界面 (pz_pzx_3) > 字体 (pz_pzx_4)
// with seven items in the branch of 系统配置 (three a page in list scheme "012_008") and one
// outside it.
#pragma once

#include <string>
#include <vector>

#include "window_scenario.h"

namespace scenarios {

// Every table the manager reads is reset, so that the scenarios also run on a shared database;
// pz is truncated so that its ids start at 1 each time.
inline std::vector<std::string> config_window_data() {
  // The statements run in list order: each table is emptied of old rows before it is filled.
  // Truncating pz restarts its auto-increment, which a delete would not, so the eight rows get ids
  // 1 to 8 in the order written. 份数 alone was last changed by E002, which the modification
  // scenario depends on, and 别处 sits under rzbl_1 so that a listing of the whole branch can be
  // seen to leave it out.
  return {
      "delete from personmanage_sort",
      "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,`修改编号`) "
      "values (1,'pz_pzx_1','系统配置','0','pz_pzx','1'),"
      "(2,'pz_pzx_2','打印','pz_pzx_1','pz_pzx','101'),"
      "(3,'pz_pzx_3','界面','pz_pzx_1','pz_pzx','102'),"
      "(4,'pz_pzx_4','字体','pz_pzx_3','pz_pzx','10201')",
      "truncate table pz",
      "insert into pz (`配置项`,`内容`,`备注`,`最后修改人员`,`最后修改时间`,`类别编号`,`模块号`) "
      "values ('系统名称','多用','','E001','2007-01-29 10:00:00','pz_pzx_1','*'),"
      "('打印机','HP','','E001','2007-01-29 10:00:00','pz_pzx_2','043'),"
      "('份数','1','','E002','2007-01-29 10:00:00','pz_pzx_2','043'),"
      "('纸张','A4','','E001','2007-01-29 10:00:00','pz_pzx_2','*'),"
      "('宋体','9','','E001','2007-01-29 10:00:00','pz_pzx_4','043'),"
      "('字号','12','','E001','2007-01-29 10:00:00','pz_pzx_3','043'),"
      "('启动页','订单','','E001','2007-01-29 10:00:00','pz_pzx_1','012'),"
      "('别处','v','','E001','2007-01-29 10:00:00','rzbl_1','043')",
      "delete from host_schemes where `code`='012_008'",
      "insert into host_schemes (`code`,`employee`,`number`,`columns`,`page_size`) values "
      "('012_008','','8001','配置项,内容,模块号',3)",
      "replace into host_permissions (`employee`,`menu`,`rights`) values "
      "('E001','1095','50,51,52')",
  };
}

// Ordering by id returns the rows in insertion order, so expected rows can be written as a plain
// list with additions at the end. Category and last employee are selected because the list window
// does not show them: after the modification 份数 goes from "份数|1|043|pz_pzx_2|E002" to
// "份数|2|043|pz_pzx_2|E001".
inline const char* const kConfigItems =
    "select `配置项`,`内容`,`模块号`,`类别编号`,`最后修改人员` from pz order by `id`";

// The selected category comes first, then the categories below it, including 字体, which lies two
// levels down under 界面. Seven of the eight rows match. The text is pasted into expected "fill"
// entries, so the order of the conditions and the spacing belong to the expectation and not just
// the set of rows they select.
inline const char* const kBranchItems =
    "select * from pz where `类别编号`='pz_pzx_1' or `类别编号`='pz_pzx_2' or "
    "`类别编号`='pz_pzx_3' or `类别编号`='pz_pzx_4'";
// 打印 has no sub-categories, so its branch is a single condition. It matches 打印机, 份数 and 纸张, which
// fill one page of three exactly; that gives "标签_行: 3/3" and makes the row indexes 0, 1 and 2 used
// by the later scenarios refer to these items in this order.
inline const char* const kPrintItems = "select * from pz where `类别编号`='pz_pzx_2'";

// The items of the selected category read into the list, from its first page.
inline std::vector<std::string> items_listed(const std::string& statement) {
  // These are entries in the form journal_line produces. The two traces keep their long form
  // because the reporter is a routine name and not the employee, while the pager's own reports
  // shorten to "pager". In the fill entry 8001 is the scheme number from the fixture, then come
  // the flag, page 1 and the statement; a listing of another page has to be written out, as the
  // paging scenario does.
  return {"trace 001_043_2001_031 外部接口_取类别编号 2.0.00.07.0123",
          "trace 001_043_2001_032 子程序_取类别编号1 2.0.00.07.0123",
          "pager 001_ec_Korlan_1001_002",
          "fill 8001 1 1 " + statement,
          "pager 001_ec_Korlan_1001_002",
          "count 8001",
          "pager 001_ec_Korlan_1001_004"};
}

// The creation: the scheme, the pager, the classification read, its first category expanded
// (the tree reports the program's first expansion, and the expansion reads nothing new: its
// children are there), 系统配置 selected.
inline std::vector<std::string> manager_opening() {
  // The first 读类别到树 entry is the read; the second begins the expansion, which stops after 是否已扩展
  // because the children are already there. Expanding 界面 in a later scenario starts with the same
  // three entries but goes on to fetch the item's value and replace its placeholder child. The
  // vector type is spelled out because a bare braced list cannot be an operand of +.
  return std::vector<std::string>{"default_scheme 012_008",
                                  "pager 001_ec_Korlan_1001_001",
                                  "pager 001_ec_Korlan_1001_004",
                                  "trace 001_043_2001_024 外部接口_读类别到树 2.0.00.07.0123",
                                  "trace 001_043_2001_024 外部接口_读类别到树 2.0.00.07.0123",
                                  "trace 001_043_2001_025 内部接口_取一索引项句柄 2.0.00.07.0123",
                                  "trace 001_043_2001_027 内部接口_是否已扩展 2.0.00.07.0123"} +
         items_listed(kBranchItems);
}

// A toolbar command's refresh: the tree read again, then the list of the remembered category
// once by the selection of the remembered item and once by the refresh itself.
inline std::vector<std::string> manager_refresh(const std::string& statement) {
  // With seven entries per listing this makes fifteen: one tree read and two identical listings.
  // Both use the same statement because the category remembered from before the command is
  // selected again. The refresh is expected after an addition, a modification, a deletion and a
  // filter closed without a condition, and also after a deletion that was answered no.
  return std::vector<std::string>{"trace 001_043_2001_024 外部接口_读类别到树 2.0.00.07.0123"} +
         items_listed(statement) + items_listed(statement);
}

// Each scenario gives its title, the fixture, the answers to host questions, the export with its
// arguments, the actions for each window, the expected output, the result, the message boxes, the
// journal, and last a query with the rows it must return. Scenarios that change or might change pz
// use that query; the others leave it empty. Among the answers, 5 lets the command go ahead and 6
// declines it.
inline std::vector<WindowScenario> config_window_scenarios() {
  // Every scenario carries the full reset, so none depends on what an earlier one left in pz. The
  // addition ends with ten rows and the confirmed deletion with six, yet the scenarios after them
  // again expect the original eight, with 份数 back at 1 and owned by E002.
  const auto data = config_window_data();
  // E001 is also kScenarioEmployee, so journal_line shortens the traces made under this number, as
  // in "trace 001_043_2003_001". It is the employee given rights on menu 1095 by the fixture, and
  // the one recorded on added and modified items. Another number here would change the journals
  // and the expected rows alike.
  const std::vector<std::string> args = {"E001"};
  // This is the journal prefix of the scenarios whose first action selects 打印: the fourteen
  // entries of the opening, then seven for the listing. The first two scenarios stay on the branch
  // of 系统配置 and use manager_opening alone. An action placed before that selection would need its
  // entries inserted between the two parts.
  const auto opened_on_print = manager_opening() + items_listed(kPrintItems);
  // Row indexes count from 0 within the page shown: picking "1" under 打印 means 份数, and adding "0"
  // and "2" leaves only 份数 after the deletion. Seven items at three a page give pages of 3, 3 and
  // 1, hence "3/7" and finally "1/7". After the two additions the label reads "3/4", because 边距 is
  // filed under 打印 while the second item has an empty category and shows up only in the closing
  // query. That item's quotes and backslashes must reach the table unchanged.
  return {
      {"the manager opens on the first category's branch, a page of it",
       data,
       {},
       Export::config_manager,
       args,
       {{"窗口_配置项管理",
         {{Act::read_tree, "树型框_配置项"},
          {Act::read_rows, "超级列表框_显示"},
          {Act::read_text, "标签_页"},
          {Act::read_text, "标签_行"}}}},
       {"opened 配置项管理", "树型框_配置项:", "  系统配置", "    打印", "    界面",
        "      数据读取中......", "超级列表框_显示:", "  系统名称|多用|*", "  打印机|HP|043",
        "  份数|1|043", "标签_页: 1/3", "标签_行: 3/7"},
       "0",
       {},
       manager_opening(),
       "",
       {}},
      {"paging through the branch to the next, the last and the first page",
       data,
       {},
       Export::config_manager,
       args,
       {{"窗口_配置项管理",
         {{Act::click, "超级按钮_下页"},
          {Act::read_rows, "超级列表框_显示"},
          {Act::read_text, "标签_页"},
          {Act::read_text, "标签_行"},
          {Act::click, "超级按钮_尾页"},
          {Act::read_rows, "超级列表框_显示"},
          {Act::read_text, "标签_页"},
          {Act::read_text, "标签_行"},
          {Act::click, "超级按钮_首页"},
          {Act::read_text, "标签_页"}}}},
       {"opened 配置项管理", "超级列表框_显示:", "  纸张|A4|*", "  宋体|9|043", "  字号|12|043",
        "标签_页: 2/3", "标签_行: 3/7", "超级列表框_显示:", "  启动页|订单|012", "标签_页: 3/3",
        "标签_行: 1/7", "标签_页: 1/3"},
       "0",
       {},
       manager_opening() +
           std::vector<std::string>{
               // 下页 and 尾页 are the pager's own moves; 首页 reads the category again.
               "pager 001_ec_Korlan_1001_009", std::string("fill 8001 1 2 ") + kBranchItems,
               "pager 001_ec_Korlan_1001_004", "pager 001_ec_Korlan_1001_007",
               std::string("fill 8001 1 3 ") + kBranchItems, "pager 001_ec_Korlan_1001_004"} +
           items_listed(kBranchItems),
       "",
       {}},
      {"selecting a category lists its items; expanding one loads its sub-categories",
       data,
       {},
       Export::config_manager,
       args,
       {{"窗口_配置项管理",
         {{Act::select_item, "树型框_配置项", "打印"},
          {Act::read_rows, "超级列表框_显示"},
          {Act::read_text, "标签_行"},
          {Act::expand_item, "树型框_配置项", "界面"},
          {Act::read_tree, "树型框_配置项"},
          {Act::select_item, "树型框_配置项", "字体"},
          {Act::read_rows, "超级列表框_显示"}}}},
       {"opened 配置项管理", "超级列表框_显示:", "  打印机|HP|043", "  份数|1|043", "  纸张|A4|*",
        "标签_行: 3/3", "树型框_配置项:", "  系统配置", "    打印", "    界面", "      字体",
        "超级列表框_显示:", "  宋体|9|043"},
       "0",
       {},
       opened_on_print +
           std::vector<std::string>{"trace 001_043_2001_024 外部接口_读类别到树 2.0.00.07.0123",
                                    "trace 001_043_2001_025 内部接口_取一索引项句柄 2.0.00.07.0123",
                                    "trace 001_043_2001_027 内部接口_是否已扩展 2.0.00.07.0123",
                                    "trace 001_043_2001_028 内部接口_取项目数值 2.0.00.07.0123",
                                    "trace 001_043_2001_030 内部接口_是否有子 2.0.00.07.0123",
                                    "trace 001_043_2001_029 内部接口_取第一子句柄 2.0.00.07.0123",
                                    "trace 001_043_2001_030 内部接口_是否有子 2.0.00.07.0123"} +
           items_listed("select * from pz where `类别编号`='pz_pzx_4'"),
       "",
       {}},
      {"adding items through the dialog, one filed under a category picked in the settings "
       "window",
       data,
       {},
       Export::config_manager,
       args,
       {{"窗口_配置项管理",
         {{Act::select_item, "树型框_配置项", "打印"},
          {Act::toolbar_click, "工具条_管理", "0"},
          {Act::read_rows, "超级列表框_显示"},
          {Act::read_text, "标签_行"}}},
        {"窗口_配置项编辑",
         {{Act::type, "编辑框_配置项名称", "边距"},
          {Act::type, "编辑框_内容", "10"},
          {Act::type, "编辑框_模块员", "043"},
          {Act::click, "超级按钮_选择类别"},
          {Act::read_text, "编辑框_类别编号"},
          {Act::click, "超级按钮_确定"},
          {Act::read_text, "编辑框_配置项名称"},
          {Act::type, "编辑框_配置项名称", "O'Brien\\"},
          {Act::type, "编辑框_内容", "C:\\'x'"},
          {Act::type, "编辑框_模块员", "*"},
          {Act::click, "超级按钮_确定"},
          {Act::click, "超级按钮_取消"}}},
        {"窗口_类别设置", {{Act::double_click_item, "树型框_类别", "打印"}}}},
       {"opened 配置项管理", "opened 添加配置内容", "opened 配置类别", "编辑框_类别编号: 打印",
        "编辑框_配置项名称: ", "超级列表框_显示:", "  打印机|HP|043", "  份数|1|043", "  纸张|A4|*",
        "标签_行: 3/4"},
       "0",
       {"配置项已添加。|提示", "配置项已添加。|提示"},
       opened_on_print +
           std::vector<std::string>{
               // 选择类别: the category window as a picker, 打印 double-clicked.
               "permissions 1095", "trace 001_043_2003_001",
               "trace 001_043_2001_024 外部接口_读类别到树 2.0.00.07.0123",
               "trace 001_043_2003_002", "trace 001_043_2001_001", "trace 001_043_2001_001",
               "trace 001_043_2001_001", "trace 001_043_2003_009", "trace 001_043_2001_014",
               "log 00007 personmanage_sort|select `类别编号`,`id` ,`类别名称` from "
               "personmanage_sort where `id`='2'and `分类项`='pz_pzx' order by `id`",
               "trace 001_043_2003_010", "begin pz", "commit pz", "message 001_043_00022",
               "begin pz", "commit pz", "message 001_043_00022"} +
           manager_refresh(kPrintItems),
       kConfigItems,
       // The dialog empties its fields after an addition, the picked category with them.
       {"系统名称|多用|*|pz_pzx_1|E001", "打印机|HP|043|pz_pzx_2|E001", "份数|1|043|pz_pzx_2|E002",
        "纸张|A4|*|pz_pzx_2|E001", "宋体|9|043|pz_pzx_4|E001", "字号|12|043|pz_pzx_3|E001",
        "启动页|订单|012|pz_pzx_1|E001", "别处|v|043|rzbl_1|E001", "边距|10|043|pz_pzx_2|E001",
        "O'Brien\\|C:\\'x'|*||E001"}},
      {"modifying another employee's item after the host's question",
       data,
       {{"001_043_00046", 5}},
       Export::config_manager,
       args,
       {{"窗口_配置项管理",
         {{Act::select_item, "树型框_配置项", "打印"},
          {Act::pick_row, "超级列表框_显示", "1"},
          {Act::toolbar_click, "工具条_管理", "1"},
          {Act::read_rows, "超级列表框_显示"}}},
        {"窗口_配置项编辑",
         {{Act::read_text, "编辑框_配置项名称"},
          {Act::read_text, "编辑框_类别编号"},
          {Act::read_text, "编辑框_内容"},
          {Act::type, "编辑框_内容", "2"},
          {Act::click, "超级按钮_确定"}}}},
       {"opened 配置项管理", "opened 修改配置内容", "编辑框_配置项名称: 份数",
        "编辑框_类别编号: 打印", "编辑框_内容: 1", "超级列表框_显示:", "  打印机|HP|043",
        "  份数|2|043", "  纸张|A4|*"},
       "0",
       {"配置项已修改。|提示"},
       opened_on_print +
           std::vector<std::string>{"message 001_043_00046", "begin pz", "commit pz",
                                    "message 001_043_00023"} +
           manager_refresh(kPrintItems),
       kConfigItems,
       {"系统名称|多用|*|pz_pzx_1|E001", "打印机|HP|043|pz_pzx_2|E001", "份数|2|043|pz_pzx_2|E001",
        "纸张|A4|*|pz_pzx_2|E001", "宋体|9|043|pz_pzx_4|E001", "字号|12|043|pz_pzx_3|E001",
        "启动页|订单|012|pz_pzx_1|E001", "别处|v|043|rzbl_1|E001"}},
      {"deleting the selected rows after the host's question",
       data,
       {{"001_043_00014", 5}},
       Export::config_manager,
       args,
       {{"窗口_配置项管理",
         {{Act::select_item, "树型框_配置项", "打印"},
          {Act::add_row, "超级列表框_显示", "0"},
          {Act::add_row, "超级列表框_显示", "2"},
          {Act::toolbar_click, "工具条_管理", "2"},
          {Act::read_rows, "超级列表框_显示"}}}},
       {"opened 配置项管理", "超级列表框_显示:", "  份数|1|043"},
       "0",
       {"配置项已删除。|提示"},
       opened_on_print +
           std::vector<std::string>{"message 001_043_00014", "begin pz", "commit pz",
                                    "message 001_043_00016"} +
           manager_refresh(kPrintItems),
       kConfigItems,
       {"系统名称|多用|*|pz_pzx_1|E001", "份数|1|043|pz_pzx_2|E002", "宋体|9|043|pz_pzx_4|E001",
        "字号|12|043|pz_pzx_3|E001", "启动页|订单|012|pz_pzx_1|E001", "别处|v|043|rzbl_1|E001"}},
      {"deleting answered no keeps the rows and still refreshes",
       data,
       {{"001_043_00014", 6}},
       Export::config_manager,
       args,
       {{"窗口_配置项管理",
         {{Act::select_item, "树型框_配置项", "打印"},
          {Act::pick_row, "超级列表框_显示", "1"},
          {Act::toolbar_click, "工具条_管理", "2"},
          {Act::read_rows, "超级列表框_显示"}}}},
       {"opened 配置项管理", "超级列表框_显示:", "  打印机|HP|043", "  份数|1|043", "  纸张|A4|*"},
       "0",
       {},
       opened_on_print + std::vector<std::string>{"message 001_043_00014"} +
           manager_refresh(kPrintItems),
       "select count(*) from pz",
       {"8"}},
      {"a filter closed without a condition reloads the category's list",
       data,
       {},
       Export::config_manager,
       args,
       {{"窗口_配置项管理",
         {{Act::select_item, "树型框_配置项", "打印"},
          {Act::toolbar_click, "工具条_管理", "4"},
          {Act::read_tree, "树型框_配置项"},
          {Act::read_rows, "超级列表框_显示"}}},
        {"窗口_筛选", {}}},
       {"opened 配置项管理", "opened 筛选", "树型框_配置项:", "  系统配置", "    打印", "    界面",
        "      数据读取中......", "超级列表框_显示:", "  打印机|HP|043", "  份数|1|043",
        "  纸张|A4|*"},
       "0",
       {},
       opened_on_print +
           std::vector<std::string>{"filter 012_008 select * from pz", "default_scheme 012_008"} +
           manager_refresh(kPrintItems),
       "",
       {}},
  };
}

}  // namespace scenarios
