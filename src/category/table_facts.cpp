#include "category/table_facts.h"

#include <optional>
#include <vector>

#include "db/query.h"
#include "db/sql.h"
#include "state/module_state.h"

namespace category {
namespace {

// Tables whose facts are kept; the oldest goes first.
constexpr size_t kKept = 32;

struct Known {
  db::SessionKey session;
  std::string table;
  TableFacts facts;
};
// The facts read, kept in the module state from one call to the next.
struct KnownTables {
  std::vector<Known> list;
};

// nullopt when the catalogue could not be read.
std::optional<TableFacts> read_facts(int32_t connection, const std::string& table,
                                     const db::Runner& run) {
  db::Sql sql(connection);
  // Each index's columns by position; then the table's `id` column and the collations of its two
  // number columns, as entries of no index at position 0.
  sql.lit(
      "select `index_name`,`seq_in_index`,`column_name`,'' from "
      "`information_schema`.`statistics` where `table_schema`=database() and `table_name`='");
  sql.q(table).lit("'");
  sql.lit(
      " union all select '',0,`column_name`,ifnull(`collation_name`,'') from "
      "`information_schema`.`columns` where `table_schema`=database() and `column_name` in "
      "('id','类别编号','上级编号') and `table_name`='");
  sql.q(table).lit("'");
  // A view shows no indexes of its own, but may be read through those of its tables.
  sql.lit(
      " union all select '',-1,'',`table_type` from `information_schema`.`tables` where "
      "`table_schema`=database() and `table_type`='VIEW' and `table_name`='");
  sql.q(table).lit("'");
  db::QueryResult rows = run(sql.str());
  if (rows.outcome != db::Outcome::stored) return std::nullopt;
  TableFacts facts;
  if (rows.rows.empty()) return facts;
  facts.known = true;
  std::string number_collation, parent_collation;
  struct Index {
    std::string name;
    std::vector<std::string> columns;  // by position
  };
  std::vector<Index> indexes;
  for (rows.rows.first(); rows.rows.at_row(); rows.rows.next()) {
    const int32_t seq = rows.rows.integer(1);
    if (seq < 0) return TableFacts{};  // a view: its indexes are not known
    if (seq == 0) {
      const std::string column = rows.rows.text(2);
      if (column == "id") facts.has_id = true;
      if (column == "类别编号") number_collation = rows.rows.text(3);
      if (column == "上级编号") parent_collation = rows.rows.text(3);
      continue;
    }
    const std::string name = rows.rows.text(0);
    Index* index = nullptr;
    for (Index& i : indexes) {
      if (i.name == name) index = &i;
    }
    if (index == nullptr) index = &indexes.emplace_back(Index{name, {}});
    if (index->columns.size() < static_cast<size_t>(seq)) index->columns.resize(seq);
    index->columns[seq - 1] = rows.rows.text(2);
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
  for (const Index& i : indexes) {
    if (i.name == "PRIMARY" && i.columns.size() == 1 && i.columns[0] == "id")
      facts.keyed_by_id = true;
  }
  facts.parent_lookup = leads("上级编号");
  for (const Index& i : indexes) {
    if (!i.columns.empty() && i.columns[0] == "上级编号") facts.parent_lookup_any = true;
  }
  facts.number_lookup = leads("类别编号");
  // Trailing blanks count only where the collation does not pad: MariaDB's _nopad_ collations,
  // MySQL 8's _0900_ ones, and binary strings.
  if (!number_collation.empty() && number_collation == parent_collation) {
    const std::string& c = number_collation;
    facts.numbers_pad = c.find("nopad") == std::string::npos &&
                                c.find("_0900_") == std::string::npos && c != "binary"
                            ? Padding::pad_space
                            : Padding::no_pad;
  }
  return facts;
}

}  // namespace

TableFacts table_facts(int32_t connection, const std::string& table, const db::Runner& run) {
  std::vector<Known>& known_tables = module_state::状态().保留<KnownTables>().list;
  const db::SessionKey session = db::session_key(connection);
  for (const Known& known : known_tables) {
    if (known.session == session && known.table == table) return known.facts;
  }
  // A catalogue that cannot be read (the session's temporary tables too small for it, say) is
  // not asked again on the session: the table is then read as where its indexes are not known.
  const TableFacts facts = read_facts(connection, table, run).value_or(TableFacts{});
  if (session) {
    if (known_tables.size() == kKept) known_tables.erase(known_tables.begin());
    known_tables.push_back({session, table, facts});
  }
  return facts;
}

bool has_recursion(int32_t connection) {
  const db::ServerVersion v = db::server_version(connection);
  if (!v.known) return false;
  if (v.mariadb) return v.major > 10 || (v.major == 10 && v.minor >= 2);
  return v.major >= 8;
}

bool can_read_whole(int32_t connection, const std::string& table, const db::Runner& run) {
  const TableFacts facts = table_facts(connection, table, run);
  return facts.has_id && facts.numbers_pad != Padding::unknown;
}

BranchRead branch_read(int32_t connection, const std::string& table, const db::Runner& run) {
  if (!has_recursion(connection)) return BranchRead::per_level;
  const TableFacts facts = table_facts(connection, table, run);
  // A table the catalogue does not show is read as before: recursively.
  if (!facts.known) return BranchRead::recursive;
  if (facts.parent_lookup && facts.number_lookup) return BranchRead::recursive;
  return can_read_whole(connection, table, run) ? BranchRead::classification
                                                : BranchRead::recursive;
}

}  // namespace category
