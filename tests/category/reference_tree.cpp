/*
 * Builds the category tree directly from personmanage_sort, giving tests a result to hold the
 * module's tree against. A full load clears the tree and inserts the top categories with their
 * children; an expansion replaces the children of one item. Both end in load_children, which gives
 * a child a placeholder below it when the table has rows under that child's number. The item value
 * ties the two together: it holds the row id of a category and 0 for the root text and
 * placeholders, so a later expansion can find its row again.
 */
#include "reference_tree.h"

#include <winshim.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "category_fixture.h"

namespace cattest {
namespace {

constexpr char kPlaceholder[] = "数据读取中......";

using Result = std::unique_ptr<MYSQL_RES, decltype(&mysql_free_result)>;

// A failed statement gives a null result, which rows_of and count_of treat as no rows. Storing the
// whole result on the client leaves the connection free for the count statements that run while
// the rows are being walked.
Result run(MYSQL* mysql, const std::string& sql) {
  if (mysql_real_query(mysql, sql.data(), sql.size()) != 0) return {nullptr, mysql_free_result};
  return {mysql_store_result(mysql), mysql_free_result};
}

std::string literal(MYSQL* mysql, const std::string& value) {
  std::string out(value.size() * 2 + 1, '\0');
  out.resize(mysql_real_escape_string(mysql, out.data(), value.data(), value.size()));
  return "'" + out + "'";
}

struct Row {
  int id = 0, icon = 0;
  std::string number, name;
  // Rows failing this are skipped without ending the load. The id must be positive because expand
  // takes a value of 0 or less as an item that is no category.
  bool loadable() const { return id > 0 && !number.empty() && !name.empty(); }
};

std::vector<Row> rows_of(MYSQL_RES* result) {
  std::vector<Row> rows;
  if (result == nullptr) return rows;
  // The statements select *, so columns are located by name and not by position.
  int id = -1, number = -1, name = -1, icon = -1;
  MYSQL_FIELD* fields = mysql_fetch_fields(result);
  for (unsigned i = 0; i < mysql_num_fields(result); ++i) {
    const std::string n = fields[i].name;
    const int at = static_cast<int>(i);
    if (n == "id") id = at;
    if (n == "类别编号") number = at;
    if (n == "类别名称") name = at;
    if (n == "图标索引") icon = at;
  }
  while (MYSQL_ROW row = mysql_fetch_row(result)) {
    const unsigned long* len = mysql_fetch_lengths(result);
    // SQL NULL becomes an empty text here, and 0 for the id and icon below.
    auto text = [&](int c) { return row[c] ? std::string(row[c], len[c]) : std::string(); };
    rows.push_back({row[id] ? std::atoi(row[id]) : 0, row[icon] ? std::atoi(row[icon]) : 0,
                    text(number), text(name)});
  }
  return rows;
}

HTREEITEM insert(int32_t tree, HTREEITEM parent, const std::string& text, int image, int value,
                 UINT state) {
  // The item structure wants a writable char pointer, hence the copy, which lives until the
  // message has returned.
  std::string buffer = text;
  TVINSERTSTRUCTA in{};
  in.hParent = parent;
  in.hInsertAfter = TVI_LAST;
  in.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
  in.item.pszText = buffer.data();
  in.item.iImage = in.item.iSelectedImage = image;
  in.item.lParam = value;
  if (state != 0) {
    in.item.mask |= TVIF_STATE;
    in.item.state = in.item.stateMask = state;
  }
  return reinterpret_cast<HTREEITEM>(
      winshim_send_message(tree, TVM_INSERTITEMA, 0, reinterpret_cast<intptr_t>(&in)));
}

std::string children_sql(MYSQL* mysql, const std::string& N, const std::string& F) {
  return "select * from `personmanage_sort` where `上级编号`=" + literal(mysql, N) +
         " and `分类项`=" + literal(mysql, F) + " order by `id`";
}

long count_of(MYSQL* mysql, const std::string& N, const std::string& F) {
  Result r =
      run(mysql, "select count(*) from `personmanage_sort` where `上级编号`=" + literal(mysql, N) +
                     " and `分类项`=" + literal(mysql, F));
  MYSQL_ROW row = r ? mysql_fetch_row(r.get()) : nullptr;
  return row != nullptr && row[0] != nullptr ? std::atol(row[0]) : 0;
}

// Costs one statement for the children and one count per inserted child. With three loadable
// children, two of which have rows below them, that is four statements and five inserted items.
void load_children(MYSQL* mysql, int32_t tree, HTREEITEM parent, const std::string& N,
                   const std::string& F) {
  Result children = run(mysql, children_sql(mysql, N, F));
  for (const Row& row : rows_of(children.get())) {
    if (!row.loadable()) continue;
    HTREEITEM item = insert(tree, parent, row.name, row.icon, row.id, 0);
    if (item != nullptr && count_of(mysql, row.number, F) >= 1) {
      insert(tree, item, kPlaceholder, row.icon, 0, 0);
    }
  }
}

void full_load(MYSQL* mysql, int32_t tree, const std::string& F, const std::string& R, int V) {
  // Clearing comes before the read, so a failed or empty read leaves an empty tree, without even
  // the root text.
  winshim_send_message(tree, TVM_DELETEITEM, 0, reinterpret_cast<intptr_t>(TVI_ROOT));
  Result top = run(mysql, children_sql(mysql, "0", F));
  const std::vector<Row> rows = rows_of(top.get());
  if (rows.empty()) return;
  HTREEITEM parent = TVI_ROOT;
  // Only the uppermost level is bold: the top categories when R is empty, otherwise the root item,
  // with the top categories merely expanded.
  UINT state = TVIS_EXPANDED | TVIS_BOLD;
  if (!R.empty()) {
    parent = insert(tree, TVI_ROOT, R, V, 0, TVIS_BOLD | TVIS_EXPANDED);
    state = TVIS_EXPANDED;
  }
  for (const Row& row : rows) {
    if (!row.loadable()) continue;
    if (HTREEITEM item = insert(tree, parent, row.name, row.icon, row.id, state)) {
      load_children(mysql, tree, item, row.number, F);
    }
  }
}

void expand(MYSQL* mysql, int32_t tree, const std::string& F, int index) {
  HTREEITEM item = item_at(tree, index);
  if (item == nullptr) return;
  const uintptr_t handle = reinterpret_cast<uintptr_t>(item);
  if (winshim_send_message(tree, TVM_GETITEMSTATE, handle, TVIS_EXPANDED) & TVIS_EXPANDED) return;
  TVITEMA it{};
  it.mask = TVIF_HANDLE | TVIF_PARAM;
  it.hItem = item;
  winshim_send_message(tree, TVM_GETITEMA, 0, reinterpret_cast<intptr_t>(&it));
  // The root text and the placeholders carry 0 and stop here with their children untouched.
  if (it.lParam <= 0) return;
  // The first child is asked for afresh each round, since a deleted handle cannot lead to its
  // sibling. If a read below fails, the item stays without children.
  while (HTREEITEM child = reinterpret_cast<HTREEITEM>(winshim_send_message(
             tree, TVM_GETNEXTITEM, TVGN_CHILD, static_cast<intptr_t>(handle)))) {
    winshim_send_message(tree, TVM_DELETEITEM, 0, reinterpret_cast<intptr_t>(child));
  }
  Result found =
      run(mysql, "select * from `personmanage_sort` where `id`=" + std::to_string(it.lParam));
  const std::vector<Row> rows = rows_of(found.get());
  // Children refer to their parent by number, not by id, so without a number there is nothing to
  // look up.
  if (rows.empty() || rows.front().number.empty()) return;
  load_children(mysql, tree, item, rows.front().number, F);
}

}  // namespace

// A negative index other than -1 goes to expand, where item_at finds no item and the tree stays as
// it is. The root text and image matter only to a full load.
void reference_read_tree(MYSQL* mysql, int32_t tree, const std::string& F, int index,
                         const std::string& root, int root_image) {
  if (index == -1) {
    full_load(mysql, tree, F, root, root_image);
  } else {
    expand(mysql, tree, F, index);
  }
}

}  // namespace cattest
