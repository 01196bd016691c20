// The walks on the three index schemas a host's category table may have (no index, 上级编号
// alone, the reference ones), at 10,000 and 100,000 categories: the full load of a four-level
// classification and the branch lookup down a chain as long as the classification. Each next
// to the fewest statements that are linear on that schema, sent raw: the reference statements
// where indexes make them lookups, else the classification read once (the branch) or the
// has-children test as one grouped pass (the full load). The first design's statements are
// left out (a statement per category of 100,000 takes hours at 20 ms).
#include <mysql.h>
#include <winshim.h>

#include <stdexcept>
#include <string>

#include "index_schemas.h"
#include "raw_sequences.h"
#include "rtt_cases.h"

namespace {

constexpr char kTree[] = "树";   // 50 top-level categories, the rest on levels 2 to 4
constexpr char kChain[] = "链";  // l_0 at the top, l_i below l_(i-1)

void fill(const dytest::TestDatabase& db, int total) {
  catbench::insert_shape(db, catbench::Shape{kTree, total});
  db.exec(
      "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`,`修改编号`) "
      "select concat('l_',seq), '链', if(seq=0,'0',concat('l_',seq-1)), '" +
      std::string(kChain) + "', concat('l_',seq) from seq_0_to_" + std::to_string(total - 1));
}

// The has-children test as one grouped pass, the full load's fewest linear statement where no
// index finds children.
long grouped_full_load(MYSQL* mysql, const std::string& F) {
  const std::string sql =
      "select t.`id`,t.`类别编号`,t.`类别名称`,t.`图标索引`,c.`id`,c.`类别编号`,c.`类别名称`,"
      "c.`图标索引`,h.`n` is not null from `personmanage_sort` t left join `personmanage_sort` c "
      "on c.`上级编号`=t.`类别编号` and c.`分类项`='" +
      F +
      "' left join (select distinct `上级编号` as `n` from `personmanage_sort` where `分类项`='" +
      F + "') h on h.`n`=c.`类别编号` where t.`上级编号`='0' and t.`分类项`='" + F +
      "' order by t.`id`,c.`id`";
  const catbench::Stored r(mysql, sql);
  return static_cast<long>(mysql_num_rows(r.get()));
}

// The classification read once: the branch's fewest linear statement where the recursive one
// scans the table at each level.
long classification_read(MYSQL* mysql, const std::string& F) {
  const catbench::Stored r(mysql,
                           "select `id`,`类别编号`,`上级编号` from `personmanage_sort` where "
                           "`分类项`='" +
                               F + "'");
  return static_cast<long>(mysql_num_rows(r.get()));
}

// The recursive statement with MariaDB's cap on recursion lifted (at the default of 1,000
// levels the chain would be cut short): the branch's fewest statement where indexes find both
// the start and the children.
long recursive_branch(MYSQL* mysql, const std::string& start, const std::string& F) {
  const catbench::Stored r(
      mysql,
      "set statement max_recursive_iterations=4294967295 for with recursive b(n) as (select "
      "`类别编号` from `personmanage_sort` where `分类项`='" +
          F + "' and `类别编号`='" + start +
          "' union select c.`类别编号` from `personmanage_sort` c join b on c.`上级编号`=b.n "
          "where c.`分类项`='" +
          F + "') select n from b");
  return static_cast<long>(mysql_num_rows(r.get()));
}

}  // namespace

DUOYONG_RTT_CASES(walks) {
  catbench::Fixture& f = context.fixture();
  static const rttbench::TreeView tree;
  using rttbench::Connection;
  std::vector<rttbench::Operation> all;
  for (const int total : {10000, 100000}) {
    for (const dytest::IndexSchema schema : dytest::kIndexSchemas) {
      dytest::TestDatabase& db = context.new_database();
      dytest::apply_index_schema(db, dytest::IndexSchema::none);
      fill(db, total);
      dytest::apply_index_schema(db, schema);
      db.exec("analyze table personmanage_sort");
      const std::string suffix =
          std::string("/") + dytest::name_of(schema) + "/" + std::to_string(total);
      const bool indexed = schema != dytest::IndexSchema::none;
      rttbench::Operation load{
          "full_load" + suffix,
          [&f](const Connection& c) { f.read_tree(c.handle, tree.handle, kTree, -1, "", 0); },
          {},
          [indexed](const Connection& c) {
            if (indexed) {
              dybench::fewest_full_load(c.mysql, kTree);
            } else {
              grouped_full_load(c.mysql, kTree);
            }
          }};
      load.database = db.name();
      all.push_back(std::move(load));
      const bool recursive = schema == dytest::IndexSchema::reference;
      rttbench::Operation branch{
          "branch_chain" + suffix,
          [&f](const Connection& c) { f.branch(c.handle, "personmanage_sort", "l_0", kChain); },
          {},
          [recursive](const Connection& c) {
            if (recursive) {
              recursive_branch(c.mysql, "l_0", kChain);
            } else {
              classification_read(c.mysql, kChain);
            }
          }};
      branch.database = db.name();
      all.push_back(std::move(branch));
    }
  }
  return all;
}
