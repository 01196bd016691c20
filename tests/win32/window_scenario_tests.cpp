// The window scenarios of the Linux suite, run on real Win32 windows: a CBT hook sees each of
// the module's windows become active, and a timer then runs the next script inside the window's
// own message loop, as a person acts once the window shows. A window still open after its
// script gets WM_CLOSE, its close box.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>

#include "category_windows.h"
#include "config_windows.h"
#include "groups.h"
#include "journal_line.h"
#include "keyboard_windows.h"
#include "modal_script.h"
#include "module.h"
#include "picker_windows.h"
#include "platform/ui/win32/control_ids.h"
#include "platform/ui/win32/control_styles.h"
#include "scripted_windows.h"
#include "window_declarations.h"
#include "window_person.h"

namespace wt {
namespace {

// A window opens at its design position and size, every declared control in it.
void check_design(HWND window, const ui::Window& w) {
  RECT r{};
  GetWindowRect(window, &r);
  const std::string name = w.name;
  // The declared position is compared with screen coordinates and the declared size with the outer
  // size, frame and caption included, since GetWindowRect reports both that way. Right and bottom
  // are exclusive, so left 100 and right 500 make a width of 400.
  EXPECT_TRUE(r.left == w.left && r.top == w.top && r.right - r.left == w.width &&
              r.bottom - r.top == w.height)
      << name + " opens at " + std::to_string(r.left) + "," + std::to_string(r.top) + " size " +
             std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) +
             ", designed " + std::to_string(w.left) + "," + std::to_string(w.top) + " size " +
             std::to_string(w.width) + "x" + std::to_string(w.height);
  for (const ui::Control& c : w.controls) {
    // GetDlgItem searches direct children only, so each declared control has to be a child of the
    // window itself, under the id derived from this same declaration.
    EXPECT_TRUE(GetDlgItem(window, ui::win32::control_id(w, c.name)) != nullptr)
        << name + " has its control " + shown(c.name);
  }
}

// Ties the export's windows to the scripts by order of appearance: hook() notes a window and
// starts a timer, timer() takes the next script and runs it. Both are static callbacks that reach
// the object through current_, so one instance can be alive at a time.
class ScriptedWindows {
 public:
  explicit ScriptedWindows(scenarios::Scripts& scripts) : scripts_(scripts) {
    current_ = this;
    // The hook covers the calling thread alone, so the export has to open its windows on the
    // thread that built this object.
    hook_ = SetWindowsHookExA(WH_CBT, &ScriptedWindows::hook, nullptr, GetCurrentThreadId());
  }
  ~ScriptedWindows() {
    // Unhooked first, so that no new timer joins pending_ while the old ones are killed. A timer
    // message already queued survives KillTimer; timer() then finds current_ null and returns.
    UnhookWindowsHookEx(hook_);
    for (const auto& [id, window] : pending_) KillTimer(nullptr, id);
    current_ = nullptr;
  }
  ScriptedWindows(const ScriptedWindows&) = delete;
  ScriptedWindows& operator=(const ScriptedWindows&) = delete;

 private:
  static bool is_module_window(HWND w) {
    char name[64] = {};
    GetClassNameA(w, name, sizeof name);
    return std::string(name) == ui::win32::kWindowClass;
  }

  static LRESULT CALLBACK hook(int code, WPARAM wparam, LPARAM lparam) {
    ScriptedWindows* self = current_;
    const auto window = reinterpret_cast<HWND>(wparam);
    // A window is activated again whenever a dialog above it closes; the insert into seen_
    // succeeds only the first time, so one window uses up one script.
    if (self != nullptr && code == HCBT_ACTIVATE && is_module_window(window) &&
        self->seen_.insert(window).second) {
      // Without a window SetTimer ignores the id passed and returns a fresh one, which gives each
      // waiting window its own key.
      self->pending_[SetTimer(nullptr, 0, 10, &ScriptedWindows::timer)] = window;
    }
    // Windows may give a later window the same handle value; were the old one kept in seen_, that
    // window would get no script and stay open.
    if (self != nullptr && code == HCBT_DESTROYWND) self->seen_.erase(window);
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  static void CALLBACK timer(HWND, UINT, UINT_PTR id, DWORD) {
    // Timers repeat until killed, and the script may let the message loop run, so the timer goes
    // before anything else happens.
    KillTimer(nullptr, id);
    ScriptedWindows* self = current_;
    if (self == nullptr) return;
    const auto it = self->pending_.find(id);
    if (it == self->pending_.end()) return;
    const HWND window = it->second;
    self->pending_.erase(it);
    if (!IsWindow(window)) return;
    // The scripts say which window they expect next, so a different one opening here is measured
    // against the wrong declaration. A name without a declaration skips the design check, but the
    // script still runs.
    const ui::Window* declaration = declared_window(self->scripts_.next_window());
    if (declaration != nullptr) check_design(window, *declaration);
    // On a fiber: a key the person presses is handled by the window's own loop meanwhile.
    scenarios::Scripts& scripts = self->scripts_;
    // The fiber may still be waiting for the window's loop after this callback has returned, so
    // the handle and the pointer are copied, and the scripts belong to the caller.
    uitest::run_on_fiber([&scripts, window, declaration] {
      uitest::WindowPerson person(window, declaration);
      scripts.run_next(person);
      // The script may have closed the window itself. One left open would hold the export in its
      // modal loop.
      if (IsWindow(window)) SendMessageA(window, WM_CLOSE, 0, 0);
    });
  }

  scenarios::Scripts& scripts_;
  HHOOK hook_ = nullptr;
  std::set<HWND> seen_;
  std::map<UINT_PTR, HWND> pending_;
  static ScriptedWindows* current_;
};

ScriptedWindows* ScriptedWindows::current_ = nullptr;

// One line for each row, columns joined by bars: 7, A and an empty text give "7|A|". An empty
// query gives no lines and never reaches the database.
std::vector<std::string> joined_rows(const Database& db, const std::string& query) {
  std::vector<std::string> out;
  if (query.empty()) return out;
  for (const auto& row : db.rows(query)) {
    std::string joined;
    for (size_t i = 0; i < row.size(); ++i) joined += (i == 0 ? "" : "|") + row[i];
    out.push_back(joined);
  }
  return out;
}

::testing::AssertionResult same_lines(const std::vector<std::string>& actual,
                                      const std::vector<std::string>& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::string shown_lines;
  // Lines are compared by position up to the longer list, so a missing line marks those after it
  // too: a, c against a, b, c marks 1 (c for b) and 2 ((none) for c).
  for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
    const std::string a = i < actual.size() ? shown(actual[i]) : "(none)";
    const std::string e = i < expected.size() ? shown(expected[i]) : "(none)";
    shown_lines += (a == e ? "\n       " : "\n    !! ") + std::to_string(i) + "  " + a;
    if (a != e) shown_lines += "\n          expected: " + e;
  }
  return ::testing::AssertionFailure() << "the lines differ:" << shown_lines;
}

}  // namespace

std::string open_scripted(Context& c, const Module& module, const scenarios::WindowScenario& s,
                          scenarios::Scripts& scripts) {
  c.host.activate();
  // The hook must be in place before the export is called, and it stays until the result has been
  // built.
  ScriptedWindows windows(scripts);
  return scenarios::call_export(
      [&module](const char* name) {
        return reinterpret_cast<void*>(GetProcAddress(module.handle(), name));
      },
      c.db->handle(), s);
}

namespace {

void run_scenario(Context& c, const Module& module, const scenarios::WindowScenario& s) {
  std::printf("          %s\n", shown(s.name).c_str());
  for (const std::string& statement : s.data) c.db->exec(statement);
  for (const auto& [code, answer] : s.answers) c.journal->answer(code, answer);
  // Cleared after the data and answers are set up, so that the comparison below covers the
  // export's own calls.
  c.journal->clear();
  c.boxes.take();
  scenarios::Scripts scripts(s.scripts);
  const std::string result = open_scripted(c, module, s, scripts);
  std::vector<std::string> boxes;
  for (const Box& b : c.boxes.take()) boxes.push_back(b.text + "|" + b.title);
  std::vector<std::string> journal;
  for (const Call& call : c.journal->calls()) journal.push_back(scenarios::journal_line(call));
  const std::string name = s.name;
  // These checks do not stop at a failure: one run reports each difference, and the answers are
  // still cleared at the end.
  EXPECT_TRUE(same_lines(scripts.seen(), s.seen)) << name + ": what the person saw";
  EXPECT_PRED_FORMAT2(gbk::same_text, result, s.result) << name + ": the export's result";
  EXPECT_TRUE(same_lines(boxes, s.boxes)) << name + ": message boxes";
  EXPECT_TRUE(same_lines(journal, s.journal)) << name + ": host journal";
  EXPECT_TRUE(same_lines(joined_rows(*c.db, s.query), s.rows)) << name + ": rows afterwards";
  // Answers hold for one scenario only.
  c.journal->clear_answers();
}

void run_table(Context& c, const std::vector<scenarios::WindowScenario>& table) {
  // One load serves the whole table, so what the module keeps between calls passes from scenario
  // to scenario, and their order matters.
  Module module(c.module_path());
  for (const auto& s : table) run_scenario(c, module, s);
}

}  // namespace

void category_window_group(Context& c) { run_table(c, scenarios::category_window_scenarios()); }

void picker_window_group(Context& c) { run_table(c, scenarios::picker_window_scenarios()); }
void config_window_group(Context& c) { run_table(c, scenarios::config_window_scenarios()); }
void keyboard_window_group(Context& c) {
  // A module loaded afresh for each export's scenarios, as each family's own table has it: the
  // module's traces of one window depend on what the windows before it did.
  using scenarios::Export;
  const std::vector<scenarios::WindowScenario> all = scenarios::keyboard_window_scenarios();
  // A scenario whose export is not in this list is not run. Within a family the table's order is
  // kept.
  for (const Export call : {Export::pick_department, Export::pick_personnel,
                            Export::category_settings, Export::config_manager}) {
    std::vector<scenarios::WindowScenario> family;
    std::copy_if(all.begin(), all.end(), std::back_inserter(family),
                 [call](const scenarios::WindowScenario& s) { return s.call == call; });
    run_table(c, family);
  }
}

}  // namespace wt
