// 窗口_配置项管理 as a person browses it: the first opening, the items of a category and its
// sub-categories page by page, and the layout after a resize.
#include <algorithm>
#include <utility>

#include "config_ui_fixture.h"

namespace cfgui {
namespace {

constexpr const char* kTree = "树型框_配置项";
constexpr const char* kList = "超级列表框_显示";

// The pager bar as a person reads it.
struct Bar {
  std::string page, rows;
  bool first, previous, next, last;
  bool operator==(const Bar&) const = default;
};
Bar bar(int32_t w) {
  const auto on = [w](const char* b) { return winshim_is_enabled(control(w, b)) != 0; };
  return {text(w, "标签_页"),  text(w, "标签_行"),  on("超级按钮_首页"),
          on("超级按钮_上页"), on("超级按钮_下页"), on("超级按钮_尾页")};
}

TEST_F(ConfigUi, TheFirstOpeningOfAnEmptyClassificationMakesItsFirstCategory) {
  db_.exec("delete from personmanage_sort");
  std::vector<std::string> tree;
  manager([&](int32_t w) { tree = tree_lines(control(w, kTree)); });
  open_manager();

  EXPECT_EQ(tree, (std::vector<std::string>{"配置类别"}));
  // The number keeps its trailing blank; the list looks for it with the blank.
  EXPECT_EQ(db_.rows("select concat('[',`类别编号`,']'),`上级编号`,`类别备注`,`修改编号` from "
                     "personmanage_sort where `分类项`='pz_pzx'"),
            (std::vector<std::vector<std::string>>{{"[pz_pzx_1 ]", "0", "配置类别", "pz_pzx"}}));
  expect_journal({
      "default_scheme 012_008",
      "trace 001_ec_Korlan_1001_001",
      "trace 001_ec_Korlan_1001_004",
      // The empty tree asks whether the classification has a row, and makes its first one.
      "begin personmanage_sort",
      "commit personmanage_sort",
      "trace 001_ec_Korlan_1001_002",
      "fill 8001 select * from pz where `类别编号`='pz_pzx_1 ' 1 1",
      "trace 001_ec_Korlan_1001_002",
      "count select * from pz where `类别编号`='pz_pzx_1 '",
      "trace 001_ec_Korlan_1001_004",
  });

  // The second opening finds the category and adds none.
  dytest::clear_journal();
  open_manager();
  EXPECT_EQ(db_.scalar("select count(*) from personmanage_sort"), "1");
  EXPECT_TRUE(dytest::journal({"begin"}).empty());
}

TEST_F(ConfigUi, ACategoryListsTheItemsOfItsWholeBranchPageByPage) {
  // Seven items under 系统配置 and its sub-categories at two levels; one outside the branch.
  std::vector<int> branch;
  for (const char* category :
       {"pz_pzx_1", "pz_pzx_2", "pz_pzx_4", "pz_pzx_3", "pz_pzx_2", "pz_pzx_4", "pz_pzx_1"}) {
    branch.push_back(
        insert_item(std::string("项") + std::to_string(branch.size()), "v", category, "043"));
  }
  insert_item("别处", "v", "rzbl_1", "043");

  std::vector<int32_t> pages[3];
  std::vector<Bar> bars;
  std::vector<int32_t> print_items, font_items;
  std::vector<std::string> tree;
  manager([&](int32_t w) {
    const int32_t list = control(w, kList);
    EXPECT_EQ(selected_tree_index(control(w, kTree)), 0);  // 系统配置, selected at creation
    dytest::clear_journal();
    pages[0] = list_ids(list);
    bars.push_back(bar(w));
    click(w, "超级按钮_下页");
    pages[1] = list_ids(list);
    bars.push_back(bar(w));
    click(w, "超级按钮_尾页");
    pages[2] = list_ids(list);
    bars.push_back(bar(w));
    winshim_combo_select(control(w, "组合框_跳到"), 1);  // the entry "2"
    bars.push_back(bar(w));
    click(w, "超级按钮_首页");  // the window's own reload of the selected category
    bars.push_back(bar(w));

    winshim_tree_select(control(w, kTree), 1);  // 打印
    print_items = list_ids(list);
    winshim_tree_expand(control(w, kTree), 2);  // 界面: its sub-category is loaded on demand
    tree = tree_lines(control(w, kTree));
    winshim_tree_select(control(w, kTree), 3);  // 字体
    font_items = list_ids(list);
  });
  open_manager();
  const std::string branch_list =
      "select * from pz where `类别编号`='pz_pzx_1' or `类别编号`='pz_pzx_2' "
      "or `类别编号`='pz_pzx_3' or `类别编号`='pz_pzx_4'";
  expect_journal({
      // 下页, 尾页, the entry "2": the pager's own moves.
      "trace 001_ec_Korlan_1001_009",
      "fill 8001 " + branch_list + " 1 2",
      "trace 001_ec_Korlan_1001_004",
      "trace 001_ec_Korlan_1001_007",
      "fill 8001 " + branch_list + " 1 3",
      "trace 001_ec_Korlan_1001_004",
      "trace 001_ec_Korlan_1001_010",
      "fill 8001 " + branch_list + " 1 2",
      "trace 001_ec_Korlan_1001_004",
      // 首页: the category's items queried again from page 1.
      "trace 001_ec_Korlan_1001_002",
      "fill 8001 " + branch_list + " 1 1",
      "trace 001_ec_Korlan_1001_002",
      "count " + branch_list,
      "trace 001_ec_Korlan_1001_004",
      // 打印 selected; 界面 expanded (no statement of the list); 字体 selected.
      "trace 001_ec_Korlan_1001_002",
      "fill 8001 select * from pz where `类别编号`='pz_pzx_2' 1 1",
      "trace 001_ec_Korlan_1001_002",
      "count select * from pz where `类别编号`='pz_pzx_2'",
      "trace 001_ec_Korlan_1001_004",
      "trace 001_ec_Korlan_1001_002",
      "fill 8001 select * from pz where `类别编号`='pz_pzx_4' 1 1",
      "trace 001_ec_Korlan_1001_002",
      "count select * from pz where `类别编号`='pz_pzx_4'",
      "trace 001_ec_Korlan_1001_004",
  });

  std::vector<int32_t> all;
  for (const auto& page : pages) all.insert(all.end(), page.begin(), page.end());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, std::vector<int32_t>(branch.begin(), branch.end()));
  EXPECT_EQ(pages[2].size(), 1u);
  EXPECT_EQ(bars, (std::vector<Bar>{{"1/3", "3/7", false, false, true, true},
                                    {"2/3", "3/7", true, true, true, true},
                                    {"3/3", "1/7", true, true, false, false},
                                    {"2/3", "3/7", true, true, true, true},
                                    {"1/3", "3/7", false, false, true, true}}));
  EXPECT_EQ(print_items, (std::vector<int32_t>{branch[1], branch[4]}));
  EXPECT_EQ(tree, (std::vector<std::string>{"系统配置", "  打印", "  界面", "    字体"}));
  EXPECT_EQ(font_items, (std::vector<int32_t>{branch[2], branch[5]}));
}

TEST_F(ConfigUi, ACategoryNumberWithAnApostropheIsMatchedLiterally) {
  db_.exec(
      "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) values "
      "('pz''x','引号','pz_pzx_1','pz_pzx'), ('pz','近似','pz_pzx_1','pz_pzx')");
  const int quoted_item = insert_item("引号项", "v", "pz'x", "043");
  insert_item("近似项", "v", "pz", "043");
  std::vector<int32_t> items;
  manager([&](int32_t w) {
    // 引号, after 打印 and 界面 with the placeholder under it.
    winshim_tree_select(control(w, kTree), 4);
    items = list_ids(control(w, kList));
  });
  open_manager();
  EXPECT_EQ(items, std::vector<int32_t>{quoted_item});
}

// The layout rule line by line: each control placed from the ones before it; the tree's height
// from its own top before the move.
TEST_F(ConfigUi, AResizeLaysTheWindowOutAgain) {
  const char* const names[] = {"工具条_管理", "画板1", "标签1", kTree,
                               "分隔条1",     "标签2", kList,   "外形框_外形"};
  std::vector<std::vector<Rect>> seen;
  int32_t client[2] = {};
  const auto rects = [&](int32_t w) {
    std::vector<Rect> now;
    for (const char* name : names) now.push_back(rect(w, name));
    return now;
  };
  manager([&](int32_t w) {
    winshim_get_client_size(w, client);
    seen.push_back(rects(w));  // As it opens: laid out for its first size.
    for (auto [width, height] : {std::pair{900, 700}, std::pair{client[0], client[1]}}) {
      winshim_resize(w, width, height);
      seen.push_back(rects(w));
    }
  });
  open_manager();

  const int W = client[0], H = client[1];
  // Opened, the window is laid out for its first size: the toolbar keeps its 55 of height, so
  // the board is at 55 and the first label at 62; the tree, moved up from its design top of 88
  // to 82, is measured from 88 (H - 88 - 8), and the pager bar sits at the foot of the list,
  // right of the tree instead of over it.
  const std::vector<Rect> opened = {{8, 0, W, 55},
                                    {-3, 55, W + 6, 2},
                                    {8, 62, 104, 20},
                                    {8, 82, 180, H - 96},
                                    {188, 82, 5, H - 96},
                                    {198, 62, 112, 20},
                                    {193, 82, W - 201, H - 120},
                                    {W - 448, H - 38, 440, 24}};
  // 900 by 700: the tree is 700 - 82 - 8 high, from where the first layout put it.
  const std::vector<Rect> large = {{8, 0, 900, 55},     {-3, 55, 906, 2},   {8, 62, 104, 20},
                                   {8, 82, 180, 610},   {188, 82, 5, 610},  {198, 62, 112, 20},
                                   {193, 82, 699, 586}, {452, 668, 440, 24}};
  // Back at the first size the tree measures from 82 as well.
  const std::vector<Rect> design = {{8, 0, W, 55},
                                    {-3, 55, W + 6, 2},
                                    {8, 62, 104, 20},
                                    {8, 82, 180, H - 90},
                                    {188, 82, 5, H - 90},
                                    {198, 62, 112, 20},
                                    {193, 82, W - 201, H - 114},
                                    {W - 448, H - 32, 440, 24}};
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], opened);
  EXPECT_EQ(seen[1], large);
  EXPECT_EQ(seen[2], design);
}

}  // namespace
}  // namespace cfgui

namespace cfgui {
namespace {

// The opening sends the tree's statement and one for the selected category's number with its
// branch; the host then pages and counts the list. With the host's own reads of its schemes,
// six statements, whatever the number of items.
TEST_F(ConfigUi, TheOpeningTakesFourStatementsBesideTheHostsSchemeReads) {
  db_.exec(
      "insert into pz (`配置项`,`内容`,`模块号`,`类别编号`) select concat('项',seq), 'v', '043', "
      "concat('pz_pzx_', seq mod 4 + 1) from seq_1_to_1000");
  const auto questions = [this] {
    return std::stol(db_.rows("show session status like 'Questions'")[0][1]);
  };
  open_manager();  // the session's first walk reads the table's indexes once
  std::vector<int32_t> listed;
  manager([&](int32_t w) { listed = list_ids(control(w, "超级列表框_显示")); });
  const long before = questions();
  open_manager();
  // The status read counts itself; the host reads the scheme with its layout in one statement.
  EXPECT_EQ(questions() - before - 1, 5);
  EXPECT_EQ(listed.size(), 3u);  // the first page of the whole branch's items
}

}  // namespace
}  // namespace cfgui
