// The window scenarios that the Windows test host runs too, here through winshim: each window
// that opens gets the next script of its scenario.
#include <gtest/gtest.h>
#include <host_journal.h>
#include <winshim.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <utility>

#include "category_windows.h"
#include "config_windows.h"
#include "headless_person.h"
#include "journal_line.h"
#include "keyboard_windows.h"
#include "module.h"
#include "picker_windows.h"
#include "recorders.h"
#include "test_database.h"
#include "window_driver.h"

namespace scenarios {

// Cases print as their names.
void PrintTo(const WindowScenario& s, std::ostream* os) { *os << s.name; }

}  // namespace scenarios

namespace {

using scenarios::WindowScenario;

std::vector<WindowScenario> all_scenarios() {
  std::vector<WindowScenario> all = scenarios::category_window_scenarios();
  for (auto& s : scenarios::picker_window_scenarios()) all.push_back(std::move(s));
  for (WindowScenario& s : scenarios::config_window_scenarios()) all.push_back(std::move(s));
  for (WindowScenario& s : scenarios::keyboard_window_scenarios()) all.push_back(std::move(s));
  return all;
}

// Each case gets its own database, module and message box recorder. The members are built before
// the constructor body runs, so whatever they journal is cleared too. The destructor body runs
// before they are destroyed, so the handler is gone by then.
class WindowScenarios : public testing::TestWithParam<WindowScenario> {
 protected:
  WindowScenarios() {
    dytest::clear_journal();
    host_journal_clear_answers();
  }
  ~WindowScenarios() override {
    winshim_set_modal_handler(nullptr, nullptr);
    host_journal_clear_answers();
  }

  // Static, because winshim takes a plain function pointer; the scripts come back through self,
  // which must be the Scripts object registered with the handler. Each window that opens uses up
  // the next script.
  static void on_modal(void* self, int32_t window, const char*) {
    dytest::HeadlessPerson person(window);
    static_cast<scenarios::Scripts*>(self)->run_next(person);
  }

  dytest::TestDatabase db_;
  dytest::Module module_;
  dytest::MessageBoxes boxes_{IDYES};
};

std::vector<std::string> journal_lines() {
  std::vector<std::string> lines;
  for (const dytest::Call& call : dytest::journal()) lines.push_back(scenarios::journal_line(call));
  return lines;
}

std::vector<std::string> joined_rows(const dytest::TestDatabase& db, const std::string& query) {
  std::vector<std::string> out;
  // A scenario without a query expects no rows, so an empty list matches it.
  if (query.empty()) return out;
  for (const auto& row : db.rows(query)) {
    std::string joined;
    // Cells are joined by a bar: "1" and "a" give "1|a".
    for (size_t i = 0; i < row.size(); ++i) joined += (i == 0 ? "" : "|") + row[i];
    out.push_back(joined);
  }
  return out;
}

// With DUOYONG_SCENARIO_DUMP set, a differing outcome is also printed as the table's C++ text,
// for reviewing a new scenario's outcome before it becomes the expectation.
std::string literal(const std::vector<std::string>& lines) {
  std::string out = "{";
  for (const std::string& l : lines) {
    out += "\n    \"";
    // Converted before escaping: in UTF-8 no byte of a multi-byte character equals a quote or a
    // backslash, so the text can be escaped byte by byte.
    for (char c : dytest::utf8(l)) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    out += "\",";
  }
  return out + "}";
}

void dump(const std::vector<std::vector<std::string>>& parts) {
  if (std::getenv("DUOYONG_SCENARIO_DUMP") == nullptr) return;
  std::string out;
  for (const auto& p : parts) out += literal(p) + ",\n";
  std::printf("%s", out.c_str());
}

// Prepares the data and answers, runs the export while the scripts work its windows, then compares
// five results: what was seen, the return value, the message boxes, the journal and the queried
// rows. The checks do not stop at the first difference, so one run shows them all.
TEST_P(WindowScenarios, GiveTheirOutcome) {
  const WindowScenario& s = GetParam();
  for (const std::string& statement : s.data) db_.exec(statement);
  for (const auto& [code, answer] : s.answers) host_journal_set_answer(code.c_str(), answer);
  // Cleared again, so that only calls made by the export count.
  dytest::clear_journal();
  scenarios::Scripts scripts(s.scripts);
  // The handler keeps a pointer to the local scripts, so it is set just around the call and taken
  // away before they go out of scope.
  winshim_set_modal_handler(&WindowScenarios::on_modal, &scripts);
  const std::string result = scenarios::call_export(
      [this](const char* name) { return module_.symbol(name); }, db_.handle(), s);
  winshim_set_modal_handler(nullptr, nullptr);

  std::vector<std::string> boxes;
  for (const dytest::Box& b : boxes_.shown()) boxes.push_back(b.text + "|" + b.title);
  SCOPED_TRACE("what the person saw");
  dytest::expect_lines(scripts.seen(), s.seen);
  EXPECT_EQ(dytest::utf8(result), dytest::utf8(s.result)) << "the export's result";
  dytest::expect_lines(boxes, s.boxes);
  dytest::expect_lines(journal_lines(), s.journal);
  dytest::expect_lines(joined_rows(db_, s.query), s.rows);
  // Reached after all comparisons, so the dump holds the whole outcome even when one part differs.
  if (HasFailure()) {
    dump({scripts.seen(), {result}, boxes, journal_lines(), joined_rows(db_, s.query)});
  }
}

INSTANTIATE_TEST_SUITE_P(All, WindowScenarios, testing::ValuesIn(all_scenarios()),
                         [](const testing::TestParamInfo<WindowScenario>& info) {
                           std::string name;
                           // GoogleTest accepts only ASCII letters, digits and underscores here,
                           // so "a-b c" becomes "a_b_c". Scenario names must still differ after
                           // this, as duplicate test names are refused.
                           for (char c : std::string(info.param.name)) {
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

}  // namespace
