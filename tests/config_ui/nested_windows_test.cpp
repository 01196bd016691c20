// Four modal windows deep: the manager opens the item dialog, which opens the category settings
// window as a picker, which opens its edit dialog and its deletion window with a pager of its
// own. Each window keeps its own state; the manager's pager, list and tree work on afterwards.
#include "config_ui_fixture.h"

namespace cfgui {
namespace {

struct Bar {
  std::string page, rows;
  bool operator==(const Bar&) const = default;
};
Bar bar(int32_t w) { return {text(w, "标签_页"), text(w, "标签_行")}; }

TEST_F(ConfigUi, NestedWindowsLeaveTheManagerWorking) {
  std::vector<int> fonts;
  for (const char* name : {"宋体", "黑体", "楷体", "隶书", "仿宋"}) {
    fonts.push_back(insert_item(name, "v", "pz_pzx_4", "043"));
  }
  std::vector<Bar> manager_bars, deletion_bars;
  std::vector<std::string> settings_tree, manager_tree;
  std::vector<int32_t> manager_page_two;

  windows_.then("窗口_类别编辑", [](int32_t e) {
    type(e, "编辑框_修改编号", "103");
    type(e, "编辑框_名称", "纸张");
    click(e, "超级按钮_确定");
  });
  windows_.then("窗口_删除确认", [&](int32_t x) {
    deletion_bars.push_back(bar(x));
    click(x, "超级按钮_下页");
    deletion_bars.push_back(bar(x));
    // Leaves by its close request: nothing is deleted.
  });
  windows_.then(kCategories, [&](int32_t s) {
    const int32_t tree = control(s, "树型框_类别");
    winshim_tree_select(tree, 0);  // 系统配置
    click(s, "超级按钮_新建");     // the new category goes under it, last
    winshim_tree_expand(tree, 2);  // 界面, showing 字体 at 3
    settings_tree = tree_lines(tree);
    winshim_tree_select(tree, 3);
    click(s, "超级按钮_删除");  // 字体 is used by items: the deletion window lists them
    // Leaves without a pick.
  });
  windows_.then(kDialog, [](int32_t d) { click(d, "超级按钮_选择类别"); });
  manager([&](int32_t w) {
    dytest::clear_journal();
    manager_bars.push_back(bar(w));
    toolbar(w, "添加配置项");
    manager_tree = tree_lines(control(w, "树型框_配置项"));
    manager_bars.push_back(bar(w));
    click(w, "超级按钮_下页");
    manager_bars.push_back(bar(w));
    manager_page_two = list_ids(control(w, "超级列表框_显示"));
  });
  open_manager();
  // The ids as the server gave them (on a cluster they step by its size).
  std::string fonts_listed = "select * from `pz` where `id` in (";
  for (size_t i = 0; i < fonts.size(); ++i) {
    fonts_listed += (i == 0 ? "" : ",") + std::to_string(fonts[i]);
  }
  fonts_listed += ")";
  const std::string branch =
      "select * from pz where `类别编号`='pz_pzx_1' or `类别编号`='pz_pzx_2' or "
      "`类别编号`='pz_pzx_3' or `类别编号`='pz_pzx_5' or `类别编号`='pz_pzx_4'";
  expect_journal({
      // 窗口_类别设置 in select mode, then 新建 in it: 窗口_类别编辑 adds 纸张 as pz_pzx_5.
      "trace 001_043_2003_001",
      "trace 001_043_2003_002",
      "trace 001_043_2003_003",
      "trace 001_043_2004_001",
      "trace 001_043_2004_002",
      "trace 001_043_2004_004",
      "trace 001_043_2004_003",
      "log 00007 personmanage_sort| select max( cast( SUBSTRING_INDEX(`类别编号`, '_', -1) as "
      "signed)) as '最大值' from `personmanage_sort` where `分类项`='pz_pzx'",
      "begin personmanage_sort",
      "commit personmanage_sort",
      "message 001_043_00031",
      // 删除 on 字体: its items are collected and 窗口_删除确认 pages them with its own pager.
      "trace 001_043_2003_006",
      "log 00007 personmanage_sort|select * from personmanage_sort where `id`='4'",
      "log 00007 personmanage_sort|set statement max_recursive_iterations=1000 for with "
      "recursive `duoyong_branch_rows`(`r`,`p`,`i`,`n`) as (select p.`k`,t.`id`,t.`id`,"
      "t.`类别编号` from (select 0 as `k`,'pz_pzx_4' as `n`) as p join `personmanage_sort` as t "
      "on t.`上级编号`=p.`n` where t.`分类项`='pz_pzx' union select -1,b.`i`,t.`id`,"
      "t.`类别编号` from `duoyong_branch_rows` as b join `personmanage_sort` as t on "
      "t.`上级编号`=b.`n` where t.`分类项`='pz_pzx' and length(b.`n`)>0) select "
      "`r`,`p`,`i`,`n` from `duoyong_branch_rows`",
      "log 00007 pz|select `类别编号`,`id` from `pz` where `类别编号`='pz_pzx_4'",
      "trace 001_043_2006_001",
      "default_scheme 012_008",
      "trace 001_ec_Korlan_1001_001",
      "trace 001_ec_Korlan_1001_004",
      "trace 001_ec_Korlan_1001_002",
      "fill 8001 " + fonts_listed + " 1 1",
      "trace 001_ec_Korlan_1001_002",
      "count " + fonts_listed,
      "trace 001_ec_Korlan_1001_004",
      "trace 001_043_2006_002",
      "trace 001_ec_Korlan_1001_009",
      "fill 8001 " + fonts_listed + " 1 2",
      "trace 001_ec_Korlan_1001_004",
      // The category window closes without a pick, then the dialog: the manager refreshes.
      "trace 001_043_2003_010",
      "trace 001_ec_Korlan_1001_002",
      "fill 8001 " + branch + " 1 1",
      "trace 001_ec_Korlan_1001_002",
      "count " + branch,
      "trace 001_ec_Korlan_1001_004",
      "trace 001_ec_Korlan_1001_002",
      "fill 8001 " + branch + " 1 1",
      "trace 001_ec_Korlan_1001_002",
      "count " + branch,
      "trace 001_ec_Korlan_1001_004",
      // 下页 in the manager: its own pager, untouched by the deletion window's.
      "trace 001_ec_Korlan_1001_009",
      "fill 8001 " + branch + " 1 2",
      "trace 001_ec_Korlan_1001_004",
  });

  EXPECT_EQ(windows_.opened(), (std::vector<std::string>{kManager, kDialog, kCategories,
                                                         "窗口_类别编辑", "窗口_删除确认"}));
  EXPECT_EQ(settings_tree,
            (std::vector<std::string>{"系统配置", "  打印", "  界面", "    字体", "  纸张"}));
  EXPECT_EQ(deletion_bars, (std::vector<Bar>{{"1/2", "3/5"}, {"2/2", "2/5"}}));
  EXPECT_EQ(db_.scalar("select count(*) from pz"), "5");
  // The manager's refresh after the dialog shows the category made four windows deep.
  EXPECT_EQ(manager_tree, (std::vector<std::string>{"系统配置", "  打印", "  界面",
                                                    "    数据读取中......", "  纸张"}));
  EXPECT_EQ(manager_bars, (std::vector<Bar>{{"1/2", "3/5"}, {"1/2", "3/5"}, {"2/2", "2/5"}}));
  EXPECT_EQ(manager_page_two.size(), 2u);
}

}  // namespace
}  // namespace cfgui
