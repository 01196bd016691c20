// Bad data in the tables the module reads: NULLs, empty and very long names, 上级编号 circles,
// many siblings, deep trees and duplicate numbers. The tree export, the branch lookup, the
// pickers and the category settings window each show the data or leave it out, and finish.
#include <gtest/gtest.h>
#include <host_journal.h>
#include <winshim.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

#include "module.h"
#include "recorders.h"
#include "test_database.h"
#include "window_driver.h"

namespace {

using SettingsFn = const char* (*)(int32_t, const char*, const char*, const char*, const char*,
                                   int32_t, const char*, const char*, const char*, int32_t,
                                   const char*, const char*, const char*, const char*, const char*,
                                   int32_t, const char*, const char*);
using PeopleFn = const char* (*)(int32_t, const char*, const char*, const char*, const char*,
                                 int32_t, int32_t, const char*, const char*, int32_t);
using ChooseFn = const char* (*)(int32_t, const char*, const char*);
using BranchFn = const char* (*)(int32_t, const char*, const char*, const char*);
using HasFn = int32_t (*)(int32_t, const char*);
using ConfigFn = const char* (*)(int32_t, const char*, const char*);
using ManagerFn = int32_t (*)(int32_t, const char*);

using Lines = std::vector<std::string>;

// Rows of personmanage_sort in the 部门 classification: number, name, parent number.
struct Category {
  // A parent of "0" puts the row at the top level.
  std::string number, name, parent;
};
using Categories = std::vector<Category>;

// The seed is a function because the database it fills exists only once the fixture is built. The
// expected lines follow the order in which the test calls the readers.
struct DataCase {
  const char* name;
  std::function<void(const dytest::TestDatabase&)> seed;
  Lines expected;
  // Set by the NULL case alone; the other seeds put nothing into pz.
  bool configuration = false;  // also the configuration lookup and its window
};

// Keeps GoogleTest from printing the parameter as raw bytes.
void PrintTo(const DataCase& k, std::ostream* os) { *os << k.name; }

// Doubles each quote: a'b becomes 'a''b'. Going byte by byte is fine for GBK, since the second
// byte of a character is never the quote's value, 0x27.
std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char ch : text) out += ch == '\'' ? std::string("''") : std::string(1, ch);
  return out + "'";
}

// Rows are written in the order given, and 修改编号 counts up from 1 across batches, so each row gets
// a different one. No rows means no statement, not an empty values list.
void insert(const dytest::TestDatabase& db, const Categories& rows) {
  // Batches keep each statement well below the server's packet limit.
  for (size_t from = 0; from < rows.size(); from += 2000) {
    std::string sql =
        "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`,`修改编号`) "
        "values ";
    // 10001 rows make six statements, five of 2000 rows and a last one with a single row.
    for (size_t i = from; i < rows.size() && i < from + 2000; ++i) {
      const Category& r = rows[i];
      // The comma goes in front of each tuple but the first of its batch; testing i against 0
      // would break the second statement.
      sql += (i == from ? "(" : ",(") + quoted(r.number) + "," + quoted(r.name) + "," +
             quoted(r.parent) + ",'部门'," + quoted(std::to_string(i + 1)) + ")";
    }
    db.exec(sql);
  }
}

// A text of at most 40 bytes as it is, a longer one as its length and its start.
std::string shown(const std::string& text) {
  // Sizes are bytes. The start is 20 bytes, an even number, so a name of double-byte characters is
  // cut between characters: ten of 中.
  if (text.size() <= 40) return text;
  return "(" + std::to_string(text.size()) + " bytes) " + text.substr(0, 20);
}

// Null is a valid item when asking for the root; a null result means there is no such neighbour.
HTREEITEM next(int32_t tree, UINT code, HTREEITEM item) {
  return reinterpret_cast<HTREEITEM>(
      winshim_send_message(tree, TVM_GETNEXTITEM, code, reinterpret_cast<intptr_t>(item)));
}

// Counts items inside collapsed branches and loading placeholders too, not just the visible lines.
int32_t item_count(int32_t tree) {
  return static_cast<int32_t>(winshim_send_message(tree, TVM_GETCOUNT, 0, 0));
}

// The first n items in pre-order, two blanks of indent a level, read whole however long.
std::string first_lines(int32_t tree, size_t n) {
  std::string out;
  size_t done = 0;
  // A std::function because the lambda calls itself. It shares out and done by reference, so the
  // limit n holds over all levels together and stops the outer loops as well.
  std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int depth) {
    for (; item != nullptr && done < n; item = next(tree, TVGN_NEXT, item)) {
      // Twice the longest name seeded here, 10000 bytes, so a name cut short by the module would
      // be seen and not blamed on this buffer.
      std::string text(20000, '\0');
      TVITEMA read{};
      read.mask = TVIF_HANDLE | TVIF_TEXT;
      read.hItem = item;
      read.pszText = text.data();
      read.cchTextMax = static_cast<int>(text.size());
      winshim_send_message(tree, TVM_GETITEMA, 0, reinterpret_cast<intptr_t>(&read));
      // The control ends the text with a zero byte; the rest of the buffer is dropped so the size
      // is that of the name.
      text.resize(std::char_traits<char>::length(text.c_str()));
      // The separator and the indent add up: a child on the second level prints as "总部 |   部", one
      // blank from the separator and two from the depth.
      out += (done++ == 0 ? "" : " | ") + std::string(static_cast<size_t>(depth) * 2, ' ') +
             shown(text);
      // Children come before the next sibling, which is what makes the order pre-order.
      walk(next(tree, TVGN_CHILD, item), depth + 1);
    }
  };
  walk(next(tree, TVGN_ROOT, nullptr), 0);
  return out;
}

// The constructor seeds only what the windows need from the host. Categories come from each case's
// seed, because the NULL and long name cases must alter the tables before inserting.
class BadData : public testing::TestWithParam<DataCase> {
 protected:
  BadData() {
    db_.exec(
        "insert into host_schemes (`code`,`employee`,`number`,`columns`) values "
        "('012_004','','4001','姓名,员工编号'),('012_008','','8001','配置项,内容,模块号'),"
        "('012_009','','9001','类别编号')");
    db_.exec(
        "insert into host_permissions (`employee`,`menu`,`rights`) values "
        "('E001','043_01','50,51,52'),('E001','1095','50,51,52')");
  }

  // The branch lookup from bm_1: the numbers as they are, a long list as its count and start.
  std::string branch() const {
    // The list ends with a comma, as in "bm_1,bm_6,bm_7,", so counting commas counts numbers. bm_1
    // itself is included.
    const std::string list = module_.fn<BranchFn>("外部接口_取类别编号")(
        db_.handle(), "personmanage_sort", "bm_1", "部门");
    if (list.size() <= 40) return list;
    return "(" + std::to_string(std::count(list.begin(), list.end(), ',')) + " numbers) " +
           list.substr(0, 20);
  }

  // The host tree filled by the export, then the first 45 items expanded in pre-order, each
  // expansion by the export as the host does on the about-to-expand event.
  Lines host_tree() const {
    // Index -1 fills the tree from the top; an index from 0 up expands that item. The tree is the
    // host's, so it is created and destroyed here.
    auto read = module_.fn<dytest::ReadTreeFn>("外部接口_读类别到树");
    const int32_t tree = winshim_create_window("SysTreeView32");
    read(db_.handle(), tree, "部门", -1, "", 0);
    Lines out{"tree " + std::to_string(item_count(tree)) + ": " + first_lines(tree, 3)};
    // The count is read again each round because expanding adds items. The limit of 45 is past the
    // forty levels of the deepest chain, yet it ends the circle that would go on for good: 3 items
    // at first, one more from each index 1 to 44, 47 in the end.
    for (int32_t i = 0; i < 45 && i < item_count(tree); ++i)
      read(db_.handle(), tree, "部门", i, "", 0);
    out.push_back("expanded " + std::to_string(item_count(tree)));
    winshim_destroy_window(tree);
    return out;
  }

  std::string departments() {
    // This text survives if the window never opens, so a refusal appears as a line of its own.
    std::string seen = "departments: no window";
    // Registered before the call and run inside it, which is why capturing the local by reference
    // is fine.
    windows_.then("窗口_选择部门", [&](int32_t w) {
      const int32_t tree = dytest::control(w, "树型框_部门");
      seen = "departments " + std::to_string(item_count(tree)) + ": " + first_lines(tree, 2);
    });
    module_.fn<ChooseFn>("外部接口_选择部门")(db_.handle(), "部门", "选择部门");
    return seen;
  }

  // The personnel picker with the first child department picked: the people of its branch.
  std::string people() {
    std::string seen = "people: no window";
    windows_.then("窗口_添加人员", [&](int32_t w) {
      const int32_t tree = dytest::control(w, "树型框_显示内容");
      // A top-level item lists everybody: the first child's branch is collected instead. The
      // window opened the first item already; a person closes and opens it again.
      winshim_send_message(tree, TVM_EXPAND, TVE_COLLAPSE,
                           reinterpret_cast<intptr_t>(next(tree, TVGN_ROOT, nullptr)));
      // Index 0 is the top item; opening it again brings in its children, so that index 1 is its
      // first child.
      winshim_tree_expand(tree, 0);
      winshim_tree_select(tree, 1);
      // Read after the selection, since rows is the number of people listed for the department
      // just picked.
      seen = "people " + std::to_string(item_count(tree)) + ": " + first_lines(tree, 3) +
             " rows=" + std::to_string(dytest::row_count(dytest::control(w, "超级列表框1")));
    });
    module_.fn<PeopleFn>("外部接口_添加人员")(db_.handle(), "", "", "", "E001", 1, 0, "添加人员",
                                              "部门", 0);
    return seen;
  }

  std::string settings() {
    std::string seen = "settings: no window";
    // Only the count is kept here; the names are already compared in the other readers.
    windows_.then("窗口_类别设置", [&](int32_t w) {
      const int32_t tree = dytest::control(w, "树型框_类别");
      seen = "settings " + std::to_string(item_count(tree));
    });
    module_.fn<SettingsFn>("外部接口_类别设置")(db_.handle(), "部门", "设置部门", "部门", "bm_", 0,
                                                "删除部门", "", "012_009", 1, "personnel_file",
                                                "所属部门", "", "", "", 1, "043_01", "E001");
    return seen;
  }

  // The lookup line comes first, then the manager window's, matching the end of the expected list.
  Lines configuration() {
    Lines out{"config " +
              std::string(module_.fn<ConfigFn>("外部接口_取配置")(db_.handle(), "份数", "043"))};
    std::string seen = "manager: no window";
    windows_.then("窗口_配置项管理", [&](int32_t w) {
      seen = "manager " + std::to_string(item_count(dytest::control(w, "树型框_配置项")));
    });
    module_.fn<ManagerFn>("外部接口_配置项管理")(db_.handle(), "E001");
    out.push_back(seen);
    return out;
  }

  dytest::TestDatabase db_;
  dytest::Module module_;
  dytest::MessageBoxes boxes_;
  dytest::ModalWindows windows_;
};

// Runs each reader over the same seeded tables and gathers one list of lines, so a failure shows
// how the readers differ on the same data.
TEST_P(BadData, IsShownOrLeftOutAndEveryCallFinishes) {
  const DataCase& k = GetParam();
  // Seeding comes before both the snapshot and the journal reset, so neither the seed's rows nor
  // anything it records counts against the readers.
  k.seed(db_);
  const auto before = db_.rows("select * from personmanage_sort order by `id`");
  dytest::clear_journal();
  Lines outcome = host_tree();
  outcome.push_back("branch " + branch());
  outcome.push_back(
      "has " + std::to_string(module_.fn<HasFn>("外部接口_是否有分类项")(db_.handle(), "部门")));
  outcome.push_back(departments());
  outcome.push_back(people());
  outcome.push_back(settings());
  if (k.configuration) {
    for (std::string& line : configuration()) outcome.push_back(std::move(line));
  }
  // No case expects a message, an error or a box, so a line added from here on makes the case
  // fail.
  for (const dytest::Call& call : dytest::journal({"message", "mysql_error"})) {
    outcome.push_back(call.kind + (call.args.size() > 1 ? " " + call.args[1] : ""));
  }
  for (const auto& box : boxes_.shown()) outcome.push_back("box " + box.title);
  dytest::expect_lines(outcome, k.expected);
  // Reading never writes.
  EXPECT_EQ(db_.rows("select * from personmanage_sort order by `id`"), before);
}

// Every column the module reads may hold NULL on a host's own tables.
void nulls(const dytest::TestDatabase& db) {
  // MODIFY replaces a column's whole definition, so the type has to be repeated along with null.
  // The columns must be opened up before the rows below can go in.
  for (const char* column :
       {"`类别编号` varchar(100)", "`类别名称` varchar(200)", "`上级编号` varchar(100)",
        "`分类项` varchar(100)", "`类别备注` varchar(500)", "`图标索引` int",
        "`修改编号` varchar(100)"}) {
    db.exec(std::string("alter table personmanage_sort modify ") + column + " null");
  }
  for (const char* column :
       {"`员工编号` varchar(50)", "`姓名` varchar(100)", "`所属部门` varchar(100)"}) {
    db.exec(std::string("alter table personnel_file modify ") + column + " null");
  }
  db.exec("alter table pz modify `内容` varchar(255) null, modify `类别编号` varchar(100) null");
  // Readers differ on these rows. bm_7 has no name: the host tree and settings leave it out and
  // count 2, the branch lookup still lists its number, and the personnel tree shows it as an empty
  // line.
  db.exec(
      "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`,`类别备注`,"
      "`图标索引`,`修改编号`) values "
      "('bm_1','总部','0','部门',NULL,NULL,NULL),"
      "(NULL,'无编号','0','部门','',1,'2'),"
      "('bm_3',NULL,'0','部门','',1,'3'),"
      "('bm_4','无上级',NULL,'部门','',1,'4'),"
      "('bm_5','无分类','0',NULL,'',1,'5'),"
      "('bm_6','财务部','bm_1','部门',NULL,NULL,NULL),"
      "('bm_7',NULL,'bm_1','部门','',1,'102'),"
      "(NULL,NULL,NULL,NULL,NULL,NULL,NULL),"
      "('pz_pzx_1','系统配置','0','pz_pzx',NULL,NULL,NULL),"
      "(NULL,NULL,'pz_pzx_1','pz_pzx',NULL,NULL,NULL)");
  // Two people belong to bm_6, one of them without an employee number, and both are listed:
  // rows=2.
  db.exec(
      "insert into personnel_file (`员工编号`,`姓名`,`所属部门`) values ('E001','张三','bm_6'),"
      "(NULL,NULL,'bm_1'),('E003',NULL,NULL),(NULL,'李四','bm_6')");
  // 份数 exists but its content is NULL, which the lookup returns as an empty text: "config " with
  // nothing after it.
  db.exec(
      "insert into pz (`配置项`,`内容`,`模块号`,`类别编号`) values ('份数',NULL,'043',NULL),"
      "('纸张','A4','043',NULL)");
}

// std::string can repeat one char only, and 中 takes two bytes in GBK.
std::string repeated(const std::string& text, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += text;
  return out;
}

// An empty name, a blank one, and long ones of single-byte and of double-byte characters.
Categories names(size_t long_name) {
  // long_name is in bytes, so 200 gives 100 double-byte characters. The empty name is missing from
  // the host tree, which has 4 items, but the blank one is kept; the personnel tree shows all 5.
  return {{"bm_1", "总部", "0"},
          {"bm_2", "", "bm_1"},
          {"bm_3", std::string(long_name, 'n'), "bm_1"},
          {"bm_4", repeated("中", long_name / 2), "bm_1"},
          {"bm_5", " ", "bm_1"}};
}

// A chain bm_1 > bm_2 > ... of that many levels.
Categories chain(int levels) {
  Categories rows;
  for (int i = 1; i <= levels; ++i) {
    // The first level hangs from "0" and each later one from the number before it.
    rows.push_back({"bm_" + std::to_string(i), "第" + std::to_string(i) + "级",
                    i == 1 ? "0" : "bm_" + std::to_string(i - 1)});
  }
  return rows;
}

// Each sibling costs a few statements per reader; under valgrind the client side is slow enough
// that a fifth of them keeps the case to a few seconds there.
int sibling_count() {
#ifdef RUNNING_ON_VALGRIND
  // Decided at run time, so one binary serves both ways. The seed and the expected lines both ask
  // this function and so agree on the number.
  if (RUNNING_ON_VALGRIND) return 2000;
#endif
  return 10000;
}

// 总部 with all its children shown, in every reader; `items` counts 总部 with them.
Lines wide_tree(const std::string& items) {
  // The children have none of their own, so no placeholder appears and expanding leaves the count
  // as it was.
  return {"tree " + items + ": 总部 |   部 |   部",
          "expanded " + items,
          "branch (" + items + " numbers) bm_1,bm_2,bm_3,bm_4,",
          "has 2",
          "departments " + items + ": 总部 |   部",
          "people " + items + ": 总部 |   部 |   部 rows=0",
          "settings " + items};
}

Categories siblings(int count) {
  Categories rows{{"bm_1", "总部", "0"}};
  // Numbers run from bm_2 to bm_(count + 1), which makes count + 1 rows with the parent.
  for (int i = 2; i <= count + 1; ++i) rows.push_back({"bm_" + std::to_string(i), "部", "bm_1"});
  return rows;
}

// 数据读取中...... and asdf are the placeholder children that stand under an unexpanded item, in the
// host tree and the personnel tree. They count as items until the real children replace them.
INSTANTIATE_TEST_SUITE_P(
    Tables, BadData,
    testing::Values(
        DataCase{"nulls_in_every_column",
                 nulls,
                 {"tree 2: 总部 |   财务部", "expanded 2", "branch bm_1,bm_6,bm_7,", "has 2",
                  "departments 2: 总部 |   财务部", "people 5: 总部 |   财务部 |    rows=2",
                  "settings 2", "config ", "manager 1"},
                 true},
        DataCase{"empty_and_200_character_names",
                 [](const dytest::TestDatabase& db) { insert(db, names(200)); },
                 {"tree 4: 总部 |   (200 bytes) nnnnnnnnnnnnnnnnnnnn |   (200 bytes) "
                  "中中中中中中中中中中",
                  "expanded 4", "branch bm_1,bm_2,bm_3,bm_4,bm_5,", "has 2",
                  "departments 4: 总部 |   (200 bytes) nnnnnnnnnnnnnnnnnnnn",
                  "people 5: 总部 |    |   (200 bytes) nnnnnnnnnnnnnnnnnnnn rows=0", "settings 4"}},
        DataCase{
            "names_of_ten_thousand_bytes",
            [](const dytest::TestDatabase& db) {
              // The column is widened first so that it can hold ten thousand bytes; not null is
              // repeated because MODIFY would otherwise drop it.
              db.exec("alter table personmanage_sort modify `类别名称` text not null");
              insert(db, names(10000));
            },
            {"tree 4: 总部 |   (10000 bytes) nnnnnnnnnnnnnnnnnnnn |   (10000 bytes) "
             "中中中中中中中中中中",
             "expanded 4", "branch bm_1,bm_2,bm_3,bm_4,bm_5,", "has 2",
             "departments 4: 总部 |   (10000 bytes) nnnnnnnnnnnnnnnnnnnn",
             "people 5: 总部 |    |   (10000 bytes) nnnnnnnnnnnnnnnnnnnn rows=0", "settings 4"}},
        DataCase{"parent_is_itself",
                 [](const dytest::TestDatabase& db) {
                   // bm_1 is its own parent, so no path from "0" leads to it or to bm_2, and the
                   // trees show just 顶级. The branch lookup starts at bm_1 directly and must list
                   // each number once and stop.
                   insert(
                       db,
                       {{"bm_1", "自己", "bm_1"}, {"bm_2", "下级", "bm_1"}, {"bm_9", "顶级", "0"}});
                 },
                 {"tree 1: 顶级", "expanded 1", "branch bm_1,bm_2,", "has 2", "departments 1: 顶级",
                  "people 1: 顶级 rows=0", "settings 1"}},
        DataCase{"circle_of_three",
                 [](const dytest::TestDatabase& db) {
                   // The same with a longer way round: bm_3 leads back to bm_1, which is already
                   // listed, so the lookup ends after three numbers.
                   insert(db, {{"bm_1", "甲", "bm_3"},
                               {"bm_2", "乙", "bm_1"},
                               {"bm_3", "丙", "bm_2"},
                               {"bm_9", "顶级", "0"}});
                 },
                 {"tree 1: 顶级", "expanded 1", "branch bm_1,bm_2,bm_3,", "has 2",
                  "departments 1: 顶级", "people 1: 顶级 rows=0", "settings 1"}},
        // A second row of number bm_1 under bm_3 makes the top-level bm_1 its own descendant.
        DataCase{"circle_through_a_duplicate_number",
                 [](const dytest::TestDatabase& db) {
                   // Unlike the closed circles above, this one can be reached from the top, so
                   // each expansion finds another level. The readers stay finite because they load
                   // a level at a time, and the lookup because it lists a number once.
                   insert(db, {{"bm_1", "甲", "0"},
                               {"bm_2", "乙", "bm_1"},
                               {"bm_3", "丙", "bm_2"},
                               {"bm_1", "甲二", "bm_3"}});
                 },
                 {"tree 3: 甲 |   乙 |     数据读取中......", "expanded 47",
                  "branch bm_1,bm_2,bm_3,", "has 2", "departments 3: 甲 |   乙",
                  "people 3: 甲 |   乙 |     asdf rows=0", "settings 3"}},
        DataCase{"duplicate_category_numbers",
                 [](const dytest::TestDatabase& db) {
                   // Both rows of bm_2 are shown, and 一组 belongs under each: 1 + 2 + 2
                   // placeholders = 5. Expanding swaps the placeholders for two copies of 一组,
                   // still 5, while the branch lists bm_2 once.
                   insert(db, {{"bm_1", "总部", "0"},
                               {"bm_2", "销售部", "bm_1"},
                               {"bm_2", "销售部二", "bm_1"},
                               {"bm_3", "一组", "bm_2"}});
                 },
                 {"tree 5: 总部 |   销售部 |     数据读取中......", "expanded 5",
                  "branch bm_1,bm_2,bm_3,", "has 2", "departments 5: 总部 |   销售部",
                  "people 5: 总部 |   销售部 |     asdf rows=0", "settings 5"}},
        DataCase{"duplicate_visible_numbers",
                 [](const dytest::TestDatabase& db) {
                   insert(db, {{"bm_1", "总部", "0"},
                               {"bm_2", "销售部", "bm_1"},
                               {"bm_3", "财务部", "bm_1"}});
                   // Gives all three rows the same 修改编号. The siblings must both still appear, so
                   // this column cannot be what tells rows apart.
                   db.exec("update personmanage_sort set `修改编号`='101'");
                 },
                 {"tree 3: 总部 |   销售部 |   财务部", "expanded 3", "branch bm_1,bm_2,bm_3,",
                  "has 2", "departments 3: 总部 |   销售部",
                  "people 3: 总部 |   销售部 |   财务部 rows=0", "settings 3"}},
        DataCase{
            "forty_levels",
            [](const dytest::TestDatabase& db) {
              // The person sits in the last department. The picker selects bm_2, 38 levels higher,
              // and rows=1 shows that the branch was followed to its end.
              insert(db, chain(40));
              db.exec(
                  "insert into personnel_file (`员工编号`,`姓名`,`所属部门`) values "
                  "('E040','最深','bm_40')");
            },
            {"tree 3: 第1级 |   第2级 |     数据读取中......", "expanded 40",
             "branch (40 numbers) bm_1,bm_2,bm_3,bm_4,", "has 2", "departments 3: 第1级 |   第2级",
             "people 3: 第1级 |   第2级 |     asdf rows=1", "settings 3"}},
        DataCase{"ten_thousand_siblings",
                 [](const dytest::TestDatabase& db) { insert(db, siblings(sibling_count())); },
                 wide_tree(std::to_string(sibling_count() + 1))}),
    [](const testing::TestParamInfo<DataCase>& info) { return std::string(info.param.name); });

}  // namespace
