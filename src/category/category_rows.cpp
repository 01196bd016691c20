#include "category/category_rows.h"

#include "category/table_facts.h"
#include "db/sql.h"
#include "db/statement_batches.h"

namespace category {
namespace {

// Whether F has rows under c's number: the same comparison as counting the rows whose
// `上级编号` is c's number, done by the server in the column's collation. Where an index finds
// children, a lookup per row; elsewhere such a lookup is a scan of the table per row, so the
// parent numbers of the classification are gathered in one grouped pass (each once, as the
// collation holds numbers equal) and joined (join_children_pass).
void has_children_column(db::Sql& sql, const std::string& F, HasChildren how) {
  if (how == HasChildren::grouped_pass) {
    sql.lit("h.`n` is not null as `有下级`");
    return;
  }
  sql.lit(
         "exists(select 1 from `personmanage_sort` g where g.`上级编号`=c.`类别编号` and "
         "g.`分类项`='")
      .q(F)
      .lit("') as `有下级`");
}

void join_children_pass(db::Sql& sql, const std::string& F, HasChildren how) {
  if (how != HasChildren::grouped_pass) return;
  sql.lit(
         " left join (select distinct g.`上级编号` as `n` from `personmanage_sort` g where "
         "g.`分类项`='")
      .q(F)
      .lit("') as h on h.`n`=c.`类别编号`");
}

}  // namespace

HasChildren has_children_test(int32_t connection) {
  const TableFacts facts = table_facts(connection, "personmanage_sort", db::runner_of(connection));
  return !facts.known || facts.parent_lookup ? HasChildren::lookup : HasChildren::grouped_pass;
}

std::string top_two_levels_query(const db::Quoting& quoting, const std::string& F,
                                 HasChildren how) {
  // The left join keeps top-level rows without children. Only loadable top-level rows are
  // joined (length, not <> '', so that a number of blanks counts as given, as it does when
  // read); the client applies the same rule again to the top-level row itself.
  db::Sql sql(quoting);
  sql.lit(
      "select t.`id`,t.`类别编号`,t.`类别名称`,t.`图标索引`,c.`id` as `下级id`,"
      "c.`类别编号` as `下级编号`,c.`类别名称` as `下级名称`,c.`图标索引` as `下级图标`,");
  has_children_column(sql, F, how);
  sql.lit(
         " from `personmanage_sort` t left join `personmanage_sort` c on t.`id`>0 and "
         "length(t.`类别编号`)>0 and length(t.`类别名称`)>0 and c.`上级编号`=t.`类别编号` and "
         "c.`分类项`='")
      .q(F)
      .lit("'");
  join_children_pass(sql, F, how);
  sql.lit(" where t.`上级编号`='0' and t.`分类项`='").q(F).lit("' order by t.`id`,c.`id`");
  return sql.str();
}

CategoryRow read_category_row(const db::ResultSet& rows) {
  return {rows.integer("id"), rows.text("类别编号"), rows.text("类别名称"),
          rows.integer("图标索引")};
}

ChildRow read_second_row(const db::ResultSet& rows) {
  return {{rows.integer("下级id"), rows.text("下级编号"), rows.text("下级名称"),
           rows.integer("下级图标")},
          rows.integer("有下级") != 0};
}

std::string children_of_id_query(const db::Quoting& quoting, int32_t id, const std::string& F,
                                 HasChildren how) {
  // The looked-up row carries no classification condition; an empty number stops the
  // expansion as a number read back empty would.
  db::Sql sql(quoting);
  sql.lit("select c.`id`,c.`类别编号`,c.`类别名称`,c.`图标索引`,");
  has_children_column(sql, F, how);
  sql.lit(
         " from `personmanage_sort` p join `personmanage_sort` c on c.`上级编号`=p.`类别编号` "
         "and c.`分类项`='")
      .q(F)
      .lit("'");
  join_children_pass(sql, F, how);
  sql.lit(" where p.`id`=").num(id).lit(" and length(p.`类别编号`)>0 order by c.`id`");
  return sql.str();
}

ChildRow read_child_row(const db::ResultSet& rows) {
  return {read_category_row(rows), rows.integer("有下级") != 0};
}

}  // namespace category
