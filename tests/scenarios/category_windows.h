// 窗口_类别设置 with 窗口_类别编辑 and 窗口_删除确认, as window scenarios: the log classification
//   工作日志 (rzbl_1, 修改编号 1) > 会议记录 (rzbl_2, 101) > 周会 (rzbl_3, 10101)
//                               > 出差 (rzbl_4, 102)
// with the main table rz (标题, 类别编号) and list scheme "012_009" (columns 标题,类别编号).
#pragma once

#include <string>
#include <vector>

#include "window_scenario.h"

namespace scenarios {

// The statements depend on their order: old category rows go before the new ones arrive, and rz is
// dropped before it is created, so each scenario starts with exactly four categories and no
// records. 上级编号 holds the parent's 类别编号, with '0' at the top. The ids matter as well, because the
// deletion scenarios expect them in logged queries: `id`='4' for 出差 and `id`='2' for 会议记录. The
// rights 50, 51 and 52 are those that adding, modifying and deleting ask for; without one of them
// the matching has_permission line would no longer end as expected.
inline std::vector<std::string> category_window_data() {
  return {
      "delete from personmanage_sort",
      "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,`图标索引`,"
      "`修改编号`) values (1,'rzbl_1','工作日志','0','日志类别',1,'1'),"
      "(2,'rzbl_2','会议记录','rzbl_1','日志类别',2,'101'),"
      "(3,'rzbl_3','周会','rzbl_2','日志类别',3,'10101'),"
      "(4,'rzbl_4','出差','rzbl_1','日志类别',2,'102')",
      "drop table if exists rz",
      "create table rz (`id` int not null auto_increment primary key, `标题` varchar(100) not "
      "null default '', `类别编号` varchar(100) not null default '', `编号` varchar(100) not "
      "null default '') engine=InnoDB default charset=gbk",
      "delete from host_schemes where `code`='012_009'",
      "insert into host_schemes (`code`,`employee`,`number`,`columns`,`page_size`) values "
      "('012_009','','9001','标题,类别编号',20)",
      "replace into host_permissions (`employee`,`menu`,`rights`) values "
      "('E001','043_01','50,51,52')",
  };
}

// The arguments of 外部接口_类别设置: rz records filed under their category, single table,
// deletion allowed.
inline std::vector<std::string> category_settings_arguments() {
  // Positional, and several values come back in the expected output, so a change here must be
  // repeated there. 设置日志类别 is the title in the "opened" line, 日志的类别 the text of 标签1, 删除日志类别 the
  // title of the deletion window and 以下日志将一并删除 its prompt. New category numbers start with rzbl_,
  // as in rzbl_5. The scheme 012_009, the table rz with its column 类别编号, the menu 043_01 and the
  // employee E001 must match the rows that category_window_data() creates.
  return {"日志类别",
          "设置日志类别",
          "日志的类别",
          "rzbl_",
          "0",
          "删除日志类别",
          "以下日志将一并删除",
          "012_009",
          "1",
          "rz",
          "类别编号",
          "",
          "",
          "",
          "1",
          "043_01",
          "E001"};
}

// Calls expected from the start of the export until the window is ready for its first step. Every
// scenario's call list begins with these lines, so a change in the opening sequence is made here
// once.
inline std::vector<std::string> settings_opening() {
  // These lines keep the routine name and version of the tree load, unlike the picker fixture's
  // journal, which drops such traces.
  return {"permissions 043_01",
          "trace 001_043_2003_001",
          "trace 001_043_2001_024 外部接口_读类别到树 2.0.00.07.0123",
          "trace 001_043_2003_002",
          "trace 001_043_2001_001",
          "trace 001_043_2001_001",
          "trace 001_043_2001_001"};
}

// Expected after the adding, modifying and deleting scenarios have done their work: the tree is
// loaded again, without the permission query and the other opening traces. The reload also
// explains why 会议记录, where it still exists, shows the placeholder in the tree read afterwards: its
// children are not listed until it is expanded.
inline std::vector<std::string> settings_refill() {
  return {"trace 001_043_2001_024 外部接口_读类别到树 2.0.00.07.0123"};
}

// Ends every scenario's call list, including those whose steps contain no Act::close.
inline std::vector<std::string> settings_closing() { return {"trace 001_043_2003_010"}; }

// Reads the categories back from the database after a run, independently of what the tree showed.
// Ordering by `id` gives a fixed sequence, with added categories behind the original four. The
// expected rows join the four columns with "|": rzbl_4|出差|rzbl_1|102. The last scenario checks rz
// instead.
inline const char* const kCategoryRows =
    "select `类别编号`,`类别名称`,`上级编号`,`修改编号` from personmanage_sort where "
    "`分类项`='日志类别' order by `id`";

inline std::vector<WindowScenario> category_window_scenarios() {
  const auto data = category_window_data();
  const auto args = category_settings_arguments();
  return {
      {"the settings window shows the classification and closes",
       data,
       {},
       Export::category_settings,
       args,
       {{"窗口_类别设置",
         {{Act::read_text, "标签1"}, {Act::read_tree, "树型框_类别"}, {Act::close}}}},
       {"opened 设置日志类别", "标签1: 日志的类别", "树型框_类别:", "  工作日志", "    会议记录",
        "      数据读取中......", "    出差"},
       "",
       {},
       settings_opening() + settings_closing(),
       kCategoryRows,
       {"rzbl_1|工作日志|0|1", "rzbl_2|会议记录|rzbl_1|101", "rzbl_3|周会|rzbl_2|10101",
        "rzbl_4|出差|rzbl_1|102"}},
      {"adding a category under the selected one, twice, with quotes and backslashes",
       data,
       {},
       Export::category_settings,
       args,
       {{"窗口_类别设置",
         {{Act::select_item, "树型框_类别", "会议记录"},
          {Act::click, "超级按钮_新建"},
          {Act::read_tree, "树型框_类别"},
          {Act::close}}},
        {"窗口_类别编辑",
         {{Act::read_text, "编辑框_说明"},
          {Act::type, "编辑框_修改编号", "10102"},
          {Act::type, "编辑框_名称", "月会"},
          {Act::click, "超级按钮_确定"},
          {Act::read_text, "编辑框_名称"},
          {Act::type, "编辑框_修改编号", "10103"},
          {Act::type, "编辑框_名称", "O'Brien\\年会"},
          {Act::click, "超级按钮_确定"},
          {Act::click, "超级按钮_取消"}}}},
       {"opened 设置日志类别", "opened 添加类别",
        "编辑框_说明: 父类别编号为：“101” 父项名为：“会议记录”", "编辑框_名称: ", "树型框_类别:",
        "  工作日志", "    会议记录", "      数据读取中......", "    出差"},
       "",
       {"类别已添加。|提示", "类别已添加。|提示"},
       settings_opening() +
           std::vector<std::string>{
               "trace 001_043_2003_003",
               "has_permission 50 1",
               "trace 001_043_2004_001",
               "trace 001_043_2004_002",
               "trace 001_043_2001_001",
               "trace 001_043_2001_001",
               "trace 001_043_2001_001",
               "trace 001_043_2004_004",
               "trace 001_043_2004_003",
               "log 00007 personmanage_sort| select max( cast( SUBSTRING_INDEX(`类别编号`, '_', "
               "-1) as "
               "signed)) as '最大值' from `personmanage_sort` where `分类项`='日志类别'",
               "begin personmanage_sort",
               "commit personmanage_sort",
               "message 001_043_00031",
               "trace 001_043_2004_004",
               "trace 001_043_2004_003",
               "log 00007 personmanage_sort| select max( cast( SUBSTRING_INDEX(`类别编号`, '_', "
               "-1) as "
               "signed)) as '最大值' from `personmanage_sort` where `分类项`='日志类别'",
               "begin personmanage_sort",
               "commit personmanage_sort",
               "message 001_043_00031",
               "trace 001_043_2004_005"} +
           settings_refill() + settings_closing(),
       kCategoryRows,
       {"rzbl_1|工作日志|0|1", "rzbl_2|会议记录|rzbl_1|101", "rzbl_3|周会|rzbl_2|10101",
        "rzbl_4|出差|rzbl_1|102", "rzbl_5|月会|rzbl_2|10102", "rzbl_6|O'Brien\\年会|rzbl_2|10103"}},
      {"modifying renames the selected category",
       data,
       {},
       Export::category_settings,
       args,
       {{"窗口_类别设置",
         {{Act::select_item, "树型框_类别", "出差"},
          {Act::click, "超级按钮_修改"},
          {Act::read_tree, "树型框_类别"}}},
        {"窗口_类别编辑",
         {{Act::read_text, "编辑框_修改编号"},
          {Act::read_text, "编辑框_名称"},
          {Act::type, "编辑框_名称", "外出"},
          {Act::click, "超级按钮_确定"}}}},
       {"opened 设置日志类别", "opened 修改类别", "编辑框_修改编号: 102", "编辑框_名称: 出差",
        "树型框_类别:", "  工作日志", "    会议记录", "      数据读取中......", "    外出"},
       "",
       {"类别已修改。|提示"},
       settings_opening() +
           std::vector<std::string>{
               "trace 001_043_2003_004", "has_permission 51 1", "trace 001_043_2004_001",
               "trace 001_043_2004_002", "trace 001_043_2001_001", "trace 001_043_2001_001",
               "trace 001_043_2001_001", "trace 001_043_2004_004", "begin personmanage_sort",
               "trace 001_043_2001_014", "commit personmanage_sort", "message 001_043_00033"} +
           settings_refill() + settings_closing(),
       kCategoryRows,
       {"rzbl_1|工作日志|0|1", "rzbl_2|会议记录|rzbl_1|101", "rzbl_3|周会|rzbl_2|10101",
        "rzbl_4|外出|rzbl_1|102"}},
      {"deleting a leaf without records goes after the host's question",
       data,
       {{"001_043_00037", 5}},
       Export::category_settings,
       args,
       {{"窗口_类别设置",
         {{Act::select_item, "树型框_类别", "出差"},
          {Act::click, "超级按钮_删除"},
          {Act::read_tree, "树型框_类别"}}}},
       {"opened 设置日志类别", "树型框_类别:", "  工作日志", "    会议记录",
        "      数据读取中......"},
       "",
       {"类别已删除。|提示"},
       settings_opening() +
           std::vector<std::string>{
               "trace 001_043_2003_006", "has_permission 52 1", "trace 001_043_2001_016",
               "log 00007 personmanage_sort|select * from personmanage_sort where `id`='4'",
               "trace 001_043_2001_017",
               "log 00007 personmanage_sort|set statement max_recursive_iterations=1000 for with "
               "recursive `duoyong_branch_rows`(`r`,`p`,`i`,`n`) as (select p.`k`,t.`id`,t.`id`,"
               "t.`类别编号` from (select 0 as `k`,'rzbl_4' as `n`) as p join `personmanage_sort` "
               "as t "
               "on t.`上级编号`=p.`n` where t.`分类项`='日志类别' union select -1,b.`i`,t.`id`,"
               "t.`类别编号` from `duoyong_branch_rows` as b join `personmanage_sort` as t on "
               "t.`上级编号`=b.`n` where t.`分类项`='日志类别' and length(b.`n`)>0) select "
               "`r`,`p`,`i`,`n` from `duoyong_branch_rows`",
               "trace 001_043_2001_018",
               "log 00007 rz|select `类别编号`,`id` from `rz` where `类别编号`='rzbl_4'",
               "message 001_043_00037", "trace 001_043_2001_019", "begin personmanage_sort",
               "commit personmanage_sort", "log 00005 personmanage_sort", "message 001_043_00038"} +
           settings_refill() + settings_closing(),
       kCategoryRows,
       {"rzbl_1|工作日志|0|1", "rzbl_2|会议记录|rzbl_1|101", "rzbl_3|周会|rzbl_2|10101"}},
      {"deleting a branch with records lists them in the deletion window and deletes them",
       data + std::vector<std::string>{"insert into rz (`id`,`标题`,`类别编号`) values "
                                       "(1,'周会纪要','rzbl_3'),(2,'会议通知','rzbl_2'),"
                                       "(3,'出差一','rzbl_4')"},
       {},
       Export::category_settings,
       args,
       {{"窗口_类别设置",
         {{Act::select_item, "树型框_类别", "会议记录"},
          {Act::click, "超级按钮_删除"},
          {Act::read_tree, "树型框_类别"}}},
        {"窗口_删除确认",
         {{Act::read_text, "标签_提示"},
          {Act::read_rows, "超级列表框_日志表"},
          {Act::click, "超级按钮_确定"}}}},
       {"opened 设置日志类别", "opened 删除日志类别", "标签_提示: 以下日志将一并删除",
        "超级列表框_日志表:", "  周会纪要|rzbl_3", "  会议通知|rzbl_2",
        "树型框_类别:", "  工作日志", "    出差"},
       "",
       {"类别及其记录已删除。|提示"},
       settings_opening() +
           std::vector<std::string>{
               "trace 001_043_2003_006",
               "has_permission 52 1",
               "trace 001_043_2001_016",
               "log 00007 personmanage_sort|select * from personmanage_sort where `id`='2'",
               "trace 001_043_2001_017",
               "log 00007 personmanage_sort|set statement max_recursive_iterations=1000 for with "
               "recursive `duoyong_branch_rows`(`r`,`p`,`i`,`n`) as (select p.`k`,t.`id`,t.`id`,"
               "t.`类别编号` from (select 0 as `k`,'rzbl_2' as `n`) as p join `personmanage_sort` "
               "as t "
               "on t.`上级编号`=p.`n` where t.`分类项`='日志类别' union select -1,b.`i`,t.`id`,"
               "t.`类别编号` from `duoyong_branch_rows` as b join `personmanage_sort` as t on "
               "t.`上级编号`=b.`n` where t.`分类项`='日志类别' and length(b.`n`)>0) select "
               "`r`,`p`,`i`,`n` from `duoyong_branch_rows`",
               "trace 001_043_2001_018",
               "log 00007 rz|select p.`k`,t.`id` from (select 0 as `k`,'rzbl_3' as `n` union "
               "all select 1,'rzbl_2') as p join `rz` as t on t.`类别编号`=p.`n`",
               "trace 001_043_2006_001",
               "default_scheme 012_009",
               "pager 001_ec_Korlan_1001_001",
               "pager 001_ec_Korlan_1001_004",
               "pager 001_ec_Korlan_1001_002",
               "fill 9001 1 1 select * from `rz` where `id` in (1,2)",
               "pager 001_ec_Korlan_1001_002",
               "count 9001",
               "pager 001_ec_Korlan_1001_004",
               "trace 001_043_2006_002",
               "trace 001_043_2001_001",
               "trace 001_043_2006_003",
               "begin rz",
               "trace 001_043_2001_019",
               "begin personmanage_sort",
               "commit personmanage_sort",
               "log 00005 personmanage_sort",
               "commit rz",
               "log 00005 rz",
               "message 001_043_00041"} +
           settings_refill() + settings_closing(),
       "select `标题`,`类别编号` from rz order by `id`",
       {"出差一|rzbl_4"}},
  };
}

}  // namespace scenarios
