// What the category tests share: the exports as a host calls them, a tree view read back item by
// item, category rows written as the host would write them, and the server's own statement
// counters for the test connection.
#pragma once

#include <gtest/gtest.h>
#include <winshim.h>

#include <cstdint>
#include <string>
#include <vector>

#include "module.h"
#include "recorders.h"
#include "test_database.h"

namespace cattest {

using BranchFn = const char* (*)(int32_t, const char*, const char*, const char*);
using HasClassificationFn = int32_t (*)(int32_t, const char*);
using AddTopFn = int32_t (*)(int32_t, const char*, const char*, const char*, const char*, int32_t);

// One line per item in pre-order, indented two blanks a level:
// text, " #" image (and "/" selected image when it differs), " =" value, and " [B]", " [E]" or
// " [BE]" for the bold and expanded states.
std::vector<std::string> tree_lines(int32_t tree);

// Compares a tree with its expected lines, showing both as UTF-8 when they differ.
void expect_tree(int32_t tree, const std::vector<std::string>& expected);

// The handle of the item numbered n in pre-order (0 when there is none), read independently of
// the module.
HTREEITEM item_at(int32_t tree, int n);

// A value quoted for the test's own statements on a gbk connection.
std::string quoted(const dytest::TestDatabase& db, const std::string& value);

struct Category {
  int id;
  std::string number, name, parent, classification;
  int icon = 0;
};
void insert_categories(const dytest::TestDatabase& db, const std::vector<Category>& rows);

// Statements the server ran for the test connection while body ran, and rows it sent.
struct ServerWork {
  long statements = 0;
  long rows_sent = 0;
};
template <class Body>
ServerWork server_work(const dytest::TestDatabase& db, Body&& body);

long session_status(const dytest::TestDatabase& db, const std::string& name);

// WM_SETREDRAW off and on counts of a window.
struct Redraws {
  int off = 0, on = 0;
  bool operator==(const Redraws&) const = default;
};
inline Redraws redraws(int32_t tree) {
  return {winshim_redraw_off_count(tree), winshim_redraw_on_count(tree)};
}

// A fresh module, database and tree view, with message boxes captured and the journal cleared.
class ModuleTest : public testing::Test {
 protected:
  ModuleTest();
  ~ModuleTest() override;

  int32_t c() const { return db_.handle(); }

  dytest::TestDatabase db_;
  dytest::Module module_;
  dytest::MessageBoxes boxes_;
  int32_t tree_ = 0;
};

template <class Body>
ServerWork server_work(const dytest::TestDatabase& db, Body&& body) {
  // Each status read counts as a statement (the two after the first are taken off); the server
  // counts no rows of status reads as sent.
  const long statements = session_status(db, "Questions");
  const long rows = session_status(db, "Rows_sent");
  body();
  return {session_status(db, "Questions") - statements - 2, session_status(db, "Rows_sent") - rows};
}

}  // namespace cattest
