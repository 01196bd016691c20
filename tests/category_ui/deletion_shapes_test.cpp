// Deleting branches of every shape the field has (wide, deep, cycles, duplicate numbers, records
// on many categories, NULL links), compared with what one statement per category and per record
// deletes and lists, and the statements the server counts for a branch of a thousand categories.
#include <algorithm>
#include <functional>
#include <set>

#include "category_ui_fixture.h"

namespace catui {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// What the deletion of a branch takes, found the slow way: the children of each number by a
// statement of their own, depth first, each number once, the selected category last; the
// records of each number in that order; their link values.
struct Expected {
  std::vector<std::string> numbers;
  std::vector<std::string> records;
};

class DeletionShapes : public CategoryUi {
 public:
  // For the shapes' builders.
  using CategoryUi::category;
  using CategoryUi::db_;
  using CategoryUi::record;

 protected:
  Expected expected(const std::string& start) {
    Expected e;
    std::set<std::string> met{start};
    std::function<void(const std::string&)> walk = [&](const std::string& parent) {
      for (const auto& row :
           db_.rows("select `类别编号` from personmanage_sort where `上级编号`='" + parent +
                    "' and `分类项`='日志类别' order by `id`")) {
        if (row[0].empty() || !met.insert(row[0]).second) continue;
        e.numbers.push_back(row[0]);
        walk(row[0]);
      }
    };
    walk(start);
    e.numbers.push_back(start);
    for (const std::string& number : e.numbers) {
      for (const auto& row :
           db_.rows("select `id` from rz where `类别编号`='" + number + "' order by `id`")) {
        e.records.push_back(row[0]);
      }
    }
    return e;
  }

  long questions() { return std::stol(db_.rows("show session status like 'Questions'")[0][1]); }

  // Deletes 出差 (rzbl_4) and its branch through 窗口_删除确认 when records use it; the list's
  // first page as shown, and the statements the deletion cost beyond opening and closing the
  // window.
  struct Done {
    std::vector<intptr_t> listed;
    long statements = 0;
  };
  Done delete_trip(const Arguments& arguments = {}) {
    const long idle_start = questions();
    settings([](int32_t) {});
    open(arguments);
    const long idle = questions() - idle_start - 1;
    Done done;
    deletion([&](int32_t d) {
      done.listed = list_values(control(d, "超级列表框_日志表"));
      click(d, "超级按钮_确定");
    });
    settings([](int32_t w) {
      select_item(w, "出差");
      click(w, "超级按钮_删除");
    });
    const long start = questions();
    open(arguments);
    done.statements = questions() - start - 1 - idle;
    return done;
  }

  // Every category and record that the deletion must leave.
  Rows kept_categories(const Expected& e) {
    return db_.rows(
        "select `id` from personmanage_sort where not (`分类项`='日志类别' and `类别编号` in ('" +
        join(e.numbers, "','") + "')) order by `id`");
  }
  Rows kept_records(const Expected& e) {
    return db_.rows("select `id` from rz where `id` not in (" + join(e.records, ",") +
                    ",0) order by `id`");
  }
  static std::string join(const std::vector<std::string>& items, const char* separator) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) text += (i > 0 ? separator : "") + items[i];
    return text;
  }
};

struct Shape {
  const char* name;
  std::function<void(DeletionShapes&)> build;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

void categories(DeletionShapes& t, const std::string& sql) { t.db_.exec(sql); }

const Shape kShapes[] = {
    {"wide",
     [](DeletionShapes& t) {
       categories(t,
                  "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) "
                  "select concat('s_',seq),concat('宽',seq),'rzbl_4','日志类别' from seq_1_to_400");
       t.db_.exec(
           "insert into rz (`标题`,`类别编号`) select concat('记',seq),concat('s_',seq*3) from "
           "seq_1_to_130");
     }},
    {"deep",
     [](DeletionShapes& t) {
       categories(t,
                  "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) "
                  "select concat('s_',seq),'深',if(seq=1,'rzbl_4',concat('s_',seq-1)),'日志类别' "
                  "from seq_1_to_80");
       t.db_.exec(
           "insert into rz (`标题`,`类别编号`) values ('底','s_80'),('中','s_40'),('顶','rzbl_4')");
     }},
    {"cycle_and_duplicate_numbers",
     [](DeletionShapes& t) {
       // s_1 > s_2 > a second s_1 (closing a loop), and two rows numbered s_3 under s_1, each
       // with a child; records under each.
       t.category("s_1", "甲", "rzbl_4", "1");
       t.category("s_2", "乙", "s_1", "2");
       t.category("s_1", "甲副本", "s_2", "3");
       t.category("s_3", "丙", "s_1", "4");
       t.category("s_3", "丙副本", "s_1", "5");
       t.category("s_4", "丁", "s_3", "6");
       t.category("", "无号", "s_3", "7");
       // The same numbers in another classification stay.
       t.category("s_2", "别处", "s_1", "8", "旧日志");
       for (const char* n : {"s_1", "s_2", "s_3", "s_4", "s_3", "rzbl_4", "rzbl_3"}) {
         t.record("记", n);
       }
     }},
    {"records_on_many_categories",
     [](DeletionShapes& t) {
       categories(t,
                  "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) "
                  "select concat('s_',seq),'多',if(seq<=10,'rzbl_4',concat('s_',seq mod 10+1)),"
                  "'日志类别' from seq_1_to_200");
       t.db_.exec(
           "insert into rz (`标题`,`类别编号`) select concat('记',seq),concat('s_',seq mod 200+1) "
           "from seq_1_to_600");
     }},
};

class DeletionOfShapes : public DeletionShapes, public testing::WithParamInterface<Shape> {};

TEST_P(DeletionOfShapes, TakesWhatOneStatementPerCategoryTookAndListsItsRecords) {
  GetParam().build(*this);
  const Expected e = expected("rzbl_4");
  const Rows categories_left = kept_categories(e);
  const Rows records_left = kept_records(e);
  const Done done = delete_trip();
  EXPECT_EQ(db_.rows("select `id` from personmanage_sort order by `id`"), categories_left);
  EXPECT_EQ(db_.rows("select `id` from rz order by `id`"), records_left);
  // The list's first page: the records in the order the server keeps them.
  std::vector<std::string> ids = e.records;
  std::sort(ids.begin(), ids.end(),
            [](const auto& a, const auto& b) { return std::stol(a) < std::stol(b); });
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  std::vector<intptr_t> first_page;
  for (size_t i = 0; i < ids.size() && i < 20; ++i) first_page.push_back(std::stol(ids[i]));
  EXPECT_EQ(done.listed, first_page);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DeletionOfShapes, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) {
                           return std::string(info.param.name);
                         });

// Related rows go by the records' link values; a NULL or empty link matches only an equal one,
// and a record's value is read as 确定 runs.
TEST_F(DeletionShapes, RelatedRowsGoByTheRecordsLinksNullAndEmptyIncluded) {
  db_.exec("alter table rz modify `编号` varchar(100) null");
  db_.exec("alter table rz_fj modify `日志编号` varchar(100) null");
  category("s_1", "甲", "rzbl_4", "1");
  db_.exec(
      "insert into rz (`标题`,`类别编号`,`编号`) values ('a','s_1','L1'),('b','s_1',NULL),"
      "('c','rzbl_4',''),('d','rzbl_3','L3')");
  db_.exec("insert into rz_fj (`日志编号`) values ('L1'),('L1'),(NULL),(''),('L3'),('l1 ')");
  db_.exec("insert into rz_pl (`日志编号`) values ('L1'),('L3')");
  Arguments a;
  a.是否单表 = false;
  a.主表字段2 = "编号";
  a.关联表名 = "rz_fj,rz_pl";
  a.关联字段1 = "日志编号";
  delete_trip(a);
  EXPECT_EQ(db_.rows("select `标题` from rz order by `id`"), (Rows{{"d"}}));
  // 'L1' takes its case and trailing-blank variants (the column's collation), '' the empty link;
  // the NULL link matches nothing.
  EXPECT_EQ(db_.rows("select ifnull(`日志编号`,'NULL') from rz_fj order by `id`"),
            (Rows{{"NULL"}, {"L3"}}));
  EXPECT_EQ(db_.rows("select `日志编号` from rz_pl order by `id`"), (Rows{{"L3"}}));
}

// A thousand categories with a record each: the statements of both windows' steps stay a handful
// per table (one per category and per record, they were over three thousand).
TEST_F(DeletionShapes, AThousandCategoriesWithRecordsTakeAHandfulOfStatements) {
  categories(*this,
             "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) "
             "select concat('s_',seq),'千',if(seq<=10,'rzbl_4',concat('s_',seq mod 10+1)),"
             "'日志类别' from seq_1_to_999");
  db_.exec(
      "insert into rz (`标题`,`类别编号`) select concat('记',seq),concat('s_',seq) from "
      "seq_1_to_999");
  const Expected e = expected("rzbl_4");
  ASSERT_EQ(e.numbers.size(), 1000u);
  const Done done = delete_trip();
  EXPECT_EQ(count("rz"), "0");
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_2", "rzbl_3"}));
  // The look-up, a read per level (3) and the records (1); the list's scheme, page, scheme and
  // count (the host's, 4); then the records' delete (1), the lock by number and the read of the
  // children (2), two deletes of categories (2), the host's transaction statements (4), its
  // message and the tree's refill (2); the packet limit, asked by the readers and the batches (3).
  EXPECT_LE(done.statements, 23) << "statements " << done.statements;
}

}  // namespace
}  // namespace catui
