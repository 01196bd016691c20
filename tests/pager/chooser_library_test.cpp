// The reference chooser library as the pager relies on it: a page of rows in the scheme's
// columns with each row's id as its value and unticked check boxes, the page count, and the
// filter asked in 窗口_筛选.
#include "category_ui_fixture.h"

namespace catui {
namespace {

using FillFn = int32_t (*)(int32_t, int32_t, const char*, const char*, int32_t, int32_t,
                           const char*);
using FilterFn = const char* (*)(int32_t, const char*, const char*, const char*);

// Drives the chooser library's own exports on a bare list window and reads the outcome back with
// list-view messages. The fixture supplies five rows and two schemes: 9001 names three columns and
// shows 2 rows a page, 9002 names none and shows 20. fill() passes the fixture's connection, list
// and employee, so the tests vary just scheme, statement, flag and page. Filter windows are modal,
// so their scripts must be queued before the export that opens them is called.
std::vector<std::string> columns(int32_t list) {
  std::vector<std::string> out;
  for (int i = 0;; ++i) {
    char buffer[64] = {};
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT;
    column.pszText = buffer;
    column.cchTextMax = sizeof buffer;
    // The message returns 0 once the index passes the last column, which is how the loop ends; the
    // number of columns is not needed beforehand.
    if (winshim_send_message(list, LVM_GETCOLUMNA, static_cast<uintptr_t>(i),
                             reinterpret_cast<intptr_t>(&column)) == 0) {
      return out;
    }
    out.emplace_back(buffer);
  }
}

class ChooserLibrary : public testing::Test {
 protected:
  ChooserLibrary() {
    dytest::clear_journal();
    db_.exec(
        "create table rz (`id` int not null auto_increment primary key, `标题` varchar(100),"
        " `类别编号` varchar(100)) engine=InnoDB default charset=gbk");
    db_.exec(
        "insert into rz (`标题`,`类别编号`) values ('甲','a'),('乙','b'),('丙','c'),"
        "('丁','d'),('戊','e')");
    // The column list of 9001 has a blank after its first comma, which must not become part of the
    // heading, and ends with 备注, which is no column of rz.
    db_.exec(
        "insert into host_schemes (`code`,`employee`,`number`,`columns`,`page_size`) values "
        "('012_009','','9001','类别编号, 标题,备注',2),('012_010','','9002','',20)");
    // The check-box style is set before any fill, so that the rows' tick state can be read back
    // later.
    winshim_send_message(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
  }
  // The destructor's body runs before the members go, so the list is destroyed while the library
  // and the database are still there.
  ~ChooserLibrary() override { winshim_destroy_window(list_); }

  int32_t fill(const char* scheme, const char* statement, int32_t flag, int32_t page) {
    return fill_(db_.handle(), list_, scheme, statement, flag, page, kEmployee);
  }

  dytest::TestDatabase db_;
  // Loads the library named by PELLOW_PATH instead of the fixture's default module.
  dytest::Module pellow_{PELLOW_PATH};
  FillFn fill_ = pellow_.fn<FillFn>("外部接口_刷新超表");
  int32_t list_ = winshim_create_window("SysListView32");
};

TEST_F(ChooserLibrary, FillsOnePageInTheSchemesColumnsWithIdsAndUntickedBoxes) {
  // Five rows at 2 a page make 3 pages, and page 2 holds the third and fourth row.
  EXPECT_EQ(fill("9001", "select * from rz order by `id`", 1, 2), 3);
  EXPECT_EQ(columns(list_), (std::vector<std::string>{"类别编号", "标题", "备注"}));
  // The trailing "|" is the empty cell of 备注, for which the query has no value.
  EXPECT_EQ(list_rows(list_), (std::vector<std::string>{"c|丙|", "d|丁|"}));
  std::vector<intptr_t> third_and_fourth;
  // Reads the ids from the table instead of assuming 3 and 4, since a server may step them by more
  // than one; "limit 2, 2" skips two rows and takes two.
  for (const auto& row : db_.rows("select `id` from rz order by `id` limit 2, 2")) {
    third_and_fourth.push_back(std::stoi(row[0]));
  }
  EXPECT_EQ(list_values(list_), third_and_fourth);
  for (int32_t row : {0, 1}) {
    // State image 1 is the unticked box, 2 would be the ticked one.
    EXPECT_EQ(winshim_send_message(list_, LVM_GETITEMSTATE, static_cast<uintptr_t>(row),
                                   LVIS_STATEIMAGEMASK),
              INDEXTOSTATEIMAGEMASK(1));
  }
  EXPECT_EQ(dytest::journal({"fill"}).size(), 1u);
}

TEST_F(ChooserLibrary, CountsPagesAndFillsRowsOnlyWhenAsked) {
  struct Case {
    const char* name;
    const char* scheme;
    const char* statement;
    int32_t flag, page, pages;
    size_t rows;
    std::vector<std::string> columns;
  };
  const std::vector<std::string> all = {"id", "标题", "类别编号"};
  // The result is the page count even when no row is filled: page 4 of 3 gives 3, flag 0 gives 1.
  // Without matching rows it is 0 but the headings are set, whereas a failing statement leaves no
  // headings either.
  const Case cases[] = {
      {"all columns when the scheme names none", "9002", "select * from rz", 1, 1, 1, 5, all},
      {"all columns for an unknown scheme", "nope", "select * from rz", 1, 1, 1, 5, all},
      {"flag 0: columns only", "9002", "select * from rz", 0, 1, 1, 0, all},
      {"a page beyond the last",
       "9001",
       "select * from rz",
       1,
       4,
       3,
       0,
       {"类别编号", "标题", "备注"}},
      {"no rows",
       "9001",
       "select * from rz where `id`=0",
       1,
       1,
       0,
       0,
       {"类别编号", "标题", "备注"}},
      {"a failing statement", "9001", "select * from nowhere", 1, 1, 0, 0, {}},
  };
  // The cases share one list, so each also checks that a fill clears the rows and columns left by
  // the one before.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(fill(k.scheme, k.statement, k.flag, k.page), k.pages);
    EXPECT_EQ(list_rows(list_).size(), k.rows);
    EXPECT_EQ(columns(list_), k.columns);
  }
}

TEST_F(ChooserLibrary, TheFilterIsWhatTheUserConfirmsAndEmptyWhenCancelled) {
  auto filter = pellow_.fn<FilterFn>("外部接口_筛选");
  ModalWindows windows;
  // Scripts are used up in the order they are queued: the first call confirms, the second cancels
  // and its typed text is dropped.
  windows.then("窗口_筛选", [](int32_t w) {
    type(w, "编辑框_条件", "`模块号`='043'");
    click(w, "超级按钮_确定");
  });
  windows.then("窗口_筛选", [](int32_t w) {
    type(w, "编辑框_条件", "`模块号`='012'");
    click(w, "超级按钮_取消");
  });
  EXPECT_EQ(std::string(filter(db_.handle(), "012_008", kEmployee, "select * from pz")),
            "`模块号`='043'");
  EXPECT_EQ(std::string(filter(db_.handle(), "012_008", kEmployee, "select * from pz")), "");
  // Two equal entries are expected, because the cancelled call reaches the library just like the
  // confirmed one.
  EXPECT_EQ(dytest::journal({"filter"}),
            (std::vector<dytest::Call>(
                2, {"filter",
                    {std::to_string(db_.handle()), "012_008", kEmployee, "select * from pz"}})));
}

}  // namespace
}  // namespace catui
