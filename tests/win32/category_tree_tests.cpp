// Category trees from the real database into the host's real tree view, read back item by item:
// full loads with and without a root item, expansions, and branch lookups.
#include <algorithm>

#include "category_trees.h"
#include "groups.h"
#include "module.h"

namespace wt {
namespace {

// Replaces the whole table with the scenario rows, so each group starts from the same data
// whatever ran before. Text values pass through q() because some hold quotes or backslashes; the
// row's own number also fills `修改编号`.
void load_rows(const Database& db) {
  db.exec("delete from personmanage_sort");
  for (const auto& r : scenarios::category_rows()) {
    db.exec(
        "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,`图标索引`,"
        "`修改编号`) values (" +
        std::to_string(r.id) + ",'" + q(r.number) + "','" + q(r.name) + "','" + q(r.parent) +
        "','" + q(r.classification) + "'," + std::to_string(r.icon) + ",'" + q(r.number) + "')");
  }
}

}  // namespace

// Loads each tree through the module's export, then reads the real tree view back and compares it
// with the expected scenario tree. Full loads come first, then expansions, which work on the items
// a preceding full load left in the control.
void category_tree_group(Context& c) {
  load_rows(*c.db);
  Module m(c.module_path());
  const Exports e(m);
  const int32_t db = c.db->handle(), tree = c.host.tree_handle();
  // Index -1 asks for a full load; the expansion calls below pass an item's index instead. The
  // marker is put into the host before each load.
  auto full_load = [&](const char* classification, const char* root, int32_t image) {
    c.host.put_marker();
    e.read_category_tree(db, tree, classification, -1, root, image);
  };

  struct FullLoad {
    const char* what;
    const char* classification;
    const char* root;
    int32_t root_image;
    scenarios::Tree expected;
  };
  const std::vector<FullLoad> loads = {
      {"full load without a root item", scenarios::kDepartments, "", 0,
       scenarios::departments_tree()},
      {"full load under a root item", scenarios::kDepartments, "全部部门", 9,
       scenarios::departments_tree_with_root()},
      {"a classification without rows leaves the tree empty, root or not",
       "无此分类",
       "全部",
       9,
       {}},
      {"a classification with an apostrophe and a backslash", scenarios::kQuotedClassification,
       nullptr, 0, scenarios::quoted_classification_tree()},
  };
  for (const auto& l : loads) {
    // Empties the journal so that traces[0] below belongs to this load and not to an earlier one.
    c.journal->clear();
    full_load(l.classification, l.root, l.root_image);
    EXPECT_TRUE(same_tree(read_tree(c.host.tree()), l.expected)) << l.what;
    EXPECT_TRUE(boxes_were(c, {})) << l.what;
    const auto traces = c.journal->calls({"trace"});
    // The emptiness test must stay first: it keeps traces[0] from being read when nothing was
    // traced.
    EXPECT_TRUE(
        (!traces.empty() &&
         traces[0] == Call{"trace", {"001_043_2001_024", "外部接口_读类别到树", "2.0.00.07.0123"}}))
        << std::string(l.what) + ": the export's trace comes first:" + describe(traces);
  }

  full_load(scenarios::kDepartments, "", 0);
  e.read_category_tree(db, tree, scenarios::kDepartments, scenarios::kSalesIndex, "", 0);
  EXPECT_TRUE(same_tree(read_tree(c.host.tree()), scenarios::departments_tree_sales_expanded()))
      << "expanding the sales department replaces its placeholder by its sub-categories";
  // The full load is repeated for each index, so a wrong change made by one expansion cannot hide
  // or cause a failure at the next.
  for (int index : scenarios::indexes_without_expansion()) {
    full_load(scenarios::kDepartments, "", 0);
    e.read_category_tree(db, tree, scenarios::kDepartments, index, "", 0);
    EXPECT_TRUE(same_tree(read_tree(c.host.tree()), scenarios::departments_tree()))
        << "expanding item " + std::to_string(index) + " changes nothing";
  }
  EXPECT_TRUE(boxes_were(c, {})) << "expansions";
}

// Checks the comma-terminated list the branch lookup returns: its form, its first entry and its
// set of numbers, each with a message of its own.
void branch_lookup_group(Context& c) {
  load_rows(*c.db);
  Module m(c.module_path());
  const Exports e(m);
  for (const auto& k : scenarios::branch_cases()) {
    const std::string what = "branch of " + shown(k.number) + " in " + shown(k.classification);
    const std::string result =
        text(e.branch_numbers(c.db->handle(), "personmanage_sort", k.number, k.classification));
    // An unknown or empty branch must give an entirely empty text, not a lone comma, so the
    // splitting below is skipped.
    if (k.branch.empty()) {
      EXPECT_PRED_FORMAT2(gbk::same_text, result, "") << what;
      continue;
    }
    std::vector<std::string> numbers;
    std::size_t from = 0;
    // For "a,b," the loop stores "a" and "b" and leaves from at 4, the length of the text. For
    // "a,b" it stores only "a" and leaves from at 2, which the next check reports as a missing
    // final comma.
    for (auto comma = result.find(','); comma != std::string::npos;
         from = comma + 1, comma = result.find(',', from)) {
      numbers.push_back(result.substr(from, comma - from));
    }
    EXPECT_TRUE(from == result.size())
        << what + ": every number is followed by a comma: " + shown(result);
    EXPECT_TRUE(!numbers.empty() && numbers[0] == k.branch[0])
        << what + ": the start comes first: " + shown(result);
    // Only the place of the first number is fixed, so copies are sorted before the comparison.
    // Duplicates survive the sort, so a number listed twice still makes the vectors differ.
    auto sorted = numbers, expected = k.branch;
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(sorted == expected) << what + ": each number of the branch once: " + shown(result);
  }
}

}  // namespace wt
