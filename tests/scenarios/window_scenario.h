// The module's windows driven as a person drives them, as data. A scenario prepares the
// database, opens one window through its export and runs a script in each window that opens, in
// the order they open. Its outcome is what the person saw (captions and the texts, trees and
// lists read), the export's result, the message boxes, the host journal and the rows afterwards.
// The Linux suite (winshim) and the Windows test host (Win32 under Wine) run the same tables with
// a Person of their own, so equal outcomes on both are checked against one expectation.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "duoyong.h"
#include "person_interface.h"

namespace scenarios {

enum class Act : uint8_t {
  click,              // a button
  type,               // an edit box: its text becomes `value`
  select_item,        // a tree: selects the first item whose text is `value`
  expand_item,        // a tree: expands that item
  double_click_item,  // a tree: double-clicks that item
  pick_row,           // a list: clicks row number `value`
  tick_row,           // a list: clicks row `value`'s check box
  add_row,            // a list: row `value` joins the selected rows and becomes current
  double_click_row,   // a list: double-clicks row `value`
  choose_entry,       // a combo box: chooses entry number `value`
  toolbar_click,      // a toolbar: clicks button number `value`
  read_text,          // sees "CONTROL: text"; no control: "caption: text"
  read_tree,          // sees "CONTROL:" and each item, two blanks of indent a level
  read_rows,          // sees "CONTROL:" and each row, its cells joined by "|", "[x] " if ticked
  close,              // the close box
  key,                // a key as the keyboard gives it, named in `value` (key_names.h)
  read_focus,         // sees "focus: CONTROL", the control holding the focus
  tab_round,          // presses `value` ("Tab" or "Shift+Tab") until the focus is back; sees
                      // "Tab: CONTROL CONTROL ..." from the first holder on
};

struct Step {
  Act act;
  const char* control = "";
  std::string value = "";
};

// The steps in the next window that opens; `window` is its declared name. A window still open
// after its steps is closed by its close box; a window without a script closes at once.
struct Script {
  const char* window;
  std::vector<Step> steps;
};

enum class Export : uint8_t { category_settings, config_manager, pick_personnel, pick_department };

struct WindowScenario {
  const char* name;
  std::vector<std::string> data;                         // statements run first, in order
  std::vector<std::pair<std::string, int32_t>> answers;  // host messages answered, by code
  Export call;
  std::vector<std::string> arguments;  // after the connection, in order; integers as digits
  std::vector<Script> scripts;
  // The expected outcome.
  std::vector<std::string> seen;     // "opened CAPTION" and what was read, in order
  std::string result;                // the export's result as text
  std::vector<std::string> boxes;    // the module's message boxes: "TEXT|TITLE"
  std::vector<std::string> journal;  // the host journal in the terms of journal_line.h
  std::string query;                 // read afterwards: each row's columns joined by "|"
  std::vector<std::string> rows;
};

// Lines of a journal, put together from the parts the tables share.
inline std::vector<std::string> operator+(std::vector<std::string> a,
                                          const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline int32_t number(const std::string& digits) {
  int32_t n = 0;
  for (char c : digits) {
    if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
  }
  return n;
}

// The pre-order index of the first item with that text (indent ignored); -1 when none.
inline int32_t item_index(const std::vector<std::string>& lines, const std::string& text) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t start = lines[i].find_first_not_of(' ');
    if (start != std::string::npos && lines[i].compare(start, std::string::npos, text) == 0) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

// Hands each window that opens its script, in order, and records what the person sees.
class Scripts {
 public:
  explicit Scripts(const std::vector<Script>& scripts) : pending_(scripts.begin(), scripts.end()) {}

  const std::vector<std::string>& seen() const { return seen_; }
  // The declared name of the window the next script is for; "" when none is left.
  const char* next_window() const { return pending_.empty() ? "" : pending_.front().window; }

  // A window has opened and shows; runs its script in it.
  void run_next(Person& p) {
    seen_.push_back("opened " + p.caption());
    if (pending_.empty()) return;
    const Script script = pending_.front();
    pending_.pop_front();
    for (const Step& s : script.steps) {
      if (!p.is_open()) {
        seen_.push_back(std::string("window closed before step on ") + s.control);
        return;
      }
      if (*s.control != '\0' && !p.has(s.control)) {
        seen_.push_back(std::string("no control ") + s.control + " in " + script.window);
        continue;
      }
      perform(p, s);
    }
  }

 private:
  int32_t item(Person& p, const Step& s) {
    const int32_t index = item_index(p.tree_lines(s.control), s.value);
    if (index < 0) seen_.push_back(std::string("no item ") + s.value + " in " + s.control);
    return index;
  }

  void read_lines(const Step& s, const std::vector<std::string>& lines) {
    seen_.push_back(std::string(s.control) + ":");
    for (const std::string& l : lines) seen_.push_back("  " + l);
  }

  void perform(Person& p, const Step& s) {
    switch (s.act) {
      case Act::click:
        p.click(s.control);
        break;
      case Act::type:
        p.type(s.control, s.value);
        break;
      case Act::select_item:
        if (const int32_t i = item(p, s); i >= 0) p.tree_select(s.control, i);
        break;
      case Act::expand_item:
        if (const int32_t i = item(p, s); i >= 0) p.tree_expand(s.control, i);
        break;
      case Act::double_click_item:
        if (const int32_t i = item(p, s); i >= 0) p.tree_double_click(s.control, i);
        break;
      case Act::pick_row:
        p.list_pick(s.control, number(s.value));
        break;
      case Act::tick_row:
        p.list_tick(s.control, number(s.value));
        break;
      case Act::add_row:
        p.list_add(s.control, number(s.value));
        break;
      case Act::double_click_row:
        p.list_double_click(s.control, number(s.value));
        break;
      case Act::choose_entry:
        p.combo_choose(s.control, number(s.value));
        break;
      case Act::toolbar_click:
        p.toolbar_click(s.control, number(s.value));
        break;
      case Act::read_text:
        seen_.push_back(*s.control == '\0' ? "caption: " + p.caption()
                                           : std::string(s.control) + ": " + p.text(s.control));
        break;
      case Act::read_tree:
        read_lines(s, p.tree_lines(s.control));
        break;
      case Act::read_rows:
        read_lines(s, p.list_rows(s.control));
        break;
      case Act::close:
        p.close();
        break;
      case Act::key:
        p.key(s.value);
        break;
      case Act::read_focus:
        seen_.push_back("focus: " + p.focus());
        break;
      case Act::tab_round: {
        const std::string start = p.focus();
        std::string line = s.value + ": " + start;
        for (int i = 0; i < 40 && p.is_open(); ++i) {
          p.key(s.value);
          if (p.focus() == start) break;
          line += " " + p.focus();
        }
        seen_.push_back(line);
        break;
      }
    }
  }

  std::deque<Script> pending_;
  std::vector<std::string> seen_;
};

// Calls the scenario's export by its GBK name through `symbol` (a host's GetProcAddress);
// returns its result as text.
template <class Symbol>
std::string call_export(Symbol symbol, int32_t connection, const WindowScenario& s) {
  std::vector<std::string> a = s.arguments;
  const auto t = [&a](size_t i) { return i < a.size() ? a[i].c_str() : ""; };
  const auto n = [&a](size_t i) { return i < a.size() ? number(a[i]) : 0; };
  const auto text = [](const char* r) { return std::string(r != nullptr ? r : "(null)"); };
  switch (s.call) {
    case Export::category_settings: {
      auto fn =
          reinterpret_cast<DUOYONG_CATEGORY_SETTINGS_FN>(symbol(DUOYONG_NAME_CATEGORY_SETTINGS));
      return text(fn(connection, t(0), t(1), t(2), t(3), n(4), t(5), t(6), t(7), n(8), t(9), t(10),
                     t(11), t(12), t(13), n(14), t(15), t(16)));
    }
    case Export::config_manager: {
      auto fn = reinterpret_cast<DUOYONG_CONFIG_MANAGER_FN>(symbol(DUOYONG_NAME_CONFIG_MANAGER));
      return std::to_string(fn(connection, t(0)));
    }
    case Export::pick_personnel: {
      auto fn = reinterpret_cast<DUOYONG_PICK_PERSONNEL_FN>(symbol(DUOYONG_NAME_PICK_PERSONNEL));
      return text(fn(connection, t(0), t(1), t(2), t(3), n(4), n(5), t(6), t(7), n(8)));
    }
    case Export::pick_department: {
      auto fn = reinterpret_cast<DUOYONG_PICK_DEPARTMENT_FN>(symbol(DUOYONG_NAME_PICK_DEPARTMENT));
      return text(fn(connection, t(0), t(1)));
    }
  }
  return "(no export)";
}

}  // namespace scenarios
