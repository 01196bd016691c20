// 窗口_配置项编辑 opened from the manager: adding with the dialog staying open, the duplicate
// rule, modifying, picking a category through the category settings window, texts stored as
// typed, and the messages of its failures.
#include <host_journal.h>
#include <mysql.h>

#include <algorithm>

#include "config_ui_fixture.h"

namespace cfgui {
namespace {

constexpr const char* kName = "编辑框_配置项名称";
constexpr const char* kCategory = "编辑框_类别编号";
constexpr const char* kModule = "编辑框_模块员";
constexpr const char* kValue = "编辑框_内容";
constexpr const char* kRemark = "编辑框_备注";
constexpr const char* kFields[] = {kName, kCategory, kModule, kValue, kRemark};

struct Item {
  std::string name, value, remark, module;
};

void fill(int32_t d, const Item& item) {
  type(d, kName, item.name);
  type(d, kValue, item.value);
  type(d, kRemark, item.remark);
  type(d, kModule, item.module);
}

std::string caption(int32_t window) {
  char buffer[128] = {};
  winshim_get_text(window, buffer, sizeof buffer);
  return buffer;
}

class ItemDialog : public ConfigUi {
 protected:
  // Opens the manager, runs the dialog script through 添加配置项, and leaves.
  void add_through_dialog(ModalWindows::Script dialog) {
    windows_.then(kDialog, std::move(dialog));
    manager([](int32_t w) { toolbar(w, "添加配置项"); });
    open_manager();
  }
  // Opens the dialog through 修改配置项 on the row, listed on the first page of 系统配置.
  void modify_through_dialog(int id, ModalWindows::Script dialog) {
    windows_.then(kDialog, std::move(dialog));
    manager([id](int32_t w) {
      const int32_t list = control(w, "超级列表框_显示");
      const std::vector<int32_t> ids = list_ids(list);
      const auto row = std::find(ids.begin(), ids.end(), id) - ids.begin();
      ASSERT_LT(static_cast<size_t>(row), ids.size());
      winshim_list_select(list, static_cast<int32_t>(row), 0);
      toolbar(w, "修改配置项");
    });
    open_manager();
  }
  // The picks of 选择类别: each script drives one opening of the category window.
  void pick(int32_t d, ModalWindows::Script in_categories) {
    windows_.then(kCategories, std::move(in_categories));
    click(d, "超级按钮_选择类别");
  }
  std::vector<std::vector<std::string>> rows(const std::string& where = "") {
    return db_.rows("select `配置项`,`内容`,`备注`,`模块号`,`类别编号`,`最后修改人员` from pz " +
                    where + " order by `id`");
  }
};

TEST_F(ItemDialog, AddingKeepsTheDialogOpenAndEmptied) {
  std::string title;
  std::vector<std::string> after_add;
  bool still_open = false;
  add_through_dialog([&](int32_t d) {
    title = caption(d);
    fill(d, {"打印机", "HP", "办公室", "043"});
    dytest::clear_journal();
    click(d, "超级按钮_确定");
    for (const char* field : kFields) after_add.push_back(text(d, field));
    still_open = winshim_is_visible(d) != 0;
    fill(d, {"纸张", "A4", "", "*"});
    click(d, "超级按钮_确定");
  });
  EXPECT_EQ(title, "添加配置内容");
  EXPECT_EQ(after_add, std::vector<std::string>(5, ""));
  EXPECT_TRUE(still_open);
  // Without a category picked an item is filed under none.
  EXPECT_EQ(rows(),
            (std::vector<std::vector<std::string>>{{"打印机", "HP", "办公室", "043", "", kEmployee},
                                                   {"纸张", "A4", "", "*", "", kEmployee}}));
  EXPECT_EQ(db_.scalar("select count(*) from pz where timestampdiff(second,`最后修改时间`,now()) "
                       "between 0 and 60"),
            "2");
  // What 外部接口_取配置 then returns: the item for its module, the "*" item for any module.
  EXPECT_EQ(std::string(lookup_(c(), "打印机", "043")), "HP");
  EXPECT_EQ(std::string(lookup_(c(), "打印机", "012")), "");
  EXPECT_EQ(std::string(lookup_(c(), "纸张", "012")), "A4");
}

TEST_F(ItemDialog, AddingWritesInATransactionAndTellsTheResult) {
  add_through_dialog([&](int32_t d) {
    fill(d, {"打印机", "HP", "", "043"});
    dytest::clear_journal();
    click(d, "超级按钮_确定");
    expect_journal({"begin pz", "commit pz", "message 001_043_00022"});
  });
}

// One 配置项 per 模块号, the module number compared as typed.
TEST_F(ItemDialog, ANameIsRefusedOnlyForTheSameModuleNumber) {
  insert_item("打印机", "old", "", "043");
  struct Case {
    const char* module;
    bool refused;
  };
  std::vector<bool> focused_on_name;
  add_through_dialog([&](int32_t d) {
    for (const Case& k :
         {Case{"043", true}, Case{"012", false}, Case{"", false}, Case{"043", true}}) {
      SCOPED_TRACE(k.module);
      fill(d, {"打印机", "new", "", k.module});
      dytest::clear_journal();
      click(d, "超级按钮_确定");
      expect_journal(
          k.refused ? std::vector<std::string>{"begin pz", "rollback pz", "message 001_043_00020"}
                    : std::vector<std::string>{"begin pz", "commit pz", "message 001_043_00022"});
      focused_on_name.push_back(winshim_get_focus(d) == control(d, kName));
    }
  });
  EXPECT_EQ(db_.scalar("select group_concat(`模块号` order by `id`) from pz"), "043,012,");
  EXPECT_EQ(focused_on_name, (std::vector<bool>{true, false, false, true}));
}

TEST_F(ItemDialog, ModifyingKeepsItsOwnNameAndRefusesAnother) {
  const int id = insert_item("打印机", "old", "pz_pzx_2", "043", "E002");
  insert_item("纸张", "A4", "pz_pzx_2", "043");
  host_journal_set_answer("001_043_00046", 5);
  std::string title;
  std::vector<std::string> loaded;
  std::vector<std::string> messages;
  modify_through_dialog(id, [&](int32_t d) {
    title = caption(d);
    for (const char* field : kFields) loaded.push_back(text(d, field));
    type(d, kValue, "new");
    dytest::clear_journal();
    click(d, "超级按钮_确定");  // the same name
    type(d, kName, "纸张");
    click(d, "超级按钮_确定");  // another item's name in the same module
    for (const auto& m : dytest::journal({"message"})) messages.push_back(m.args[1]);
  });
  EXPECT_EQ(title, "修改配置内容");
  // The category shows by its name.
  EXPECT_EQ(loaded, (std::vector<std::string>{"打印机", "打印", "043", "old", ""}));
  EXPECT_EQ(messages, (std::vector<std::string>{"001_043_00023", "001_043_00020"}));
  EXPECT_EQ(
      rows("where `id`=" + std::to_string(id)),
      (std::vector<std::vector<std::string>>{{"打印机", "new", "", "043", "pz_pzx_2", kEmployee}}));
  EXPECT_EQ(db_.scalar("select timestampdiff(second,`最后修改时间`,now()) between 0 and 60 from "
                       "pz where `id`=" +
                       std::to_string(id)),
            "1");
}

TEST_F(ItemDialog, APickedCategoryIsKeptUntilAnotherIsPicked) {
  db_.exec(
      "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) values "
      "('pz_pzx_5','纸,张','pz_pzx_1','pz_pzx')");
  const std::string comma_id =
      db_.scalar("select `id` from personmanage_sort where `类别编号`='pz_pzx_5'");
  std::vector<std::string> shown;
  std::vector<std::string> category_captions;
  add_through_dialog([&](int32_t d) {
    const auto in_categories = [&](int item) {
      return [&category_captions, item](int32_t s) {
        category_captions.push_back(caption(s));
        // 0 系统配置, 1 打印, 2 界面 (3: its placeholder), 4 纸,张; -1: closed without a pick.
        if (item >= 0) winshim_tree_double_click(control(s, "树型框_类别"), item);
      };
    };
    dytest::clear_journal();
    pick(d, in_categories(1));
    shown.push_back(text(d, kCategory));
    pick(d, in_categories(-1));
    shown.push_back(text(d, kCategory));
    pick(d, in_categories(4));  // "pz_pzx_5,纸,张" does not split into number and name
    shown.push_back(text(d, kCategory));
    const auto picked = [](const std::string& id) {
      return "log 00007 personmanage_sort|select `类别编号`,`id` ,`类别名称` from "
             "personmanage_sort "
             "where `id`='" +
             id + "'and `分类项`='pz_pzx' order by `id`";
    };
    expect_journal({
        // A pick: creation, theme, the double-click, its lookup, the close request.
        "trace 001_043_2003_001",
        "trace 001_043_2003_002",
        "trace 001_043_2003_009",
        picked("2"),
        "trace 001_043_2003_010",
        // Closed without a pick.
        "trace 001_043_2003_001",
        "trace 001_043_2003_002",
        "trace 001_043_2003_010",
        // 纸,张 picked: the window returns it, the dialog does not take it.
        "trace 001_043_2003_001",
        "trace 001_043_2003_002",
        "trace 001_043_2003_009",
        picked(comma_id),
        "trace 001_043_2003_010",
    });
    fill(d, {"打印机", "HP", "", "043"});
    click(d, "超级按钮_确定");
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"打印", "打印", "打印"}));
  EXPECT_EQ(category_captions, std::vector<std::string>(3, "配置类别"));
  EXPECT_EQ(db_.scalar("select `类别编号` from pz"), "pz_pzx_2");
}

TEST_F(ItemDialog, ApostrophesAndBackslashesAreStoredAsTyped) {
  const Item odd = {"O'Brien\\", "C:\\dir\\'x'", "it''s \\\\", "0'4\\3"};
  add_through_dialog([&](int32_t d) {
    fill(d, odd);
    click(d, "超级按钮_确定");
    fill(d, odd);
    click(d, "超级按钮_确定");  // the duplicate test matches the same odd texts literally
  });
  EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{
                        {odd.name, odd.value, odd.remark, odd.module, "", kEmployee}}));
  EXPECT_EQ(std::string(lookup_(c(), odd.name.c_str(), odd.module.c_str())), odd.value);

  const int id = std::stoi(db_.scalar("select `id` from pz"));
  db_.exec("update pz set `类别编号`='pz_pzx_1'");
  const Item changed = {"O'Brien\\\\", "\\'", "'", "0'4\\3"};
  modify_through_dialog(id, [&](int32_t d) {
    fill(d, changed);
    click(d, "超级按钮_确定");
  });
  EXPECT_EQ(rows(),
            (std::vector<std::vector<std::string>>{{changed.name, changed.value, changed.remark,
                                                    changed.module, "pz_pzx_1", kEmployee}}));
}

// The dialog's failures by message code; the dialog stays open except when the row to modify
// cannot be read.
TEST_F(ItemDialog, FailuresAreToldByTheirCodes) {
  struct Case {
    const char* what;
    Item item;
    const char* setup;
    std::vector<std::string> lines;
    const char* focus;
  };
  const std::vector<Case> cases = {
      {"no name", {"", "v", "", "043"}, "", {"message 001_043_00017"}, kName},
      {"no value", {"n", "", "", "043"}, "", {"message 001_043_00018"}, kValue},
      {"the insert fails",
       {"n", "v", "", "043"},
       "create trigger pz_refuse before insert on pz for each row "
       "signal sqlstate '45000' set message_text='拒绝添加'",
       {"begin pz", "rollback pz", "message 001_043_00021 (拒绝添加)"},
       nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    if (*k.setup != '\0') db_.exec(k.setup);
    std::string focused;
    bool open = false;
    add_through_dialog([&](int32_t d) {
      fill(d, k.item);
      dytest::clear_journal();
      click(d, "超级按钮_确定");
      expect_journal(k.lines);
      if (k.focus != nullptr) {
        EXPECT_EQ(winshim_get_focus(d), control(d, k.focus));
      }
      open = winshim_is_visible(d) != 0;
    });
    EXPECT_TRUE(open);
  }
  EXPECT_EQ(db_.scalar("select count(*) from pz"), "0");
}

// Without the server's time nothing is written: the connection is lost before 确定.
TEST_F(ItemDialog, WithoutTheServersTimeNothingIsWritten) {
  const std::string id = db_.scalar("select connection_id()");
  add_through_dialog([&](int32_t d) {
    fill(d, {"打印机", "HP", "", "043"});
    MYSQL* other = dytest::connect("utf8mb4");
    mysql_query(other, ("kill " + id).c_str());
    mysql_close(other);
    dytest::clear_journal();
    click(d, "超级按钮_确定");
    expect_journal({"message 001_043_00019"});
  });
}

TEST_F(ItemDialog, FailuresOfModifyingAreToldByTheirCodes) {
  const int id = insert_item("打印机", "old", "pz_pzx_2", "043");
  // The update fails: rolled back and told, the dialog stays open.
  db_.exec(
      "create trigger pz_refuse before update on pz for each row "
      "signal sqlstate '45000' set message_text='拒绝修改'");
  modify_through_dialog(id, [&](int32_t d) {
    type(d, kValue, "new");
    dytest::clear_journal();
    click(d, "超级按钮_确定");
    expect_journal({"begin pz", "rollback pz", "message 001_043_00024"});
    EXPECT_TRUE(winshim_is_visible(d));
  });
  EXPECT_EQ(db_.scalar("select `内容` from pz"), "old");

  // The row cannot be read: told with the server's error, and the dialog closes at once.
  db_.exec("drop trigger pz_refuse");
  windows_.then(kDialog, [](int32_t) { ADD_FAILURE() << "the dialog stays closed"; });
  manager([this, id](int32_t w) {
    winshim_tree_select(control(w, "树型框_配置项"), 1);
    winshim_list_select(control(w, "超级列表框_显示"), 0, 0);
    db_.exec("rename table pz to pz_gone");
    dytest::clear_journal();
    toolbar(w, "修改配置项");
    const auto shown = dytest::journal({"message"});
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].args[1], "001_043_00007");
    EXPECT_NE(shown[0].args[2].find("pz"), std::string::npos);
    (void)id;
  });
  open_manager();
}

}  // namespace
}  // namespace cfgui
