// The window scenarios of the tables again, by keyboard: the same person with keys where the
// mouse was (Esc for the close box, Enter for the confirming button, Space for a check box, Tab
// to a button), the first focus and the Tab rounds read on the way. Each keeps its base's
// outcome, apart from what it reads on top.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "category_windows.h"
#include "config_windows.h"
#include "picker_windows.h"
#include "window_scenario.h"

namespace scenarios {

namespace keyboard {

// Copies the scenario called `base`, renames the copy and then lets `edit` change it, so the base
// in `table` stays as it was and whatever `edit` leaves alone (data, arguments, result, rows) is
// carried over. The first match wins, and the comparison is exact, so a base renamed in its own
// table must be renamed here too.
inline WindowScenario from(const std::vector<WindowScenario>& table, std::string_view base,
                           const char* name, const std::function<void(WindowScenario&)>& edit) {
  for (const WindowScenario& s : table) {
    if (s.name != base) continue;
    WindowScenario k = s;
    k.name = name;
    edit(k);
    return k;
  }
  // Without a match `edit` never runs: the scenario returned has no scripts and "no base scenario"
  // as its seen text, so the name stays in the table with the reason beside it.
  return {name, {}, {}, Export::pick_department, {}, {}, {"no base scenario"}, "", {}, {}, "", {}};
}

// The steps of the window's script, by the window's declared name.
inline std::vector<Step>& steps(WindowScenario& s, std::string_view window, int nth = 0) {
  // `nth` counts the scripts of this window alone, because `&&` skips the decrement for other
  // windows. With nth = 1 the first match compares 1 and leaves 0, and the second match is
  // returned. The reference points into `s.scripts` and is valid until that vector is resized or
  // the scenario is destroyed.
  for (Script& script : s.scripts) {
    if (script.window == window && nth-- == 0) return script.steps;
  }
  // A reference has to be returned even without a match, hence a static vector that outlives the
  // call; it belongs to no scenario.
  static std::vector<Step> none;
  return none;
}

// Replaces the first step equal to `was` (act and control) with `now`.
inline void replace(std::vector<Step>& steps, Act act, std::string_view control,
                    std::vector<Step> now) {
  // The text of a step (an item, a row, a key) takes no part in the match. Because the search ends
  // at the first hit, calling again with the same arguments reaches the next such step, unless
  // `now` itself holds an equal one.
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].act != act || steps[i].control != control) continue;
    // After the erase, index i is where the old step stood, so inserting there keeps the order of
    // the script. `begin()` is taken afresh because the erase invalidates earlier iterators.
    steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(i));
    steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(i), now.begin(), now.end());
    return;
  }
  // With no step to replace, a marker step that reads a control without a name goes to the end of
  // the script; the steps before it stay unchanged.
  steps.push_back({Act::read_text, "", "(no step to replace)"});
}

// Inserts lines into what is seen, right after the line `after`.
inline void see_after(WindowScenario& s, std::string_view after, std::vector<std::string> lines) {
  // The whole line must be equal, and the first occurrence counts. This matters for lines such as
  // a tree's heading, which can appear several times in one scenario.
  for (size_t i = 0; i < s.seen.size(); ++i) {
    if (s.seen[i] != after) continue;
    s.seen.insert(s.seen.begin() + static_cast<std::ptrdiff_t>(i) + 1, lines.begin(), lines.end());
    return;
  }
  s.seen.push_back("(nothing seen to insert after)");
}

// Keys name no control: they go to whatever holds the focus, so the steps before a key decide what
// it does.
inline const Step kEsc{Act::key, "", "Esc"};
inline const Step kEnter{Act::key, "", "Enter"};
inline const Step kFocus{Act::read_focus};
// A round ends where it began: in the settings window both directions are expected to start at
// 树型框_类别, although they run one after the other. Steps that follow can therefore count on the
// focus read before the round.
inline const Step kTab{Act::tab_round, "", "Tab"};
inline const Step kBackTab{Act::tab_round, "", "Shift+Tab"};

}  // namespace keyboard

// Esc in each dialog against its close box: two scenarios of one outcome.
inline std::vector<WindowScenario> escape_pairs() {
  using namespace keyboard;
  // `pairs` keeps pointers to these two tables, so they must live until the loop below has made
  // its copies.
  const std::vector<WindowScenario> category = category_window_scenarios();
  const std::vector<WindowScenario> pickers = picker_window_scenarios();
  struct Pair {
    const std::vector<WindowScenario>* table;
    const char* base;
    const char* window;
    const char* close_box;
    const char* escape;
    // Runs twice, once for the close box and once for Esc, each time on a fresh copy of the base
    // whose script for `window` is already replaced.
    std::function<void(WindowScenario&)> outcome;  // what closing changes of the base's
  };
  const Pair pairs[] = {
      {&category, "modifying renames the selected category", "窗口_类别编辑",
       "the edit dialog's close box leaves the category as it was",
       "Esc in the edit dialog does what its close box does",
       [](WindowScenario& s) {
         // The dialog's script is now a single step, so what is seen is the two openings and the
         // tree that the settings window reads afterwards, with the old name in it.
         s.seen = {"opened 设置日志类别", "opened 修改类别",        "树型框_类别:", "  工作日志",
                   "    会议记录",        "      数据读取中......", "    出差"};
         s.boxes = {};
         s.journal = settings_opening() +
                     std::vector<std::string>{"trace 001_043_2003_004", "has_permission 51 1",
                                              "trace 001_043_2004_001", "trace 001_043_2004_002",
                                              "trace 001_043_2001_001", "trace 001_043_2001_001",
                                              "trace 001_043_2001_001"} +
                     settings_refill() + settings_closing();
         // Nothing was renamed: the stored names agree with the tree lines above.
         s.rows = {"rzbl_1|工作日志|0|1", "rzbl_2|会议记录|rzbl_1|101", "rzbl_3|周会|rzbl_2|10101",
                   "rzbl_4|出差|rzbl_1|102"};
       }},
      {&category,
       "deleting a branch with records lists them in the deletion window and deletes them",
       "窗口_删除确认", "the deletion window's close box deletes nothing",
       "Esc in the deletion window does what its close box does",
       [](WindowScenario& s) {
         s.seen = {"opened 设置日志类别", "opened 删除日志类别",    "树型框_类别:", "  工作日志",
                   "    会议记录",        "      数据读取中......", "    出差"};
         s.boxes = {};
         // The journal up to the question, then the tree refilled.
         const auto asked = std::find(s.journal.begin(), s.journal.end(), "trace 001_043_2006_003");
         // Cuts from the first such trace onwards, that line included. The iterator belongs to
         // this journal, so the cut has to come before the journal is reassigned.
         s.journal.erase(asked, s.journal.end());
         s.journal = s.journal + settings_refill() + settings_closing();
         // The records are still there, since closing the window confirms nothing.
         s.rows = {"周会纪要|rzbl_3", "会议通知|rzbl_2", "出差一|rzbl_4"};
       }},
      {&pickers, "the department picker gives an empty text on 取消", "窗口_选择部门",
       "the department picker's close box gives an empty text",
       "Esc in the department picker does what its close box does",
       // Without 取消's own trace.
       [](WindowScenario& s) { s.journal.pop_back(); }},
      {&pickers, "the personnel picker returns the numbers of the people ticked across departments",
       "窗口_添加人员", "the personnel picker's close box returns nobody",
       "Esc in the personnel picker does what its close box does",
       [](WindowScenario& s) {
         // The base's reads of the tree and the rows went with its script, so the opening is the
         // one line left.
         s.seen = {"opened 添加收件人"};
         s.result = "";
         // In the base this last trace is followed by one personnel_file read per ticked row (ids
         // 1 and 4); with nobody returned there are no such reads.
         s.journal = personnel_opening() + std::vector<std::string>{"trace 001_043_2001_012"};
       }},
  };
  std::vector<WindowScenario> out;
  for (const Pair& p : pairs) {
    // Close box first, then Esc: both get the same `outcome`, so their expectations cannot drift
    // apart. Four pairs give eight scenarios.
    for (const bool by_key : {false, true}) {
      out.push_back(from(*p.table, p.base, by_key ? p.escape : p.close_box, [&](WindowScenario& s) {
        // Assigns the whole script of the window instead of replacing one step, so the dialog is
        // closed before anything is typed, ticked or chosen in it.
        steps(s, p.window) = {by_key ? kEsc : Step{Act::close}};
        p.outcome(s);
      }));
    }
  }
  return out;
}

inline std::vector<WindowScenario> keyboard_window_scenarios() {
  using namespace keyboard;
  const std::vector<WindowScenario> category = category_window_scenarios();
  const std::vector<WindowScenario> pickers = picker_window_scenarios();
  const std::vector<WindowScenario> config = config_window_scenarios();
  std::vector<WindowScenario> all{
      from(category, "the settings window shows the classification and closes",
           "the settings window by keyboard: the tree first, Tab round both ways, Esc as the close "
           "box",
           [](WindowScenario& s) {
             std::vector<Step>& w = steps(s, "窗口_类别设置");
             // Put in front of the base's steps, because a click or a selection would move the
             // focus before it is read.
             w.insert(w.begin(), {kFocus, kTab, kBackTab});
             replace(w, Act::close, "", {kEsc});
             see_after(s, "opened 设置日志类别",
                       {"focus: 树型框_类别",
                        "Tab: 树型框_类别 超级按钮_新建 超级按钮_修改 超级按钮_删除",
                        "Shift+Tab: 树型框_类别 超级按钮_删除 超级按钮_修改 超级按钮_新建"});
           }),
      from(category, "modifying renames the selected category",
           "the edit dialog by keyboard: Tab to 修改 and Enter opens it, Enter confirms",
           [](WindowScenario& s) {
             // Two Tabs, as the round of this window goes from 树型框_类别 over 超级按钮_新建 to 超级按钮_修改. The
             // count depends on that order and on the focus being in the tree when the first Tab
             // is sent.
             replace(steps(s, "窗口_类别设置"), Act::click, "超级按钮_修改",
                     {{Act::key, "", "Tab"}, {Act::key, "", "Tab"}, kEnter});
             std::vector<Step>& d = steps(s, "窗口_类别编辑");
             d.insert(d.begin(), {kFocus, kTab});
             replace(d, Act::click, "超级按钮_确定", {kEnter});
             see_after(s, "opened 修改类别",
                       {"focus: 编辑框_修改编号",
                        "Tab: 编辑框_修改编号 编辑框_名称 编辑框_图标 超级按钮_选择 编辑框_备注 "
                        "超级按钮_确定 超级按钮_取消"});
           }),
      from(category, "adding a category under the selected one, twice, with quotes and backslashes",
           "the edit dialog adds on Enter; in the remark Enter is a new line, Ctrl+Enter confirms",
           [](WindowScenario& s) {
             std::vector<Step>& d = steps(s, "窗口_类别编辑");
             // Typing comes first so that the focus is in 编辑框_备注 when Enter arrives. The read then
             // shows "周一\r\n", which proves that Enter broke the line and left the dialog open;
             // Ctrl+Enter takes the place of the click.
             replace(d, Act::click, "超级按钮_确定",
                     {{Act::type, "编辑框_备注", "周一"},
                      kEnter,
                      {Act::read_text, "编辑框_备注"},
                      {Act::key, "", "Ctrl+Enter"}});
             // The first 超级按钮_确定 is gone by now, so this call finds the one of the second adding.
             replace(d, Act::click, "超级按钮_确定", {kEnter});
             see_after(s, "编辑框_说明: 父类别编号为：“101” 父项名为：“会议记录”",
                       {"编辑框_备注: 周一\r\n"});
           }),
      from(category,
           "deleting a branch with records lists them in the deletion window and deletes them",
           "the deletion window by keyboard: the list first, Enter deletes",
           [](WindowScenario& s) {
             std::vector<Step>& d = steps(s, "窗口_删除确认");
             // The round brings the focus back to the list, so the later Enter is not pressed on
             // 超级按钮_确定 itself.
             d.insert(d.begin(), {kFocus, kTab});
             replace(d, Act::click, "超级按钮_确定", {kEnter});
             see_after(s, "opened 删除日志类别",
                       {"focus: 超级列表框_日志表",
                        "Tab: 超级列表框_日志表 组合框_跳到 超级按钮_确定 超级按钮_取消"});
           }),
      from(config, "the manager opens on the first category's branch, a page of it",
           "the manager by keyboard: Tab reaches the toolbar, Esc as the close box",
           [](WindowScenario& s) {
             std::vector<Step>& w = steps(s, "窗口_配置项管理");
             w.insert(w.begin(), {kFocus, kTab});
             // Appended, not exchanged for a step: the base's own steps run first and Esc ends the
             // script.
             w.push_back(kEsc);
             see_after(
                 s, "opened 配置项管理",
                 {"focus: 树型框_配置项",
                  "Tab: 树型框_配置项 超级列表框_显示 超级按钮_下页 超级按钮_尾页 组合框_跳到 "
                  "工具条_管理"});
           }),
      from(config,
           "adding items through the dialog, one filed under a category picked in the settings "
           "window",
           "the item dialog by keyboard: the toolbar's 添加 by Shift+Tab and Enter, the name "
           "field first, Enter adds; Enter picks in the category window",
           [](WindowScenario& s) {
             // One Shift+Tab from the tree, the first control of the round, wraps to the last one,
             // 工具条_管理, where Enter presses 添加.
             replace(steps(s, "窗口_配置项管理"), Act::toolbar_click, "工具条_管理",
                     {{Act::key, "", "Shift+Tab"}, kEnter});
             std::vector<Step>& d = steps(s, "窗口_配置项编辑");
             d.insert(d.begin(), {kFocus, kTab});
             // The click leaves the focus on 选择类别, where Enter would press it again.
             replace(d, Act::click, "超级按钮_选择类别",
                     {{Act::click, "超级按钮_选择类别"}, {Act::key, "", "Tab"}});
             // The Tab after 超级按钮_选择类别 has moved the focus to 编辑框_模块员, so Enter confirms here. The
             // same call twice covers both addings, each one finding the next click left in the
             // script.
             replace(d, Act::click, "超级按钮_确定", {kEnter});
             replace(d, Act::click, "超级按钮_确定", {kEnter});
             // 取消 only closes the dialog, as its close box does.
             replace(d, Act::click, "超级按钮_取消", {kEsc});
             // A double click selects and confirms in one go; by keyboard these are two steps,
             // selecting 打印 and pressing Enter.
             replace(steps(s, "窗口_类别设置"), Act::double_click_item, "树型框_类别",
                     {{Act::select_item, "树型框_类别", "打印"}, kEnter});
             see_after(s, "opened 添加配置内容",
                       {"focus: 编辑框_配置项名称",
                        "Tab: 编辑框_配置项名称 编辑框_类别编号 超级按钮_选择类别 编辑框_模块员 "
                        "编辑框_内容 编辑框_备注 超级按钮_确定 超级按钮_取消"});
           }),
      from(pickers, "the department picker returns the category chosen after an expansion",
           "the department picker by keyboard: the tree first, Enter confirms",
           [](WindowScenario& s) {
             std::vector<Step>& w = steps(s, "窗口_选择部门");
             w.insert(w.begin(), {kFocus, kTab});
             // The base's result, "bm_3,华东组", stays expected: Enter has to return the selected
             // item just as the button does.
             replace(w, Act::click, "超级按钮_确定", {kEnter});
             see_after(s, "opened 选择部门",
                       {"focus: 树型框_部门", "Tab: 树型框_部门 超级按钮_确定 超级按钮_取消"});
           }),
      from(pickers,
           "the personnel picker returns the numbers of the people ticked across departments",
           "the personnel picker by keyboard: the tree first, Enter returns the ticked rows",
           [](WindowScenario& s) {
             std::vector<Step>& w = steps(s, "窗口_添加人员");
             w.insert(w.begin(), {kFocus, kTab});
             // Both ticks of the base come before this step, so Enter must still give "E001,E004",
             // including the row ticked under the department shown earlier.
             replace(w, Act::click, "超级按钮_确定", {kEnter});
             see_after(s, "opened 添加收件人",
                       {"focus: 树型框_显示内容",
                        "Tab: 树型框_显示内容 超级列表框1 超级按钮_全选 超级按钮_返选 "
                        "超级按钮_全不选 超级按钮_确定 超级按钮_清空"});
           }),
  };
  // The loop keeps the returned vector alive until it ends, so its scenarios can be moved out
  // instead of copied.
  for (WindowScenario& s : escape_pairs()) all.push_back(std::move(s));
  return all;
}

}  // namespace scenarios
