/*
 * Reads a tree view back with its own tree-view messages, apart from the module's tree code, and
 * writes category rows as SQL. tree_lines and item_at both walk in pre-order through one stepping
 * helper, looping over siblings and recursing into children. Text values go through quoted, and
 * server_work takes the difference of two session_status readings.
 */
#include "category_fixture.h"

#include <algorithm>
#include <functional>

namespace cattest {
namespace {

HTREEITEM next(int32_t tree, UINT code, HTREEITEM item) {
  return reinterpret_cast<HTREEITEM>(
      winshim_send_message(tree, TVM_GETNEXTITEM, code, reinterpret_cast<intptr_t>(item)));
}

std::string line_of(int32_t tree, HTREEITEM item, int depth) {
  char text[256] = {};
  TVITEMA it{};
  it.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
  it.hItem = item;
  // The control copies the text in here, at most 256 bytes with the terminator, so a longer
  // caption comes back cut.
  it.pszText = text;
  it.cchTextMax = sizeof text;
  it.stateMask = TVIS_BOLD | TVIS_EXPANDED;
  winshim_send_message(tree, TVM_GETITEMA, 0, reinterpret_cast<intptr_t>(&it));
  // At depth 1, text 乙, image 3, selected image 4, value 12 and both states give "  乙 #3/4 =12
  // [BE]".
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += text;
  line += " #" + std::to_string(it.iImage);
  if (it.iSelectedImage != it.iImage) line += "/" + std::to_string(it.iSelectedImage);
  line += " =" + std::to_string(it.lParam);
  std::string flags;
  if (it.state & TVIS_BOLD) flags += "B";
  if (it.state & TVIS_EXPANDED) flags += "E";
  if (!flags.empty()) line += " [" + flags + "]";
  return line;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

}  // namespace

std::vector<std::string> tree_lines(int32_t tree) {
  std::vector<std::string> lines;
  std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM first, int depth) {
    for (HTREEITEM item = first; item != nullptr; item = next(tree, TVGN_NEXT, item)) {
      lines.push_back(line_of(tree, item, depth));
      walk(next(tree, TVGN_CHILD, item), depth + 1);
    }
  };
  walk(next(tree, TVGN_ROOT, nullptr), 0);
  return lines;
}

void expect_tree(int32_t tree, const std::vector<std::string>& expected) {
  EXPECT_EQ(dytest::utf8(joined(tree_lines(tree))), dytest::utf8(joined(expected)));
}

HTREEITEM item_at(int32_t tree, int n) {
  std::vector<HTREEITEM> order;
  std::function<void(HTREEITEM)> walk = [&](HTREEITEM first) {
    for (HTREEITEM item = first; item != nullptr; item = next(tree, TVGN_NEXT, item)) {
      order.push_back(item);
      walk(next(tree, TVGN_CHILD, item));
    }
  };
  walk(next(tree, TVGN_ROOT, nullptr));
  return n >= 0 && n < static_cast<int>(order.size()) ? order[static_cast<std::size_t>(n)]
                                                      : nullptr;
}

std::string quoted(const dytest::TestDatabase& db, const std::string& value) {
  // Escaping can double every byte and adds a terminator, hence twice the size plus one; the call
  // returns the length without the terminator, and the resize cuts to that.
  std::string out(value.size() * 2 + 1, '\0');
  out.resize(mysql_real_escape_string(db.mysql(), out.data(), value.data(), value.size()));
  return "'" + out + "'";
}

void insert_categories(const dytest::TestDatabase& db, const std::vector<Category>& rows) {
  // A few hundred rows a statement: deep fixtures take seconds, not a round trip (and on a
  // cluster a certification) per row.
  constexpr std::size_t kRowsPerStatement = 500;
  for (std::size_t first = 0; first < rows.size(); first += kRowsPerStatement) {
    std::string sql =
        "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`,"
        "`图标索引`,`修改编号`) values ";
    // The last batch may be short: 5001 rows make ten statements of 500 and one of 1. An empty
    // list sends nothing.
    const std::size_t end = std::min(rows.size(), first + kRowsPerStatement);
    for (std::size_t i = first; i < end; ++i) {
      const Category& r = rows[i];
      if (i != first) sql += ",";
      sql += "(" + std::to_string(r.id) + "," + quoted(db, r.number) + "," + quoted(db, r.name) +
             "," + quoted(db, r.parent) + "," + quoted(db, r.classification) + "," +
             std::to_string(r.icon) + "," + quoted(db, r.number) + ")";
    }
    db.exec(sql);
  }
}

long session_status(const dytest::TestDatabase& db, const std::string& name) {
  // LIKE takes the underscore in a name such as Rows_sent as any one character. The first match's
  // value column is used; -1 means no match.
  const auto rows = db.rows("show session status like '" + name + "'");
  return rows.empty() ? -1 : std::stol(rows[0][1]);
}

ModuleTest::ModuleTest() : tree_(winshim_create_window("SysTreeView32")) {
  dytest::clear_journal();
}

// The body runs before the members are destroyed, so the tree view goes while module_ and db_
// still exist.
ModuleTest::~ModuleTest() { winshim_destroy_window(tree_); }

}  // namespace cattest
