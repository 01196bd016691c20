#include "category/table_facts.h"

#include <optional>
#include <vector>

#include "db/query.h"
#include "db/sql.h"

namespace category {
namespace {

// Tables whose facts are kept; the oldest goes first.
constexpr size_t kKept = 32;

struct Known {
  db::SessionKey session;
  std::string table;
  TableFacts facts;
};
std::vector<Known> g_known;

// nullopt when the catalogue could not be read (asked again next time).
std::optional<TableFacts> read_facts(int32_t connection, const std::string& table,
                                     const db::Runner& run) {
  db::Sql sql(connection);
  sql.lit(
      "select `index_name`,`seq_in_index`,`column_name`,`non_unique` from "
      "`information_schema`.`statistics` where `table_schema`=database() and `table_name`='");
  sql.q(table).lit("'");
  // The table's `id` column, as an index of no name at position 0, so that a table without
  // indexes is known too.
  sql.lit(
      " union all select '',0,`column_name`,1 from `information_schema`.`columns` where "
      "`table_schema`=database() and `column_name`='id' and `table_name`='");
  sql.q(table).lit("'");
  db::QueryResult rows = run(sql.str());
  if (rows.outcome != db::Outcome::stored) return std::nullopt;
  TableFacts facts;
  if (rows.rows.empty()) return facts;
  facts.known = true;
  struct Index {
    std::string name;
    std::vector<std::string> columns;  // by position
    bool unique = false;
  };
  std::vector<Index> indexes;
  for (rows.rows.first(); rows.rows.at_row(); rows.rows.next()) {
    const int32_t seq = rows.rows.integer(1);
    if (seq <= 0) {
      facts.has_id = true;
      continue;
    }
    const std::string name = rows.rows.text(0);
    Index* index = nullptr;
    for (Index& i : indexes) {
      if (i.name == name) index = &i;
    }
    if (index == nullptr) index = &indexes.emplace_back(Index{name, {}, false});
    if (index->columns.size() < static_cast<size_t>(seq)) index->columns.resize(seq);
    index->columns[seq - 1] = rows.rows.text(2);
    index->unique = rows.rows.integer(3) == 0;
  }
  // The catalogue's names come in the connection's character set, as the literals here.
  const auto leads = [&](const char* column) {
    for (const Index& i : indexes) {
      if (i.columns.empty()) continue;
      if (i.columns[0] == column) return true;
      if (i.columns[0] == "分类项" && i.columns.size() > 1 && i.columns[1] == column) return true;
    }
    return false;
  };
  facts.parent_lookup = leads("上级编号");
  facts.number_lookup = leads("类别编号");
  for (const Index& i : indexes) {
    if (i.unique && i.columns.size() == 1 && i.columns[0] == "id") facts.unique_id = true;
  }
  return facts;
}

}  // namespace

TableFacts table_facts(int32_t connection, const std::string& table, const db::Runner& run) {
  const db::SessionKey session = db::session_key(connection);
  for (const Known& known : g_known) {
    if (known.session == session && known.table == table) return known.facts;
  }
  const std::optional<TableFacts> facts = read_facts(connection, table, run);
  if (!facts) return {};
  if (session) {
    if (g_known.size() == kKept) g_known.erase(g_known.begin());
    g_known.push_back({session, table, *facts});
  }
  return *facts;
}

bool has_recursion(int32_t connection) {
  const db::ServerVersion v = db::server_version(connection);
  if (!v.known) return false;
  if (v.mariadb) return v.major > 10 || (v.major == 10 && v.minor >= 2);
  return v.major >= 8;
}

BranchRead branch_read(int32_t connection, const std::string& table, const db::Runner& run) {
  if (!has_recursion(connection)) return BranchRead::per_level;
  const TableFacts facts = table_facts(connection, table, run);
  // A table the catalogue does not show is read as before: recursively.
  if (!facts.known) return BranchRead::recursive;
  if (facts.parent_lookup && facts.number_lookup) return BranchRead::recursive;
  // The client's walk pairs each category with its parent by `id`.
  return facts.unique_id ? BranchRead::classification : BranchRead::recursive;
}

}  // namespace category
