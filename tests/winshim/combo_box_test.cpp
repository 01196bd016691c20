/*
 * Checks the list behind winshim's combo box through the same messages a program sends: adding,
 * reading, exact search, selecting and deleting. Each test starts with a new, empty combo from the
 * fixture, whose helpers wrap the messages for searching and reading. Failures are expected as
 * CB_ERR, which is -1, the same value that stands for no selection.
 */
#include <gtest/gtest.h>

#include <string>

#include "control.h"

namespace {

class ComboBoxTest : public ::testing::Test {
 protected:
  // Entries get their indexes in the order given, from 0.
  void fill(std::initializer_list<const char*> texts) {
    for (const char* t : texts) combo.send(CB_ADDSTRING, 0, t);
  }
  // The search begins with the entry after start, so -1 begins at the top.
  intptr_t find(int start, const char* text) const {
    return combo.send(CB_FINDSTRINGEXACT, index_param(start), text);
  }
  intptr_t selection() const { return combo.send(CB_GETCURSEL); }
  // Asks for the length first and gives "<err>" for an index the control refuses, so an empty
  // entry and a missing one can be told apart.
  std::string text(int index) const {
    const intptr_t length = combo.send(CB_GETLBTEXTLEN, index_param(index));
    if (length == CB_ERR) return "<err>";
    // One byte more than the text, filled with '#', so the check for '\0' proves that the control
    // wrote the terminator.
    std::string buf(static_cast<size_t>(length) + 1, '#');
    EXPECT_EQ(combo.send(CB_GETLBTEXT, index_param(index), buf.data()), length);
    EXPECT_EQ(buf.back(), '\0');
    buf.pop_back();
    return buf;
  }

  Control combo{"ComboBox"};
};

TEST_F(ComboBoxTest, AddAppendsAndTextsReadBack) {
  EXPECT_EQ(combo.send(CB_ADDSTRING, 0, "one"), 0);
  EXPECT_EQ(combo.send(CB_ADDSTRING, 0, ""), 1);
  EXPECT_EQ(combo.send(CB_ADDSTRING, 0, "three"), 2);
  EXPECT_EQ(combo.send(CB_GETCOUNT), 3);
  EXPECT_EQ(text(0), "one");
  EXPECT_EQ(text(1), "");
  EXPECT_EQ(text(2), "three");

  char buf[8] = "#";
  EXPECT_EQ(combo.send(CB_GETLBTEXT, 3, buf), CB_ERR);
  EXPECT_EQ(combo.send(CB_GETLBTEXT, index_param(-1), buf), CB_ERR);
  EXPECT_EQ(combo.send(CB_GETLBTEXTLEN, 3), CB_ERR);
  // The marker is still there, so the failed reads wrote nothing.
  EXPECT_STREQ(buf, "#");
}

TEST_F(ComboBoxTest, FindStringExactMatchesWholeTextsAndWraps) {
  // Entries 0 and 3 differ only in case, so the result shows where the search began.
  fill({"Apple", "apple pie", "Banana", "apple"});
  struct Case {
    int start;
    const char* text;
    intptr_t expected;
  };
  // For "banana" after 2 the order is 3, 0, 1 and last 2. The empty text finds nothing, as no
  // entry is empty.
  const Case cases[] = {
      {-1, "apple", 0},  // From the top; ASCII case does not matter.
      {0, "apple", 3},   // Searching starts after the start index.
      {3, "APPLE", 0},   // And wraps around to the top.
      {-1, "apple pie", 1},
      {-1, "app", CB_ERR},  // A prefix is no match.
      {-1, "apple pie!", CB_ERR},
      {2, "banana", 2},  // The start index itself comes last.
      {-1, "", CB_ERR},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(find(c.start, c.text), c.expected) << "'" << c.text << "' after " << c.start;
  }
  // With no entries the wrap-around must still come to an end.
  Control empty("ComboBox");
  EXPECT_EQ(empty.send(CB_FINDSTRINGEXACT, index_param(-1), "x"), CB_ERR);
}

TEST_F(ComboBoxTest, SetCurSelOutOfRangeFailsAndClears) {
  fill({"a", "b", "c"});
  EXPECT_EQ(selection(), -1);
  EXPECT_EQ(combo.send(CB_SETCURSEL, 2), 2);
  EXPECT_EQ(selection(), 2);
  for (int bad : {3, 100, -1, -5}) {
    // Selects a valid entry in each round, so that the clearing can be seen.
    combo.send(CB_SETCURSEL, 1);
    EXPECT_EQ(combo.send(CB_SETCURSEL, index_param(bad)), CB_ERR) << bad;
    EXPECT_EQ(selection(), -1) << bad;
  }
}

// Starts with "c" selected at 2. Deleting "a" moves it to 1, deleting "d" behind it changes
// nothing, and deleting "c" itself leaves no selection and only "b".
TEST_F(ComboBoxTest, DeletingKeepsTheSelectionOnItsText) {
  fill({"a", "b", "c", "d"});
  combo.send(CB_SETCURSEL, 2);
  EXPECT_EQ(combo.send(CB_DELETESTRING, 0), 3);  // Returns the count left.
  EXPECT_EQ(selection(), 1);
  EXPECT_EQ(text(selection()), "c");
  EXPECT_EQ(combo.send(CB_DELETESTRING, 2), 2);  // After the selection: no change.
  EXPECT_EQ(selection(), 1);
  EXPECT_EQ(combo.send(CB_DELETESTRING, 1), 1);  // The selected one.
  EXPECT_EQ(selection(), -1);
  EXPECT_EQ(combo.send(CB_DELETESTRING, 5), CB_ERR);
  EXPECT_EQ(text(0), "b");

  // Selected again first, so that the reset has a selection to clear.
  combo.send(CB_SETCURSEL, 0);
  combo.send(CB_RESETCONTENT);
  EXPECT_EQ(combo.send(CB_GETCOUNT), 0);
  EXPECT_EQ(selection(), -1);
}

}  // namespace
