// The toolbar of 窗口_配置项管理: which commands refresh the views and which leave them, the
// question before modifying another employee's item, deletion in one transaction, the filter,
// and the messages of the window's failures.
#include <host_journal.h>

#include "config_ui_fixture.h"

namespace cfgui {
namespace {

constexpr const char* kTree = "树型框_配置项";
constexpr const char* kList = "超级列表框_显示";
const std::string kPrintList = "select * from pz where `类别编号`='pz_pzx_2'";

// What a refresh leaves in the journal: the list of the remembered category read again (once by
// the selection of the remembered item, once by the refresh itself).
std::vector<std::string> refresh_lines(const std::string& statement,
                                       const std::string& scheme = "8001") {
  const std::vector<std::string> query = {
      "trace 001_ec_Korlan_1001_002", "fill " + scheme + " " + statement + " 1 1",
      "trace 001_ec_Korlan_1001_002", "count " + statement, "trace 001_ec_Korlan_1001_004"};
  std::vector<std::string> lines = query;
  lines.insert(lines.end(), query.begin(), query.end());
  return lines;
}

std::vector<std::string> joined(std::vector<std::string> head,
                                const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

class ManagerCommands : public ConfigUi {
 protected:
  ManagerCommands() { reset_items(); }
  // Four items under 打印, nothing else.
  void reset_items() {
    db_.exec("delete from pz");
    print_.clear();
    for (const char* name : {"打印机", "份数", "纸张", "边距"}) {
      print_.push_back(insert_item(name, "v", "pz_pzx_2", "043"));
    }
  }
  // Opens the manager on 打印 with the row selected (-1: none), clears the journal, then runs
  // the body.
  void on_print(int32_t row, std::function<void(int32_t)> body) {
    manager([row, body](int32_t w) {
      winshim_tree_select(control(w, kTree), 1);
      if (row >= 0) winshim_list_select(control(w, kList), row, 0);
      dytest::clear_journal();
      body(w);
    });
    open_manager();
  }
  std::string count_of_print_items() {
    return db_.scalar("select count(*) from pz where `类别编号`='pz_pzx_2'");
  }
  std::vector<int> print_;
};

TEST_F(ManagerCommands, DeletingAnsweredNoStillRefreshesTreeAndList) {
  host_journal_set_answer("001_043_00014", 6);
  int32_t tree_item = -1, row = -1;
  on_print(1, [&](int32_t w) {
    toolbar(w, "删除配置项");
    tree_item = selected_tree_index(control(w, kTree));
    row = current_row(control(w, kList));
  });
  EXPECT_EQ(count_of_print_items(), "4");
  EXPECT_EQ(tree_item, 1);  // the remembered item and row, selected again
  EXPECT_EQ(row, 1);
  expect_journal(joined({"message 001_043_00014"}, refresh_lines(kPrintList)));
}

// The selected rows go in one transaction on "pz": a failure on any row, raised by the server,
// takes back the rows deleted before it.
TEST_F(ManagerCommands, DeletingSeveralRowsIsOneTransaction) {
  struct Case {
    int refused;  // index into the rows of 打印 whose deletion the server refuses; -1 none
    std::string remaining;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {-1, "1", {"message 001_043_00014", "begin pz", "commit pz", "message 001_043_00016"}},
      {1,
       "4",
       {"message 001_043_00014", "begin pz", "rollback pz", "message 001_043_00015 (拒绝删除)"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.refused);
    reset_items();
    db_.exec("drop trigger if exists pz_refuse");
    if (k.refused >= 0) {
      db_.exec("create trigger pz_refuse before delete on pz for each row begin if old.`id`=" +
               std::to_string(print_[static_cast<size_t>(k.refused)]) +
               " then signal sqlstate '45000' set message_text='拒绝删除'; end if; end");
    }
    host_journal_set_answer("001_043_00014", 5);
    on_print(-1, [](int32_t w) {
      const int32_t list = control(w, kList);
      for (int32_t row : {0, 1, 2}) winshim_list_select(list, row, 1);
      toolbar(w, "删除配置项");
    });
    EXPECT_EQ(count_of_print_items(), k.remaining);
    expect_journal(joined(k.lines, refresh_lines(kPrintList)));
  }
}

TEST_F(ManagerCommands, ModifyingAnotherEmployeesItemAsksFirst) {
  struct Case {
    const char* editor;
    int answer;  // 0: none scripted
    bool dialog;
  };
  for (const Case& k : {Case{kEmployee, 0, true}, Case{"E002", 6, false}, Case{"E002", 5, true}}) {
    SCOPED_TRACE(std::string(k.editor) + " " + std::to_string(k.answer));
    db_.exec("update pz set `最后修改人员`='" + std::string(k.editor) + "'");
    host_journal_clear_answers();
    if (k.answer != 0) host_journal_set_answer("001_043_00046", k.answer);
    const size_t before = windows_.opened().size();
    on_print(0, [](int32_t w) { toolbar(w, "修改配置项"); });
    const std::vector<std::string> after(windows_.opened().begin() + before,
                                         windows_.opened().end());
    const std::vector<std::string> expected_windows =
        k.dialog ? std::vector<std::string>{kManager, kDialog} : std::vector<std::string>{kManager};
    EXPECT_EQ(after, expected_windows);
    std::vector<std::string> expected;
    if (k.answer != 0) expected.push_back("message 001_043_00046");
    // No: nothing more, not even a refresh. Otherwise the dialog, then the refresh.
    if (k.dialog) expected = joined(expected, refresh_lines(kPrintList));
    expect_journal(expected);
  }
}

TEST_F(ManagerCommands, DoubleClickingARowModifiesIt) {
  std::string caption, name;
  windows_.then(kDialog, [&](int32_t d) {
    char buffer[64] = {};
    winshim_get_text(d, buffer, sizeof buffer);
    caption = buffer;
    name = text(d, "编辑框_配置项名称");
  });
  on_print(-1, [](int32_t w) { winshim_list_double_click(control(w, kList), 2); });
  EXPECT_EQ(caption, "修改配置内容");
  EXPECT_EQ(name, "纸张");
}

TEST_F(ManagerCommands, CategorySettingsLeaveTreeAndListAsTheyAre) {
  std::string caption;
  std::vector<std::string> tree_before, tree_after;
  std::vector<int32_t> list_before, list_after, page_two;
  std::vector<std::string> lines;
  int32_t row = -1;
  windows_.then(kCategories, [&](int32_t s) {
    char buffer[64] = {};
    winshim_get_text(s, buffer, sizeof buffer);
    caption = buffer;
    // A category made here shows in the manager only at its next refresh.
    db_.exec(
        "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) values "
        "('pz_pzx_9','新类别','pz_pzx_1','pz_pzx')");
  });
  on_print(2, [&](int32_t w) {
    tree_before = tree_lines(control(w, kTree));
    list_before = list_ids(control(w, kList));
    toolbar(w, "类别设置");
    lines = journal_lines();
    tree_after = tree_lines(control(w, kTree));
    list_after = list_ids(control(w, kList));
    row = current_row(control(w, kList));
    click(w, "超级按钮_下页");  // the manager's pager still answers
    page_two = list_ids(control(w, kList));
  });
  EXPECT_EQ(caption, "配置类别");
  EXPECT_EQ(tree_after, tree_before);
  EXPECT_EQ(list_after, list_before);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(page_two, std::vector<int32_t>{print_[3]});
  // The category window's creation, theme and close request, and nothing after them: no refresh.
  EXPECT_EQ(lines, (std::vector<std::string>{"trace 001_043_2003_001", "trace 001_043_2003_002",
                                             "trace 001_043_2003_010"}));
}

// The filter's result goes to the pager in the place of the scheme number, over all pz rows, and
// the tree stays; a cancelled filter reloads both views. A layout the user chose meanwhile is
// taken over.
TEST_F(ManagerCommands, AFilterFillsTheListAndACancelledOneRefreshes) {
  struct Case {
    const char* typed;  // nullptr: cancelled
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"打印机筛选",
       {"filter 012_008 select * from pz", "default_scheme 012_008", "trace 001_ec_Korlan_1001_002",
        "fill 打印机筛选 select * from pz 1 1", "trace 001_ec_Korlan_1001_002",
        "count select * from pz", "trace 001_ec_Korlan_1001_004"}},
      {nullptr, joined({"filter 012_008 select * from pz", "default_scheme 012_008"},
                       refresh_lines(kPrintList, "8002"))},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed != nullptr ? "a result" : "cancelled");
    db_.exec("delete from host_schemes where `employee`='E001'");
    windows_.then("窗口_筛选", [this, &k](int32_t f) {
      // The user switches to a layout of their own while the filter is open.
      db_.exec(
          "insert into host_schemes (`code`,`employee`,`number`) values "
          "('012_008','E001','8002')");
      if (k.typed == nullptr) {
        click(f, "超级按钮_取消");
        return;
      }
      type(f, "编辑框_条件", k.typed);
      click(f, "超级按钮_确定");
    });
    std::vector<std::string> tree_before, tree_after;
    std::vector<int32_t> listed;
    on_print(1, [&](int32_t w) {
      tree_before = tree_lines(control(w, kTree));
      toolbar(w, "筛选");
      tree_after = tree_lines(control(w, kTree));
      listed = list_ids(control(w, kList));
    });
    expect_journal(k.lines);
    EXPECT_EQ(tree_after, tree_before);
    EXPECT_EQ(listed.size(), 4u);  // neither layout pages them
  }
}

TEST_F(ManagerCommands, ArgumentErrorsOpenNoWindow) {
  dytest::TestDatabase other;  // a database the chooser library knows no list scheme in
  struct Case {
    int32_t handle;
    const char* employee;
    std::string message;
  };
  // A missing scheme is told on the module's connection of the moment: none in a freshly loaded
  // module, later the one an earlier call set, not the one of this call.
  const std::vector<Case> before_any = {
      {0, kEmployee, "message 0 001_002_00001"},
      {c(), "", "message C 001_002_00002"},
      {other.handle(), kEmployee, "message 0 001_006_00057"},
  };
  const std::vector<Case> after_one = {{other.handle(), kEmployee, "message C 001_006_00057"}};
  const auto run = [&](const Case& k) {
    dytest::clear_journal();
    manager_(k.handle, k.employee);
    std::vector<std::string> messages;
    for (const dytest::Call& call : dytest::journal({"message"})) {
      const std::string& to = call.args[0];
      messages.push_back("message " + (to == std::to_string(c()) ? std::string("C") : to) + " " +
                         call.args[1]);
    }
    EXPECT_EQ(messages, std::vector<std::string>{k.message}) << dytest::utf8(k.employee);
  };
  for (const Case& k : before_any) run(k);
  EXPECT_TRUE(windows_.opened().empty());
  open_manager();
  for (const Case& k : after_one) run(k);
  EXPECT_EQ(windows_.opened(), std::vector<std::string>{kManager});
}

// The window's own failures by message code: each on the current connection, the window staying
// open.
TEST_F(ManagerCommands, FailuresInTheWindowAreToldByTheirCodes) {
  struct Case {
    const char* what;
    std::function<void(int32_t)> act;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"the selected category has no number",
       [this](int32_t w) {
         db_.exec("update personmanage_sort set `类别编号`='' where `id`=3");
         winshim_tree_select(control(w, kTree), 2);
       },
       "message 001_043_00011"},
      {"the selected category is gone",
       [this](int32_t w) {
         db_.exec("delete from personmanage_sort where `id`=2");
         winshim_tree_select(control(w, kTree), 1);
       },
       "message 001_043_00010"},
      {"modify without a current row", [](int32_t w) { toolbar(w, "修改配置项"); },
       "message 001_043_00012"},
      {"delete without a current row", [](int32_t w) { toolbar(w, "删除配置项"); },
       "message 001_043_00013"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    bool open_after = false;
    manager([&k, &open_after](int32_t w) {
      winshim_list_select(control(w, kList), -1, 0);
      dytest::clear_journal();
      k.act(w);
      open_after = winshim_is_visible(w) != 0;
    });
    open_manager();
    std::vector<std::string> messages;
    for (const dytest::Call& call : dytest::journal({"message"})) {
      EXPECT_EQ(call.args[0], std::to_string(c()));
      messages.push_back("message " + call.args[1]);
    }
    EXPECT_EQ(messages, std::vector<std::string>{k.message});
    EXPECT_TRUE(open_after);
  }
}

// The first category cannot be read or made: the window closes at once, telling the server's
// error.
TEST_F(ManagerCommands, AClassificationThatCannotBeMadeClosesTheWindow) {
  struct Case {
    const char* what;
    const char* setup;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"cannot be read", "rename table personmanage_sort to sort_gone", {}},
      {"cannot be made",
       "create trigger sort_refuse before insert on personmanage_sort for each row "
       "signal sqlstate '45000' set message_text='拒绝添加'",
       {"default_scheme 012_008", "trace 001_ec_Korlan_1001_001", "trace 001_ec_Korlan_1001_004",
        "begin personmanage_sort", "rollback personmanage_sort",
        "message 001_043_00009 (拒绝添加)"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    dytest::TestDatabase db;
    db.exec("insert into host_schemes (`code`,`number`) values ('012_008','8001')");
    db.exec(k.setup);
    dytest::clear_journal();
    const size_t before = windows_.opened().size();
    manager_(db.handle(), kEmployee);
    EXPECT_EQ(windows_.opened().size(), before) << "no window is shown";
    if (k.lines.empty()) {
      const auto messages = dytest::journal({"message"});
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].args[1], "001_043_00009");
      EXPECT_NE(messages[0].args[2].find("personmanage_sort"), std::string::npos);
    } else {
      expect_journal(k.lines);
    }
  }
}

}  // namespace
}  // namespace cfgui
