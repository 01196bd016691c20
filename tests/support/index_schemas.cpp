/*
 * Switches a category table between the index layouts the tests compare: it first drops whatever
 * secondary indexes are there, then adds those the layout names, so a table can be switched again
 * and again.
 */
#include "index_schemas.h"

namespace dytest {

const char* name_of(IndexSchema schema) {
  switch (schema) {
    case IndexSchema::reference:
      return "reference_indexes";
    case IndexSchema::parent_only:
      return "parent_index_only";
    case IndexSchema::none:
      return "no_index";
  }
  return "";
}

void apply_index_schema(const TestDatabase& db, IndexSchema schema, const std::string& table) {
  const std::string name = "`" + table + "`";
  // The statistics view has one row per indexed column, so "distinct" keeps a two-column index
  // from being dropped twice.
  for (const auto& row :
       db.rows("select distinct `index_name` from `information_schema`.`statistics` "
               "where `table_schema`=database() and `table_name`='" +
               table + "' and `index_name`<>'PRIMARY'")) {
    db.exec("alter table " + name + " drop index `" + row[0] + "`");
  }
  if (schema == IndexSchema::reference) {
    db.exec("alter table " + name +
            " add key `by_parent` (`分类项`,`上级编号`), add key `by_number` (`分类项`,`类别编号`),"
            " add key `by_parent_number` (`上级编号`)");
  } else if (schema == IndexSchema::parent_only) {
    db.exec("alter table " + name + " add key `by_parent_number` (`上级编号`)");
  }
}

}  // namespace dytest
