// 窗口_选择部门 and 窗口_添加人员 as window scenarios, on a small company: departments four levels
// deep (总公司 > 销售部 > 华东组 > 上海处, 华南组; 财务部; 分公司 > 仓储部), people on every level,
// log categories and the list schemes of the pickers.
// The department picker's scenarios come first: it reports under the employee number an earlier
// export has set, and none has while the module is fresh.
#pragma once

#include <string>
#include <vector>

#include "window_scenario.h"

namespace scenarios {

// The picker's read of the branch below a category in its classification, at once (the server
// has recursive WITH), as it is sent and logged; capped at a thousand levels, beyond which the
// classification would be read whole.
inline std::string branch_read(const std::string& root, const std::string& classification) {
  const std::string in = "t.`分类项`='" + classification + "'";
  return "set statement max_recursive_iterations=1000 for with recursive "
         "`duoyong_branch_rows`(`r`,`p`,`i`,`n`) as (select p.`k`,t.`id`,t.`id`,t.`类别编号` from "
         "(select 0 as `k`,'" +
         root + "' as `n`) as p join `personmanage_sort` as t on t.`上级编号`=p.`n` where " + in +
         " union select -1,b.`i`,t.`id`,t.`类别编号` from `duoyong_branch_rows` as b join "
         "`personmanage_sort` as t on t.`上级编号`=b.`n` where " +
         in + " and length(b.`n`)>0) select `r`,`p`,`i`,`n` from `duoyong_branch_rows`";
}

// The picker's read of a node's number with the branch below it, in one statement anchored on
// the item's id: the levels alternate between children in the classification and children in
// any, as it is sent and logged; capped at a thousand levels as the branch read is.
inline std::string node_branch(int id, const std::string& classification) {
  const std::string F = "'" + classification + "'";
  return "set statement max_recursive_iterations=1000 for with recursive "
         "`duoyong_picker_rows`(`d`,`p`,`i`,`n`,`o`) as (select 2,0,s.`id`,s.`类别编号`,1 from "
         "personmanage_sort as s where s.`id`='" +
         std::to_string(id) + "' and s.`分类项`=" + F +
         " union select case when b.`d`=1 then 0 else 1 "
         "end,b.`i`,t.`id`,t.`类别编号`,t.`分类项`<=>" +
         F +
         " from `duoyong_picker_rows` as b join personmanage_sort as t on t.`上级编号`=b.`n` where "
         "length(b.`n`)>0 and (b.`d`=1 or t.`分类项`=" +
         F + ")) select `d`,`p`,`i`,`n`,`o` from `duoyong_picker_rows`";
}

// The picker tree's levels as they are sent and logged: each read with whether its categories
// have children (found through the index on 上级编号), rows of any classification counting for
// the top level.
inline std::string picker_top_level(const std::string& classification) {
  return "select c.*,exists(select 1 from `personmanage_sort` g where "
         "g.`上级编号`=coalesce(c.`类别编号`,'')) as `有下级` from personmanage_sort c where "
         "c.`分类项` = '" +
         classification + "' and c.`上级编号`='0' ORDER BY c.`id`";
}

// The picker's expansion: the item's number by its id with the children it leads to, as it is
// sent and logged.
inline std::string picker_expansion(int id, const std::string& classification) {
  return "select c.*,exists(select 1 from `personmanage_sort` g where "
         "g.`上级编号`=coalesce(c.`类别编号`,'') and g.`分类项`='" +
         classification +
         "') as `有下级` from (select `类别编号` from personmanage_sort where `id`='" +
         std::to_string(id) +
         "') as s left join personmanage_sort c on c.`上级编号`=coalesce(s.`类别编号`,'') and "
         "c.`分类项`='" +
         classification + "' order by c.`id`";
}

// The picker's look for children in other classifications below the numbers (quoted and joined
// by commas), as it is sent and logged.
inline std::string others_check(const std::string& numbers, const std::string& classification) {
  return "select `id` from personmanage_sort where `上级编号` in (" + numbers +
         ") and not (`分类项` <=> '" + classification + "') limit 1";
}

// One table holds two classifications, kept apart by 分类项: the departments bm_1 to bm_8 and the log
// categories rzbl_1 to rzbl_5. The pickers identify an entry in different ways, so id and number
// both matter to the expected results. The department picker returns number and name, as in
// "bm_3,华东组"; the personnel picker returns employee numbers, or in category mode the id, so that
// rzbl_5 comes back as "18". Renumbering a row here therefore changes results as well as the
// statements in the journals.
inline std::vector<std::string> picker_window_data() {
  // Ids are written out because a delete does not restart an auto-increment counter, and the
  // expected statements name them, as in `id`='4' for 赵六. The classification table is emptied
  // completely, which also removes the categories of the configuration fixture, while host_schemes
  // loses just the two codes inserted again below. The columns of a scheme decide how a row is
  // printed: scheme 4001 gives "张三|E001", and scheme 5001 gives "会议记录|rzbl_2". The people are
  // spread so that each department's branch yields a different list.
  return {
      "delete from personmanage_sort",
      "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,`图标索引`) "
      "values (1,'bm_1','总公司','0','部门',1),(2,'bm_2','销售部','bm_1','部门',2),"
      "(3,'bm_3','华东组','bm_2','部门',3),(4,'bm_4','华南组','bm_2','部门',3),"
      "(5,'bm_5','财务部','bm_1','部门',2),(6,'bm_6','上海处','bm_3','部门',4),"
      "(7,'bm_7','分公司','0','部门',1),(8,'bm_8','仓储部','bm_7','部门',2),"
      "(14,'rzbl_1','工作日志','0','日志类别',1),(15,'rzbl_2','会议记录','rzbl_1','日志类别',2),"
      "(16,'rzbl_3','周报','rzbl_1','日志类别',2),(17,'rzbl_4','空类','0','日志类别',1),"
      "(18,'rzbl_5','例会','rzbl_2','日志类别',3)",
      "delete from personnel_file",
      "insert into personnel_file (`id`,`员工编号`,`姓名`,`所属部门`) values "
      "(1,'E001','张三','bm_2'),(2,'E002','李四','bm_3'),(3,'E003','王五','bm_4'),"
      "(4,'E004','赵六','bm_5'),(5,'E005','钱七','bm_6'),(6,'E006','孙八','bm_8'),"
      "(7,'E007','周九','bm_1')",
      "delete from host_schemes where `code` in ('012_004','012_005')",
      "insert into host_schemes (`code`,`employee`,`number`,`columns`) values "
      "('012_004','','4001','姓名,员工编号'),('012_005','','5001','类别名称,类别编号')",
  };
}

// 外部接口_添加人员: no ids yet, employee E001, the mode, several choice, 部门 unless given.
inline std::vector<std::string> personnel_arguments(const char* mode,
                                                    const char* classification = "部门",
                                                    const char* departments = "0") {
  // The nine arguments are matched by position, so the empty texts in front have to stay. The mode
  // is passed as text: with "1" the scenarios list people by department and get employee numbers
  // back, with "4" and 日志类别 they list categories and get ids. 添加收件人 is the caption that reappears
  // in the output as "opened 添加收件人". The scenarios below leave the last argument at its default.
  // None of the pointers may be null, because each is turned into a std::string.
  return {"", "", "", "E001", mode, "0", "添加收件人", classification, departments};
}

// The personnel picker opens by department: the tree read, item 0 expanded (the tree reports the
// program's first expansion) with its children read, everybody listed, the theme.
inline std::vector<std::string> personnel_opening() {
  return {"trace 001_043_2002_001",
          "trace 001_043_2001_002",
          "log 00007 personmanage_sort|" + picker_top_level("部门"),
          "default_scheme 012_004",
          "fill 4001 0 1 select * from personnel_file",
          "trace 001_043_2002_003",
          "log 00007 personmanage_sort|" + picker_expansion(1, "部门"),
          "trace 001_043_2001_004",
          "trace 001_043_2001_005",
          "trace 001_043_2001_005",
          "trace 001_043_2002_004",
          "default_scheme 012_004",
          "trace 001_043_2001_009",
          "fill 4001 1 1 select * from personnel_file",
          "trace 001_043_2001_010",
          "trace 001_043_2002_002",
          "trace 001_043_2001_001",
          "trace 001_043_2001_001",
          "trace 001_043_2001_001",
          "trace 001_043_2001_001",
          "trace 001_043_2001_001"};
}

inline std::vector<WindowScenario> picker_window_scenarios() {
  const auto data = picker_window_data();
  return {
      {"the department picker returns the category chosen after an expansion",
       data,
       {},
       Export::pick_department,
       {"部门", "选择部门"},
       {{"窗口_选择部门",
         {{Act::read_text, "标签1"},
          {Act::read_tree, "树型框_部门"},
          {Act::expand_item, "树型框_部门", "销售部"},
          {Act::select_item, "树型框_部门", "华东组"},
          {Act::read_tree, "树型框_部门"},
          {Act::click, "超级按钮_确定"}}}},
       {"opened 选择部门", "标签1: 选择部门:", "树型框_部门:", "  总公司", "    销售部",
        "      数据读取中......", "    财务部", "  分公司", "    仓储部",
        "树型框_部门:", "  总公司", "    销售部", "      华东组", "        数据读取中......",
        "      华南组", "    财务部", "  分公司", "    仓储部"},
       "bm_3,华东组",
       {},
       {"trace 001_043_2005_001  2.0.00.07.0123",
        "trace 001_043_2001_024 外部接口_读类别到树 2.0.00.07.0123",
        "trace 001_043_2005_002  2.0.00.07.0123", "trace 001_043_2001_001  2.0.00.07.0123",
        "trace 001_043_2001_001  2.0.00.07.0123", "trace 001_043_2005_003  2.0.00.07.0123",
        "trace 001_043_2001_024 外部接口_读类别到树 2.0.00.07.0123",
        "trace 001_043_2001_025 内部接口_取一索引项句柄 2.0.00.07.0123",
        "trace 001_043_2001_027 内部接口_是否已扩展 2.0.00.07.0123",
        "trace 001_043_2001_028 内部接口_取项目数值 2.0.00.07.0123",
        "trace 001_043_2001_030 内部接口_是否有子 2.0.00.07.0123",
        "trace 001_043_2001_029 内部接口_取第一子句柄 2.0.00.07.0123",
        "trace 001_043_2001_030 内部接口_是否有子 2.0.00.07.0123",
        "trace 001_043_2005_004  2.0.00.07.0123", "trace 001_043_2001_014  2.0.00.07.0123",
        "log 00007 personmanage_sort|select `类别编号`,`id` ,`类别名称` from personmanage_sort "
        "where `id`='3'and `分类项`='部门' order by `id` by "},
       "",
       {}},
      {"the department picker gives an empty text on 取消",
       data,
       {},
       Export::pick_department,
       {"部门", "选择部门"},
       {{"窗口_选择部门", {{Act::click, "超级按钮_取消"}}}},
       {"opened 选择部门"},
       "",
       {},
       {"trace 001_043_2005_001  2.0.00.07.0123",
        "trace 001_043_2001_024 外部接口_读类别到树 2.0.00.07.0123",
        "trace 001_043_2005_002  2.0.00.07.0123", "trace 001_043_2001_001  2.0.00.07.0123",
        "trace 001_043_2001_001  2.0.00.07.0123", "trace 001_043_2005_005  2.0.00.07.0123"},
       "",
       {}},
      {"the personnel picker returns the numbers of the people ticked across departments",
       data,
       {},
       Export::pick_personnel,
       personnel_arguments("1"),
       {{"窗口_添加人员",
         {{Act::read_text, "标签1"},
          {Act::read_tree, "树型框_显示内容"},
          {Act::read_rows, "超级列表框1"},
          {Act::tick_row, "超级列表框1", "0"},
          {Act::select_item, "树型框_显示内容", "财务部"},
          {Act::read_rows, "超级列表框1"},
          {Act::tick_row, "超级列表框1", "0"},
          {Act::click, "超级按钮_确定"}}}},
       {"opened 添加收件人", "标签1: 按部门选择：", "树型框_显示内容:", "  总公司", "    销售部",
        "      asdf", "    财务部", "  分公司", "    正在读取....", "超级列表框1:", "  张三|E001",
        "  李四|E002", "  王五|E003", "  赵六|E004", "  钱七|E005", "  孙八|E006", "  周九|E007",
        "超级列表框1:", "  赵六|E004"},
       "E001,E004",
       {},
       personnel_opening() +
           std::vector<std::string>{
               "trace 001_043_2002_004", "default_scheme 012_004", "trace 001_043_2001_009",
               "trace 001_043_2001_006",
               "log 00007 personmanage_sort|select * from  personmanage_sort  where `id`='5' and "
               "`分类项`='部门'",
               "fill 4001 1 1 select * from personnel_file where `所属部门`='bm_5'",
               "trace 001_043_2001_010", "trace 001_043_2002_010", "trace 001_043_2001_009",
               "trace 001_043_2001_012",
               "log 00007 personnel_file|select * from personnel_file where `id`='1'",
               "log 00007 personnel_file|select * from personnel_file where `id`='4'"},
       "",
       {}},
      {"the personnel picker's tick buttons and 清空",
       data,
       {},
       Export::pick_personnel,
       personnel_arguments("1"),
       {{"窗口_添加人员",
         {{Act::select_item, "树型框_显示内容", "销售部"},
          {Act::click, "超级按钮_全选"},
          {Act::read_rows, "超级列表框1"},
          {Act::click, "超级按钮_返选"},
          {Act::read_rows, "超级列表框1"},
          {Act::tick_row, "超级列表框1", "1"},
          {Act::click, "超级按钮_全不选"},
          {Act::read_rows, "超级列表框1"},
          {Act::tick_row, "超级列表框1", "2"},
          {Act::click, "超级按钮_确定"}}}},
       {"opened 添加收件人", "超级列表框1:", "  [x] 张三|E001", "  [x] 李四|E002",
        "  [x] 王五|E003", "  [x] 钱七|E005", "超级列表框1:", "  张三|E001", "  李四|E002",
        "  王五|E003", "  钱七|E005", "超级列表框1:", "  张三|E001", "  李四|E002", "  王五|E003",
        "  钱七|E005"},
       "E003",
       {},
       personnel_opening() +
           std::vector<std::string>{
               "trace 001_043_2002_004", "default_scheme 012_004", "trace 001_043_2001_009",
               "trace 001_043_2001_006", "log 00007 personmanage_sort|" + node_branch(2, "部门"),
               "trace 001_043_2001_007", "trace 001_043_2001_008", "trace 001_043_2001_012",
               "fill 4001 1 1 select * from personnel_file  where `所属部门` in "
               "('bm_3','bm_4','bm_6','bm_2')",
               "trace 001_043_2001_010", "trace 001_043_2002_005", "trace 001_043_2002_006",
               "trace 001_043_2002_007", "trace 001_043_2002_010", "trace 001_043_2001_009",
               "trace 001_043_2001_012",
               "log 00007 personnel_file|select * from personnel_file where `id`='3'"},
       "",
       {}},
      {"the personnel picker in category mode lists a category's whole branch",
       data,
       {},
       Export::pick_personnel,
       personnel_arguments("4", "日志类别"),
       {{"窗口_添加人员",
         {{Act::read_tree, "树型框_显示内容"},
          {Act::read_rows, "超级列表框1"},
          {Act::tick_row, "超级列表框1", "2"},
          {Act::click, "超级按钮_确定"}}}},
       {"opened 添加收件人", "树型框_显示内容:", "  工作日志", "    会议记录", "      asdf",
        "    周报", "  空类", "超级列表框1:", "  会议记录|rzbl_2", "  周报|rzbl_3",
        "  例会|rzbl_5"},
       "18",
       {},
       {"trace 001_043_2002_001",
        "trace 001_043_2001_002",
        "log 00007 personmanage_sort|" + picker_top_level("日志类别"),
        "default_scheme 012_005",
        "fill 5001 0 1 select * from personmanage_sort",
        "trace 001_043_2002_003",
        "log 00007 personmanage_sort|" + picker_expansion(14, "日志类别"),
        "trace 001_043_2001_004",
        "trace 001_043_2001_005",
        "trace 001_043_2001_005",
        "trace 001_043_2002_004",
        "default_scheme 012_004",
        "default_scheme 012_005",
        "trace 001_043_2001_009",
        "trace 001_043_2001_006",
        "log 00007 personmanage_sort|" + node_branch(14, "日志类别"),
        "trace 001_043_2001_007",
        "trace 001_043_2001_008",
        "trace 001_043_2001_012",
        "fill 5001 1 1 select * from personmanage_sort  where `类别编号` in "
        "('rzbl_2','rzbl_3','rzbl_5')",
        "trace 001_043_2001_010",
        "trace 001_043_2002_002",
        "trace 001_043_2001_001",
        "trace 001_043_2001_001",
        "trace 001_043_2001_001",
        "trace 001_043_2001_001",
        "trace 001_043_2001_001",
        "trace 001_043_2002_010",
        "trace 001_043_2001_009",
        "trace 001_043_100_001"},
       "",
       {}},
  };
}

}  // namespace scenarios
