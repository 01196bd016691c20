/*
 * Fills the category table and hands out the shared state the benchmarks work with. Fixture::get
 * builds one Fixture on first use, which resolves the module's exports and then inserts two
 * level-by-level shapes and a separate branch through the sequence tables. The million-row dated
 * table is left out until ensure_dated_table is called. Statement and heap counts come from
 * running a given body once, outside the timed loop.
 */
#include "bench_fixture.h"

#include <stdexcept>

#include "heap_peak.h"

namespace catbench {
namespace {

std::string range(int first, int last) {
  return "seq_" + std::to_string(first) + "_to_" + std::to_string(last);
}

// One level of a shape: rows first..last, whose parents are the rows from parent_first on,
// taken in turn.
void insert_level(const dytest::TestDatabase& db, const Shape& shape, int first, int last,
                  int parent_first, int parents) {
  const std::string prefix = "'c" + std::to_string(shape.total) + "_'";
  // With no parents the level hangs from '0'. Otherwise mod deals the rows round the parents: for
  // first 51, parent_first 1 and 50 parents, rows 51 and 101 both go under number 1.
  const std::string parent =
      parents == 0 ? "'0'"
                   : "concat(" + prefix + "," + std::to_string(parent_first) + " + (seq - " +
                         std::to_string(first) + ") mod " + std::to_string(parents) + ")";
  db.exec(
      "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`,`图标索引`,"
      "`修改编号`) select concat(" +
      prefix + ",seq), concat('类别',seq), " + parent + ", '" + shape.classification +
      "', seq mod 8, concat(" + prefix + ",seq) from " + range(first, last));
}

void insert_branch(const dytest::TestDatabase& db) {
  const std::string head =
      "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`,`修改编号`) "
      "select concat('fz_',seq), concat('分支',seq), ";
  const std::string tail =
      std::string(", '") + kBranchClassification + "', concat('fz_',seq) from ";
  db.exec(head + "'0'" + tail + "seq_0_to_0");
  db.exec(head + "'fz_0'" + tail + range(1, 10));
  // Here div gives each parent a consecutive run: 11 to 19 go under fz_1, and 92 to 100 under
  // fz_10.
  db.exec(head + "concat('fz_', 1 + (seq - 11) div 9)" + tail + range(11, 100));
  db.exec(head + "concat('fz_', 11 + (seq - 101) div 10)" + tail + range(101, 1000));
}

}  // namespace

void insert_shape(const dytest::TestDatabase& db, const Shape& s) {
  // First number of each lower level; for a total of 1000 these are 51, 367 and 684, and level
  // four takes the rounding remainder.
  const int l2 = s.top() + 1, l3 = l2 + s.level2(), l4 = l3 + s.level3();
  insert_level(db, s, 1, s.top(), 0, 0);
  insert_level(db, s, l2, l3 - 1, 1, s.top());
  insert_level(db, s, l3, l4 - 1, l2, s.level2());
  insert_level(db, s, l4, s.total, l3, s.level3());
}

Fixture& Fixture::get() {
  static Fixture fixture;
  return fixture;
}

Fixture::Fixture()
    : read_tree(nullptr), branch(nullptr), read_time_tree(nullptr), db_("gbk", true) {
  // Looked up in the body because module_ is declared after these pointers and so is constructed
  // later than they are.
  read_tree = module_.fn<dytest::ReadTreeFn>("外部接口_读类别到树");
  branch = module_.fn<BranchFn>("外部接口_取类别编号");
  read_time_tree = module_.fn<dytest::ReadTimeTreeFn>("外部接口_读时间类别到树");
  insert_shape(db_, kSmall);
  insert_shape(db_, kLarge);
  insert_branch(db_);
  db_.exec("analyze table personmanage_sort");
}

void Fixture::ensure_dated_table() {
  if (dated_table_) return;
  db_.exec(std::string("create table ") + kDatedTable + " (`id` int auto_increment primary key, `" +
           kDateColumn +
           "` datetime not null, `单号` varchar(30) not null, `备注` varchar(60) not null) "
           "engine=InnoDB");
  // The dates cycle through 9300 days, so they run from 2000-01-01 into June 2025.
  db_.exec(std::string("insert into ") + kDatedTable + " (`" + kDateColumn +
           "`,`单号`,`备注`) select '2000-01-01' + interval (seq mod 9300) day + interval "
           "(seq mod 86400) second, concat('RZ', seq), '一条日志记录' from seq_1_to_1000000");
  dated_table_ = true;
}

long Fixture::statements_during(const std::function<void()>& body) const {
  auto questions = [&] {
    return std::stol(db_.rows("show session status like 'Questions'").at(0).at(1));
  };
  const long before = questions();
  body();
  return questions() - before - 1;  // the second status read counts itself
}

std::string Fixture::escaped(const std::string& value) const {
  // Escaping can at most double the bytes, plus a terminator; the resize then trims to the length
  // returned.
  std::string out(value.size() * 2 + 1, '\0');
  out.resize(mysql_real_escape_string(db_.mysql(), out.data(), value.data(), value.size()));
  return out;
}

Stored::Stored(MYSQL* mysql, const std::string& sql) {
  if (mysql_real_query(mysql, sql.data(), sql.size()) != 0) {
    throw std::runtime_error(mysql_error(mysql));
  }
  // Buffers every row in client memory, so a heap peak measured around it includes the whole
  // result.
  result_ = mysql_store_result(mysql);
}

int Stored::column(const char* name) const {
  const unsigned n = mysql_num_fields(result_);
  for (unsigned i = 0; i < n; ++i) {
    if (std::string(mysql_fetch_field_direct(result_, i)->name) == name) return static_cast<int>(i);
  }
  return -1;
}

// Reports growth over the heap in use at the start; without counting, body isn't run and no
// counter appears.
void count_heap_peak(benchmark::State& state, const std::function<void()>& body) {
  if (!heap_counting()) return;
  const long long start = heap_reset_peak();
  body();
  state.counters["heap_peak_kB"] = static_cast<double>(heap_peak() - start) / 1024.0;
}

}  // namespace catbench
