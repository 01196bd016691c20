// The pager object on a window of the toolkit: binding checks, the query's refusals, a statement
// without rows, a failed count, and the object going with its window.
#include <functional>

#include "category_ui_fixture.h"
#include "pager/pager.h"
#include "pager/pager_bar.h"
#include "pager/pager_objects.h"
#include "platform/ui/toolkit.h"

namespace catui {
namespace {

const ui::Window& test_window() {
  static const ui::Window window = [] {
    ui::Window w{"窗口_分页",
                 0,
                 0,
                 480,
                 320,
                 "",
                 {
                     {"超级列表框_列表", ui::Kind::list, 8, 8, 460, 260},
                     {"外形框_外形", ui::Kind::shape, 8, 272, 440, 24},
                 }};
    for (const ui::Control& c : pager::分页栏控件("外形框_外形", "页")) w.controls.push_back(c);
    return w;
  }();
  return window;
}

class PagerObject : public testing::Test {
 protected:
  PagerObject() {
    dytest::clear_journal();
    db_.exec(
        "create table rz (`id` int not null auto_increment primary key, `标题` varchar(100))"
        " engine=InnoDB default charset=gbk");
    db_.exec(
        "insert into host_schemes (`code`,`employee`,`number`,`columns`,`page_size`) values "
        "('012_009','','9001','标题',20)");
  }

  // Runs body on the live test window while it is open.
  void on_window(const std::function<void(ui::Form&)>& body) {
    ui::Form* form = nullptr;
    ui::Handlers handlers;
    handlers.on(ui::Event::created, [&form](ui::Form& f, const ui::EventArgs&) { form = &f; });
    windows_.then("窗口_分页", [&](int32_t) { body(*form); });
    ui::run_modal(test_window(), handlers);
  }

  pager::控件引用 ref(ui::Form& f, const char* name) { return {&f, name}; }

  bool bind(pager::类_分页& p, ui::Form& f, const char* combo = "组合框_跳到",
            const char* list = "超级列表框_列表", const char* first = "超级按钮_首页") {
    return p.方法_绑定(ref(f, first), ref(f, "超级按钮_尾页"), ref(f, "超级按钮_上页"),
                       ref(f, "超级按钮_下页"), ref(f, combo), ref(f, "标签_行"), ref(f, "标签_页"),
                       ref(f, list));
  }

  dytest::TestDatabase db_;
  dytest::MessageBoxes boxes_;
  ModalWindows windows_;
};

TEST_F(PagerObject, BindingRefusesAControlOfAnotherKindOrNoneAndChangesNothing) {
  on_window([&](ui::Form& f) {
    struct Case {
      const char* name;
      const char* combo;
      const char* list;
      const char* first;
    };
    const Case refused[] = {
        {"label as page chooser", "标签_页", "超级列表框_列表", "超级按钮_首页"},
        {"button as list", "组合框_跳到", "超级按钮_下页", "超级按钮_首页"},
        {"no such button", "组合框_跳到", "超级列表框_列表", "超级按钮_没有"},
    };
    pager::类_分页 p;
    for (const Case& k : refused) {
      SCOPED_TRACE(k.name);
      EXPECT_FALSE(bind(p, f, k.combo, k.list, k.first));
      EXPECT_EQ(f.text("标签_页"), "页");
      EXPECT_TRUE(f.enabled("超级按钮_下页"));
    }
    EXPECT_TRUE(bind(p, f));
    EXPECT_EQ(f.text("标签_页"), "0/0");
    EXPECT_EQ(f.text("标签_行"), "0/0");
    EXPECT_FALSE(f.enabled("超级按钮_下页"));
  });
}

TEST_F(PagerObject, AQueryWithoutConnectionSchemeOrStatementIsRefusedAndStoresNothing) {
  on_window([&](ui::Form& f) {
    struct Case {
      int32_t connection;
      const char* scheme;
      const char* statement;
      const char* message;
    };
    const Case cases[] = {
        {0, "9001", "select * from rz", "message 001_002_00001"},
        {db_.handle(), "", "select * from rz", "message 001_002_00016"},
        {db_.handle(), "9001", "", "message 001_002_00008"},
    };
    pager::类_分页 p;
    ASSERT_TRUE(bind(p, f));
    for (const Case& k : cases) {
      SCOPED_TRACE(k.message);
      dytest::clear_journal();
      p.方法_查询(k.connection, k.scheme, k.statement, 1, kEmployee);
      EXPECT_EQ(p.方法_取语句(), "");
      expect_journal({"pager 001_ec_Korlan_1001_002", k.message, "pager 001_ec_Korlan_1001_002",
                      "pager 001_ec_Korlan_1001_005"});
    }
  });
}

TEST_F(PagerObject, AStatementWithoutRowsHasNoPagesAndPageZeroGoesNowhere) {
  on_window([&](ui::Form& f) {
    pager::类_分页 p;
    ASSERT_TRUE(bind(p, f));
    p.方法_查询(db_.handle(), "9001", "select * from rz", 1, kEmployee);
    EXPECT_EQ(p.取总页数(), 0);
    EXPECT_EQ(p.取当前页(), 0);
    EXPECT_EQ(f.text("标签_页"), "0/0");
    EXPECT_EQ(combo_entries(f.handle("组合框_跳到")), (std::vector<std::string>{"0"}));
    dytest::clear_journal();
    p.方法_跳页();
    expect_journal({"pager 001_ec_Korlan_1001_010"});
  });
}

TEST_F(PagerObject, AFailedCountReadsAsNoRecordsAndIsReportedToTheCaller) {
  on_window([&](ui::Form& f) {
    pager::类_分页 p;
    ASSERT_TRUE(bind(p, f));
    // The list fills, but the count of a statement that is no query fails.
    p.方法_查询(db_.handle(), "9001", "show tables", 1, kEmployee);
    EXPECT_EQ(p.取总页数(), 1);
    EXPECT_EQ(p.取记录总数(), 0);
    EXPECT_EQ(p.方法_计数(), -1);
    EXPECT_EQ(p.取记录总数(), 0);
  });
}

// The window's session holds the object; the bar's wiring releases it when the window is
// destroyed, so a move or a look at the object after the close reaches no closed window (under
// AddressSanitizer a pointer left to the closed window's controls is a use after free).
pager::窗口分页 g_held;
pager::窗口分页& held() { return g_held; }

TEST_F(PagerObject, GoesWithItsWindowAndNothingReachesTheClosedWindow) {
  for (int i = 0; i < 25; ++i) db_.exec("insert into rz (`标题`) values ('x')");
  ui::Handlers handlers;
  handlers.on(ui::Event::created, [&](ui::Form& f, const ui::EventArgs&) {
    ASSERT_TRUE(pager::绑定分页栏(g_held.新建(), f, "超级列表框_列表"));
    g_held.get()->方法_查询(db_.handle(), "9001", "select * from rz", 1, kEmployee);
  });
  pager::接上分页按钮(handlers, held);
  std::vector<std::string> pages;
  const auto page_through = [&](int32_t w) {
    pages.push_back(text(w, "标签_页"));
    click(w, "超级按钮_下页");
    pages.push_back(text(w, "标签_页"));
  };
  windows_.then("窗口_分页", page_through);
  ui::run_modal(test_window(), handlers);
  // A move the way a late caller would make it: with an object left behind, this pages on the
  // closed window's controls.
  if (pager::类_分页* left = g_held.get()) left->方法_下页();
  EXPECT_EQ(g_held.get(), nullptr);

  // The next opening pages on an object of its own from page 1.
  windows_.then("窗口_分页", page_through);
  ui::run_modal(test_window(), handlers);
  EXPECT_EQ(pages, (std::vector<std::string>{"1/2", "2/2", "1/2", "2/2"}));
  EXPECT_EQ(g_held.get(), nullptr);
}

}  // namespace
}  // namespace catui
