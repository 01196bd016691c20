// A chain of categories far deeper than the recursive walks survived on a user-interface
// thread's stack: the branch lookup, the deletion in 窗口_类别设置 and the personnel picker's
// descendants (mode 4) finish on this program's own thread, with the DLL's default stack.
#include <algorithm>

#include "groups.h"
#include "module.h"
#include "scripted_windows.h"

namespace wt {
namespace {

// Twice the depth at which the recursive walks overflowed this program's 2 MB stack (about 220
// bytes a level), and four times what they reached on 1 MB. Each level the deletion walks is a
// round trip over TCP under Wine; the Linux suite walks a million levels where it can.
constexpr int kLevels = 20000;

// bm_1 > bm_2 > ... > bm_<kLevels> in 部门.
void load_chain(const Database& db) {
  db.exec("delete from personmanage_sort");
  // No person is filed under the chain: its deletion goes after the question alone.
  db.exec("delete from personnel_file");
  db.exec("delete from host_permissions where `employee`='E001' and `menu`='043_01'");
  db.exec(
      "insert into host_permissions (`employee`,`menu`,`rights`) values ('E001','043_01','52')");
  // The picker's list of categories (mode 4) has a scheme: without one it collects nothing.
  db.exec("delete from host_schemes where `code`='012_005' and `employee`=''");
  db.exec(
      "insert into host_schemes (`code`,`employee`,`number`,`columns`) values "
      "('012_005','','5001','类别编号')");
  db.exec(
      "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`) "
      "select n, concat('bm_',n), concat('第',n,'级'), if(n=1,'0',concat('bm_',n-1)), '部门' "
      "from (select 1+a.d+10*b.d+100*c.d+1000*e.d+10000*f.d as n from "
      "(select 0 d union all select 1 union all select 2 union all select 3 union all select 4 "
      "union all select 5 union all select 6 union all select 7 union all select 8 union all "
      "select 9) a, (select 0 d union all select 1 union all select 2 union all select 3 union "
      "all select 4 union all select 5 union all select 6 union all select 7 union all select 8 "
      "union all select 9) b, (select 0 d union all select 1 union all select 2 union all select "
      "3 union all select 4 union all select 5 union all select 6 union all select 7 union all "
      "select 8 union all select 9) c, (select 0 d union all select 1 union all select 2 union "
      "all select 3 union all select 4 union all select 5 union all select 6 union all select 7 "
      "union all select 8 union all select 9) e, (select 0 d union all select 1 union all select "
      "2 union all select 3 union all select 4 union all select 5 union all select 6 union all "
      "select 7 union all select 8 union all select 9) f) levels where n <= " +
      std::to_string(kLevels));
}

long count_if_log(const Journal& journal, const std::string& start) {
  const auto logs = journal.calls({"log"});
  return std::count_if(logs.begin(), logs.end(), [&](const Call& call) {
    // The tree's own statements (ordered by id) left out.
    return !call.args.empty() && call.args.back().rfind(start, 0) == 0 &&
           call.args.back().find("rder by") == std::string::npos &&
           call.args.back().find("RDER BY") == std::string::npos;
  });
}

}  // namespace

void deep_branch_group(Context& c) {
  load_chain(*c.db);
  Module m(c.module_path());
  const Exports e(m);

  const std::string list =
      text(e.branch_numbers(c.db->handle(), "personmanage_sort", "bm_1", "部门"));
  EXPECT_TRUE(std::count(list.begin(), list.end(), ',') == kLevels &&
              list.rfind("bm_1,bm_2,", 0) == 0)
      << "the branch lookup lists every level: " + shown(list.substr(0, 40));

  scenarios::WindowScenario picker{};
  picker.call = scenarios::Export::pick_personnel;
  picker.arguments = {"", "", "", "E001", "4", "0", "选择类别", "部门", "0"};
  picker.scripts = {{"窗口_添加人员", {}}};
  c.journal->clear();
  scenarios::Scripts picker_scripts(picker.scripts);
  open_scripted(c, m, picker, picker_scripts);
  // The start's number, the branch at once, the look for children in other classifications.
  EXPECT_TRUE(count_if_log(*c.journal, "personmanage_sort|") <= 4)
      << "the picker reads the branch in a few logged statements";
  const auto fills = c.journal->calls({"fill"});
  const std::string listed = fills.empty() ? std::string() : fills.back().args.at(3);
  EXPECT_TRUE(std::count(listed.begin(), listed.end(), ',') + 1 == kLevels - 1)
      << "the picker lists every level below the top one";

  scenarios::WindowScenario settings{};
  settings.call = scenarios::Export::category_settings;
  settings.arguments = {
      "部门",           "设置部门", "部门", "bm_", "0", "删除部门", "",       "012_009", "1",
      "personnel_file", "所属部门", "",     "",    "",  "1",        "043_01", "E001"};
  settings.scripts = {{"窗口_类别设置",
                       {{scenarios::Act::select_item, "树型框_类别", "第2级"},
                        {scenarios::Act::click, "超级按钮_删除"},
                        // Read after the click, as a person looks at the tree once it is done.
                        {scenarios::Act::read_tree, "树型框_类别"}}}};
  c.journal->clear();
  c.boxes.take();
  scenarios::Scripts settings_scripts(settings.scripts);
  open_scripted(c, m, settings, settings_scripts);
  const auto boxes = c.boxes.take();
  EXPECT_TRUE(!boxes.empty() && boxes.front().text == "是否删除该项及其子项")
      << "the deletion asks its question";
  const auto messages = c.journal->calls({"message"});
  EXPECT_TRUE(!messages.empty() && messages.back().args.size() > 1 &&
              messages.back().args[1] == "001_043_00038")
      << "the deletion succeeds: " + describe(messages);
  EXPECT_TRUE(c.db->scalar("select count(*) from personmanage_sort") == "1")
      << "only the top level is left";
  c.db->exec("delete from personmanage_sort");
}

}  // namespace wt
