// Category rows of personmanage_sort and what the category services make of them: the trees of a
// full load (with and without a root item) and of an expansion, and the branch number lists.
#pragma once

#include <string>
#include <vector>

#include "tree_items.h"

namespace scenarios {

struct CategoryRow {
  int id;
  const char* number;  // 类别编号
  const char* name;    // 类别名称
  const char* parent;  // 上级编号
  const char* classification;
  int icon;  // 图标索引
};

inline constexpr const char* kDepartments = "部门";
inline constexpr const char* kQuotedClassification = "日志'类\\别";
inline constexpr const char* kPlaceholder = "数据读取中......";

// Two top-level departments; 销售部 has children and 销售一组 a child of its own. Rows that are
// no loadable category (empty number, empty name) and a row of another classification whose
// parent number names a department are never shown.
inline const std::vector<CategoryRow>& category_rows() {
  static const std::vector<CategoryRow> rows = {
      {1, "bm_1", "总部", "0", kDepartments, 1},
      {2, "bm_2", "分部", "0", kDepartments, 2},
      {3, "bm_3", "财务部", "bm_1", kDepartments, 3},
      {4, "bm_4", "销售部", "bm_1", kDepartments, 4},
      {5, "bm_5", "销售一组", "bm_4", kDepartments, 5},
      {6, "bm_6", "销售二组", "bm_4", kDepartments, 6},
      {7, "bm_7", "华东区", "bm_5", kDepartments, 7},
      {8, "bm_8", "仓库", "bm_2", kDepartments, 8},
      {9, "", "无编号", "bm_1", kDepartments, 9},
      {10, "bm_10", "", "bm_1", kDepartments, 1},
      {11, "kh_1", "别类客户", "bm_1", "客户", 1},
      {12, "bm_12", "无名之下", "bm_10", kDepartments, 2},
      {20, "rz_1", "日志一", "0", kQuotedClassification, 2},
      {21, "rz_2", "日志二", "rz_1", kQuotedClassification, 3},
  };
  return rows;
}

// Full load of kDepartments without a root item: top-level items bold and expanded.
inline Tree departments_tree() {
  return {
      item(0, "总部", 1, 1, true, true), item(1, "财务部", 3, 3),           item(1, "销售部", 4, 4),
      item(2, kPlaceholder, 4, 0),       item(0, "分部", 2, 2, true, true), item(1, "仓库", 8, 8),
  };
}

// Full load under the root text "全部部门" with root image 9: the root alone is bold.
inline Tree departments_tree_with_root() {
  return {
      item(0, "全部部门", 9, 0, true, true),
      item(1, "总部", 1, 1, false, true),
      item(2, "财务部", 3, 3),
      item(2, "销售部", 4, 4),
      item(3, kPlaceholder, 4, 0),
      item(1, "分部", 2, 2, false, true),
      item(2, "仓库", 8, 8),
  };
}

// Item index of 销售部 in departments_tree(), and the tree after it is expanded: the placeholder
// is replaced by the sub-categories, 销售一组 with a placeholder of its own.
inline constexpr int kSalesIndex = 2;
inline Tree departments_tree_sales_expanded() {
  return {
      item(0, "总部", 1, 1, true, true), item(1, "财务部", 3, 3),     item(1, "销售部", 4, 4),
      item(2, "销售一组", 5, 5),         item(3, kPlaceholder, 5, 0), item(2, "销售二组", 6, 6),
      item(0, "分部", 2, 2, true, true), item(1, "仓库", 8, 8),
  };
}

// Item indexes of departments_tree() whose expansion changes nothing: an expanded item, a
// placeholder, and an index past the last item.
inline const std::vector<int>& indexes_without_expansion() {
  static const std::vector<int> indexes = {0, 3, 6, 100};
  return indexes;
}

// A classification with an apostrophe and a backslash, matched literally.
inline Tree quoted_classification_tree() {
  return {item(0, "日志一", 2, 20, true, true), item(1, "日志二", 3, 21)};
}

struct BranchCase {
  const char* number;
  const char* classification;
  // The expected numbers: the start first, the others in any order (the children query has no
  // ordering); empty when the result is an empty text.
  std::vector<std::string> branch;
};

inline const std::vector<BranchCase>& branch_cases() {
  static const std::vector<BranchCase> cases = {
      {"bm_1", kDepartments, {"bm_1", "bm_3", "bm_4", "bm_10", "bm_5", "bm_6", "bm_7", "bm_12"}},
      {"bm_4", kDepartments, {"bm_4", "bm_5", "bm_6", "bm_7"}},
      {"bm_3", kDepartments, {"bm_3"}},
      {"bm_99", kDepartments, {}},
      {"bm_1", "客户", {}},
      {"rz_1", kQuotedClassification, {"rz_1", "rz_2"}},
  };
  return cases;
}

}  // namespace scenarios
