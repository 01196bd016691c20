// Trees the module loads and expands, item for item the trees of the statement sequence it was
// first built with (reference_tree.h), on data shapes that stress the server's comparisons:
// size, numbers shared between classifications, NULLs, trailing blanks and case, GBK bytes that
// look like quotes, cycles.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "category_fixture.h"
#include "index_schemas.h"
#include "reference_tree.h"

namespace {

using cattest::Category;

constexpr char kStrictModes[] = "ONLY_FULL_GROUP_BY,STRICT_ALL_TABLES,NO_BACKSLASH_ESCAPES";

// 50 top-level categories, then 3,316, 3,317 and 3,317 on levels 2 to 4, each parent taking the
// next row in turn.
void ten_thousand(const dytest::TestDatabase& db) {
  auto level = [&](int first, int last, int parent_first, int parents) {
    const std::string parent = parents == 0 ? "'0'"
                                            : "concat('w_'," + std::to_string(parent_first) +
                                                  " + (seq - " + std::to_string(first) + ") mod " +
                                                  std::to_string(parents) + ")";
    db.exec(
        "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`,`图标索引`,"
        "`修改编号`) select concat('w_',seq), concat('类别',seq), " +
        parent + ", '万', seq mod 8, concat('w_',seq) from seq_" + std::to_string(first) + "_to_" +
        std::to_string(last));
  };
  level(1, 50, 0, 0);
  level(51, 3366, 1, 50);
  level(3367, 6683, 51, 3316);
  level(6684, 10000, 3367, 3317);
}

// The same numbers in 部门 and 其它, each with children of its own classification.
void shared_numbers(const dytest::TestDatabase& db) {
  cattest::insert_categories(db, {{1, "s_1", "部门顶", "0", "部门", 1},
                                  {2, "s_1", "其它顶", "0", "其它", 2},
                                  {3, "s_2", "部门二", "s_1", "部门", 3},
                                  {4, "s_3", "其它二", "s_1", "其它", 4},
                                  {5, "s_4", "部门三", "s_2", "部门", 5},
                                  {6, "s_5", "其它三", "s_2", "其它", 6},
                                  {7, "s_4", "其它四", "s_3", "其它", 7},
                                  {8, "s_6", "其它五", "s_4", "其它", 8}});
}

void nulls(const dytest::TestDatabase& db) {
  for (const char* column :
       {"`类别编号` varchar(100)", "`类别名称` varchar(200)", "`上级编号` varchar(100)",
        "`分类项` varchar(100)", "`图标索引` int"}) {
    db.exec(std::string("alter table personmanage_sort modify ") + column + " null");
  }
  db.exec(
      "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,"
      "`图标索引`) values "
      "(1,'n_1','总部','0','部门',NULL),"
      "(2,NULL,'无编号','0','部门',1),"
      "(3,'n_3',NULL,'0','部门',1),"
      "(4,'n_4','下无名','n_3','部门',1),"  // under a top level without a name
      "(5,'n_5','财务','n_1','部门',NULL),"
      "(6,NULL,'二无编号','n_1','部门',2),"
      "(7,'n_7',NULL,'n_1','部门',2),"
      "(8,'n_8','会计','n_5','部门',3),"
      "(9,'n_9','无上级',NULL,'部门',3),"
      "(10,'n_10','无分类','n_5',NULL,3),"
      "(11,'n_11','在无名下','n_7','部门',3),"
      "(12,'n_12','出纳','n_8','部门',NULL),"
      "(13,NULL,NULL,NULL,NULL,NULL)");
}

// Numbers compared in the column's collation: case and trailing blanks do not tell them apart,
// in 上级编号 and in 分类项 alike.
void blanks_and_case(const dytest::TestDatabase& db) {
  cattest::insert_categories(db, {{1, "BM_1", "大写", "0", "Dept", 1},
                                  {2, "bm_2 ", "带空格", "0", "dept ", 2},
                                  {3, "b_1", "小写上级", "bm_1", "dept", 3},
                                  {4, "b_2", "空格上级", "bm_1 ", "DEPT", 4},
                                  {5, "b_3", "混合上级", "Bm_1  ", "dept", 5},
                                  {6, "  ", "只有空格", "bm_2", "dept", 6},
                                  {7, "b_4", "在空格下", "", "dept", 7},
                                  {8, "b_5", "在单空格下", " ", "dept", 8},
                                  {9, "B_1 ", "三级", "b_1", "dept", 9},
                                  {10, "b_6", "四级", "b_1", "dept", 10},
                                  {11, "b_7", "在大写下", "B_1", "dept", 11}});
}

// 乗 ends in 0x5C and 乣 in 0x60, with quotes and backslashes beside them.
void gbk_bytes(const dytest::TestDatabase& db) {
  const std::string F = "it's\\乗乣";
  cattest::insert_categories(db, {{1, "q'1\\乗", "顶'\\乗", "0", F, 1},
                                  {2, "q'2\\乣", "二'\\乣", "q'1\\乗", F, 2},
                                  {3, "q'3", "三\\", "q'2\\乣", F, 3},
                                  {4, "乗", "四乗", "q'3", F, 4},
                                  {5, "x_1", "别类", "q'1\\乗", "it's\\", 5},
                                  {6, "x_2", "反斜前", "q'1\\", F, 6}});
}

// 上级编号 chains that come back to where they started: two categories under each other, a
// top-level category numbered "0" (its children are the whole top level), and a row under its
// own number that shares the number of a real category.
void cycles(const dytest::TestDatabase& db) {
  cattest::insert_categories(db, {{1, "c_1", "顶", "0", "环", 1},
                                  {2, "c_2", "甲", "c_1", "环", 2},
                                  {3, "c_3", "乙", "c_2", "环", 3},
                                  {4, "c_2", "甲回", "c_3", "环", 4},
                                  {5, "0", "零号", "0", "环", 5},
                                  {6, "c_1", "顶的影子", "c_3", "环", 6}});
}

void self_parented(const dytest::TestDatabase& db) {
  cattest::insert_categories(db, {{1, "z_1", "顶", "0", "自", 1},
                                  {2, "z_2", "子", "z_1", "自", 2},
                                  {3, "z_2", "自己", "z_2", "自", 3},
                                  {4, "z_4", "孤自", "z_4", "自", 4}});
}

struct Shape {
  const char* name;
  std::function<void(const dytest::TestDatabase&)> fill;
  std::string classification;
  std::string expand_as;  // the classification the expansions pass
  const char* modes;      // the session's sql_mode while loading
  int rounds;             // expansions go this many levels deeper
  int per_round;          // at most this many items expanded per level, spread over the tree
  const char* root = "";
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

const std::vector<Shape>& shapes() {
  static const std::vector<Shape> all = {
      {"ten_thousand_on_four_levels", ten_thousand, "万", "万", kStrictModes, 2, 12},
      {"same_numbers_in_two_classifications", shared_numbers, "部门", "部门", kStrictModes, 3, 99},
      {"expanded_as_the_other_classification", shared_numbers, "部门", "其它", kStrictModes, 3, 99},
      {"null_numbers_names_and_parents", nulls, "部门", "部门", kStrictModes, 3, 99},
      {"trailing_blanks_and_mixed_case", blanks_and_case, "dept", "DEPT ", kStrictModes, 3, 99},
      {"gbk_trail_bytes_no_backslash_escapes", gbk_bytes, "it's\\乗乣", "it's\\乗乣", kStrictModes,
       3, 99, "根'\\乗"},
      {"gbk_trail_bytes_backslash_escapes", gbk_bytes, "it's\\乗乣", "it's\\乗乣", "", 3, 99},
      {"cycles", cycles, "环", "环", kStrictModes, 6, 99, "全部"},
      {"self_parented_row", self_parented, "自", "自", kStrictModes, 4, 99},
  };
  return all;
}

HTREEITEM next(int32_t tree, UINT code, HTREEITEM item) {
  return reinterpret_cast<HTREEITEM>(
      winshim_send_message(tree, TVM_GETNEXTITEM, code, reinterpret_cast<intptr_t>(item)));
}

// Pre-order numbers of the items whose first child is a placeholder (value 0 under a category).
std::vector<int> waiting_items(int32_t tree) {
  std::vector<int> found;
  int n = 0;
  std::function<void(HTREEITEM)> walk = [&](HTREEITEM first) {
    for (HTREEITEM item = first; item != nullptr; item = next(tree, TVGN_NEXT, item)) {
      const int index = n++;
      if (HTREEITEM child = next(tree, TVGN_CHILD, item)) {
        TVITEMA it{};
        it.mask = TVIF_HANDLE | TVIF_PARAM;
        it.hItem = child;
        winshim_send_message(tree, TVM_GETITEMA, 0, reinterpret_cast<intptr_t>(&it));
        if (it.lParam == 0) found.push_back(index);
      }
      walk(next(tree, TVGN_CHILD, item));
    }
  };
  walk(next(tree, TVGN_ROOT, nullptr));
  return found;
}

// Up to `count` of the items, the first and the last among them, evenly spread.
std::vector<int> spread(const std::vector<int>& items, int count) {
  if (static_cast<int>(items.size()) <= count) return items;
  std::vector<int> picked;
  for (int i = 0; i < count; ++i) {
    picked.push_back(items[static_cast<std::size_t>(i) * (items.size() - 1) /
                           static_cast<std::size_t>(count - 1)]);
  }
  return picked;
}

class TreeShapes : public cattest::ModuleTest,
                   public testing::WithParamInterface<std::tuple<Shape, dytest::IndexSchema>> {
 protected:
  TreeShapes()
      : read_(module_.fn<dytest::ReadTreeFn>("外部接口_读类别到树")),
        reference_(winshim_create_window("SysTreeView32")) {}
  ~TreeShapes() override { winshim_destroy_window(reference_); }

  dytest::ReadTreeFn read_;
  int32_t reference_;
};

TEST_P(TreeShapes, LoadAndExpandAsTheStatementPerCategoryDesignDidInAtMostTheirBudget) {
  const auto& [shape, schema] = GetParam();
  dytest::apply_index_schema(db_, schema);
  shape.fill(db_);
  db_.exec(std::string("set session sql_mode='") + shape.modes + "'");

  const cattest::ServerWork load = cattest::server_work(
      db_, [&] { read_(c(), tree_, shape.classification.c_str(), -1, shape.root, 7); });
  cattest::reference_read_tree(db_.mysql(), reference_, shape.classification, -1, shape.root, 7);
  ASSERT_FALSE(cattest::tree_lines(reference_).empty());
  cattest::expect_tree(tree_, cattest::tree_lines(reference_));
  EXPECT_LE(load.statements, 2) << "the load, and the table's indexes";

  int expansions = 0;
  for (int round = 0; round < shape.rounds; ++round) {
    const std::vector<int> picked = spread(waiting_items(reference_), shape.per_round);
    // From the last item up, so that the numbers of the items still to expand stay valid.
    for (auto index = picked.rbegin(); index != picked.rend(); ++index) {
      const cattest::ServerWork work = cattest::server_work(
          db_, [&] { read_(c(), tree_, shape.expand_as.c_str(), *index, "", 0); });
      cattest::reference_read_tree(db_.mysql(), reference_, shape.expand_as, *index);
      EXPECT_LE(work.statements, 2) << "item " << *index;
      ++expansions;
    }
    cattest::expect_tree(tree_, cattest::tree_lines(reference_));
  }
  EXPECT_GT(expansions, 0);
  EXPECT_TRUE(boxes_.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Data, TreeShapes,
    testing::Combine(testing::ValuesIn(shapes()), testing::ValuesIn(dytest::kIndexSchemas)),
    [](const testing::TestParamInfo<std::tuple<Shape, dytest::IndexSchema>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" +
             dytest::name_of(std::get<1>(info.param));
    });

}  // namespace
