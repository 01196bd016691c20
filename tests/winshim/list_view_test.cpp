/*
 * Drives a list view purely through window messages and checks replies, texts and state bits. Each
 * test gets its own control from the fixture, whose helpers pack rows and masks into LVITEMA and
 * WPARAM and unpack the results. A row of -1 travels sign-extended: a state change takes it as
 * every row, a search as the place before the first row. Tests build rows with insert or fill,
 * change them by message, then read back through text, state and all_with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control.h"

namespace {

// State image numbers count from 1 and sit above the other state bits: 1 becomes 0x1000 and 2
// becomes 0x2000.
constexpr UINT kUnticked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kTicked = INDEXTOSTATEIMAGEMASK(2);

class ListViewTest : public ::testing::Test {
 protected:
  // Returns the index the row really got, or -1 when refused; it can differ from `at`, which is
  // only a request.
  intptr_t insert(int at, const char* text, LPARAM param = 0) {
    LVITEMA it{};
    it.mask = LVIF_TEXT | LVIF_PARAM;
    it.iItem = at;
    it.pszText = const_cast<char*>(text);
    it.lParam = param;
    return list.send(LVM_INSERTITEMA, 0, &it);
  }
  // Inserts from index 0 up, so rows already present are pushed down behind the new ones. The
  // temporary string lives until the send returns.
  void fill(int rows) {
    for (int i = 0; i < rows; ++i) insert(i, ("row" + std::to_string(i)).c_str());
  }
  // The row goes in WPARAM, so iItem stays zero. The zeroed buffer makes a row or subitem without
  // text read as "".
  std::string text(int row, int sub = 0) const {
    char buf[64] = {};
    LVITEMA it{};
    it.iSubItem = sub;
    it.pszText = buf;
    it.cchTextMax = sizeof buf;
    list.send(LVM_GETITEMTEXTA, index_param(row), &it);
    return buf;
  }
  // Only bits in `mask` change: a bit in both is set, a bit in `mask` alone is cleared.
  bool set_state(int row, UINT state, UINT mask) {
    LVITEMA it{};
    it.state = state;
    it.stateMask = mask;
    return list.send(LVM_SETITEMSTATE, index_param(row), &it) != 0;
  }
  UINT state(int row, UINT mask) const {
    return static_cast<UINT>(list.send(LVM_GETITEMSTATE, index_param(row), intptr_t{mask}));
  }
  intptr_t next(int start, UINT flags) const {
    return list.send(LVM_GETNEXTITEM, index_param(start), intptr_t{flags});
  }
  // The rows LVM_GETNEXTITEM walks through; a walk that does not move on ends the list with -2.
  std::vector<intptr_t> all_with(UINT flags) const {
    std::vector<intptr_t> rows;
    // -1 serves as both the start before row 0 and the end mark.
    for (intptr_t i = next(-1, flags); i != -1; i = next(static_cast<int>(i), flags)) {
      // Without this guard a search that keeps returning the same row would loop forever; now a
      // repeated 3 gives {3, -2}, which fails the comparison.
      if (!rows.empty() && i <= rows.back()) {
        rows.push_back(-2);
        break;
      }
      rows.push_back(i);
    }
    return rows;
  }
  intptr_t count() const { return list.send(LVM_GETITEMCOUNT); }

  Control list{"SysListView32"};
};

using Rows = std::vector<intptr_t>;

TEST_F(ListViewTest, InsertPlacesRowsAndClampsToTheEnd) {
  EXPECT_EQ(insert(0, "b"), 0);
  EXPECT_EQ(insert(100, "c"), 1);
  EXPECT_EQ(insert(0, "a"), 0);
  // A negative index is refused, whereas one past the end is clamped.
  EXPECT_EQ(insert(-1, "x"), -1);
  LVITEMA sub{};
  sub.iItem = 0;
  sub.iSubItem = 1;  // Rows are inserted through their main item only.
  EXPECT_EQ(list.send(LVM_INSERTITEMA, 0, &sub), -1);
  ASSERT_EQ(count(), 3);
  EXPECT_EQ(text(0) + text(1) + text(2), "abc");
}

TEST_F(ListViewTest, SubitemTextsAreSetReadAndCut) {
  fill(2);
  LVITEMA set{};
  set.iSubItem = 2;
  set.pszText = const_cast<char*>("third column");
  EXPECT_TRUE(list.send(LVM_SETITEMTEXTA, 1, &set));
  // Rows 0 and 1 exist, so 2 is the first index out of range.
  EXPECT_FALSE(list.send(LVM_SETITEMTEXTA, 2, &set));
  EXPECT_EQ(text(1, 2), "third column");
  EXPECT_EQ(text(1, 1), "");
  EXPECT_EQ(text(0, 2), "");
  EXPECT_EQ(text(1, 0), "row1");

  char buf[6] = "#####";
  LVITEMA get{};
  get.iSubItem = 2;
  get.pszText = buf;
  // The capacity counts the terminator: 4 leaves room for "thi" and a NUL in buf[3], so buf[4]
  // must keep its '#'.
  get.cchTextMax = 4;
  EXPECT_EQ(list.send(LVM_GETITEMTEXTA, 1, &get), 3);
  EXPECT_STREQ(buf, "thi");
  EXPECT_EQ(buf[4], '#');
}

TEST_F(ListViewTest, GetAndSetItemFollowTheirMasks) {
  LVITEMA in{};
  in.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE;
  in.pszText = const_cast<char*>("row");
  in.iImage = 4;
  in.lParam = 1234;
  in.state = LVIS_SELECTED | LVIS_FOCUSED;
  // Focus is named in state but not in stateMask, so only the selection may be stored.
  in.stateMask = LVIS_SELECTED;
  ASSERT_EQ(list.send(LVM_INSERTITEMA, 0, &in), 0);
  EXPECT_EQ(state(0, ~0u), static_cast<UINT>(LVIS_SELECTED));

  LVITEMA set{};
  set.mask = LVIF_PARAM;
  set.lParam = 99;
  set.iImage = 7;  // Not in the mask.
  EXPECT_TRUE(list.send(LVM_SETITEMA, 0, &set));

  char buf[16] = {};
  LVITEMA got{};
  got.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE;
  got.pszText = buf;
  got.cchTextMax = sizeof buf;
  got.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
  EXPECT_TRUE(list.send(LVM_GETITEMA, 0, &got));
  EXPECT_STREQ(buf, "row");
  EXPECT_EQ(got.iImage, 4);
  EXPECT_EQ(got.lParam, 99);
  EXPECT_EQ(got.state, static_cast<UINT>(LVIS_SELECTED));

  // The mask and buffer are still valid here, so the failure comes from the missing row alone.
  got.iItem = 1;
  EXPECT_FALSE(list.send(LVM_GETITEMA, 0, &got));
}

TEST_F(ListViewTest, ColumnsInsertReadAndDelete) {
  const char* names[] = {"code", "name", "price"};
  for (const char* n : {"code", "price"}) {
    LVCOLUMNA c{};
    c.mask = LVCF_TEXT | LVCF_WIDTH;
    c.pszText = const_cast<char*>(n);
    c.cx = 80;
    list.send(LVM_INSERTCOLUMNA, 100, &c);  // Past the end: appended.
  }
  LVCOLUMNA middle{};
  middle.mask = LVCF_TEXT;
  middle.pszText = const_cast<char*>("name");
  // "price" moves from index 1 to 2, which gives the order in names.
  EXPECT_EQ(list.send(LVM_INSERTCOLUMNA, 1, &middle), 1);

  for (int i = 0; i < 3; ++i) {
    char buf[16] = {};
    LVCOLUMNA c{};
    c.mask = LVCF_TEXT;
    c.pszText = buf;
    c.cchTextMax = sizeof buf;
    ASSERT_TRUE(list.send(LVM_GETCOLUMNA, index_param(i), &c));
    EXPECT_STREQ(buf, names[i]);
  }
  EXPECT_TRUE(list.send(LVM_DELETECOLUMN, 1));
  // Two columns are left after the deletion, at 0 and 1.
  EXPECT_FALSE(list.send(LVM_DELETECOLUMN, 2));
  LVCOLUMNA c{};
  EXPECT_FALSE(list.send(LVM_GETCOLUMNA, 2, &c));
}

TEST_F(ListViewTest, CheckBoxesStartUntickedAndTick) {
  fill(1);
  // WPARAM is the mask and LPARAM the new bits; the reply is the style before the change.
  EXPECT_EQ(list.send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES), 0);
  EXPECT_EQ(state(0, LVIS_STATEIMAGEMASK), kUnticked);  // Rows that were there get a box too.
  // These two go in at 0 and 1, which moves the first row to index 2.
  fill(2);
  EXPECT_EQ(state(1, LVIS_STATEIMAGEMASK), kUnticked);

  EXPECT_TRUE(set_state(1, kTicked, LVIS_STATEIMAGEMASK));
  EXPECT_EQ(state(1, LVIS_STATEIMAGEMASK), kTicked);
  EXPECT_EQ(state(0, LVIS_STATEIMAGEMASK), kUnticked);
  EXPECT_TRUE(set_state(-1, kTicked, LVIS_STATEIMAGEMASK));
  // The OR equals kTicked only if both rows are ticked; one unticked row would add 0x1000.
  EXPECT_EQ(state(0, LVIS_STATEIMAGEMASK) | state(1, LVIS_STATEIMAGEMASK), kTicked);

  set_state(-1, kUnticked, LVIS_STATEIMAGEMASK);
  LVITEMA ticked{};  // A row inserted ticked stays ticked.
  ticked.mask = LVIF_STATE;
  ticked.iItem = 2;
  ticked.state = kTicked;
  ticked.stateMask = LVIS_STATEIMAGEMASK;
  ASSERT_EQ(list.send(LVM_INSERTITEMA, 0, &ticked), 2);
  EXPECT_EQ(state(2, LVIS_STATEIMAGEMASK), kTicked);
  EXPECT_EQ(state(1, LVIS_STATEIMAGEMASK), kUnticked);
}

TEST_F(ListViewTest, ExtendedStyleChangesOnlyMaskedBits) {
  EXPECT_EQ(list.send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, intptr_t{0x24}), 0);  // 0: every bit.
  // Clears 0x20 alone: 0x24 is returned as the old style and 0x04 remains.
  EXPECT_EQ(list.send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0x20, intptr_t{0}), 0x24);
  EXPECT_EQ(list.send(LVM_GETEXTENDEDLISTVIEWSTYLE), LVS_EX_CHECKBOXES);
}

TEST_F(ListViewTest, GetNextItemFindsSelectedRowsAfterTheStart) {
  fill(5);
  set_state(1, LVIS_SELECTED, LVIS_SELECTED);
  set_state(3, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(all_with(LVNI_SELECTED), (Rows{1, 3}));
  EXPECT_EQ(all_with(LVNI_ALL), (Rows{0, 1, 2, 3, 4}));
  EXPECT_EQ(next(1, LVNI_SELECTED), 3);  // The start row itself is skipped.
  EXPECT_EQ(next(4, LVNI_ALL), -1);

  EXPECT_TRUE(set_state(-1, 0, LVIS_SELECTED));
  EXPECT_EQ(all_with(LVNI_SELECTED), Rows{});
  EXPECT_TRUE(set_state(-1, LVIS_SELECTED, LVIS_SELECTED));
  EXPECT_EQ(all_with(LVNI_SELECTED).size(), 5u);
  EXPECT_FALSE(set_state(5, LVIS_SELECTED, LVIS_SELECTED));
}

TEST_F(ListViewTest, OnlyOneRowHoldsTheFocus) {
  fill(3);
  set_state(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
  set_state(2, LVIS_FOCUSED, LVIS_FOCUSED);
  EXPECT_EQ(all_with(LVNI_FOCUSED), (Rows{2}));
  EXPECT_EQ(state(0, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));  // Selection stays.
  // Flags combine as "and": row 2 has only the focus and row 0 only the selection, so neither
  // matches.
  EXPECT_EQ(all_with(LVNI_FOCUSED | LVNI_SELECTED), Rows{});

  set_state(1, LVIS_FOCUSED, LVIS_FOCUSED);
  set_state(-1, LVIS_FOCUSED, LVIS_FOCUSED);  // Cannot focus every row: focus stays.
  EXPECT_EQ(all_with(LVNI_FOCUSED), (Rows{1}));

  LVITEMA it{};
  it.mask = LVIF_STATE;
  it.iItem = 0;
  it.state = LVIS_FOCUSED;
  it.stateMask = LVIS_FOCUSED;
  // The focused row 1 moves to index 2 and must lose the focus to the new row.
  list.send(LVM_INSERTITEMA, 0, &it);
  EXPECT_EQ(all_with(LVNI_FOCUSED), (Rows{0}));

  // Clearing the focus on every row is allowed, unlike setting it.
  set_state(-1, 0, LVIS_FOCUSED);
  EXPECT_EQ(all_with(LVNI_FOCUSED), Rows{});
}

TEST_F(ListViewTest, DeletingRowsMovesTheRestUp) {
  fill(4);
  set_state(2, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_TRUE(list.send(LVM_DELETEITEM, 1));
  EXPECT_FALSE(list.send(LVM_DELETEITEM, 3));
  EXPECT_EQ(count(), 3);
  EXPECT_EQ(text(1), "row2");
  // The selection belongs to the row, not the index: it moved from 2 to 1 with "row2".
  EXPECT_EQ(all_with(LVNI_SELECTED), (Rows{1}));

  EXPECT_TRUE(list.send(LVM_DELETEALLITEMS));
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(next(-1, LVNI_ALL), -1);
}

TEST_F(ListViewTest, SetImageListReturnsThePreviousOne) {
  EXPECT_EQ(list.send(LVM_SETIMAGELIST, 1, intptr_t{0x10}), 0);
  // The same WPARAM is used twice, so this returns the 0x10 stored just before; the first reply of
  // 0 meant there was none.
  EXPECT_EQ(list.send(LVM_SETIMAGELIST, 1, intptr_t{0x20}), 0x10);
}

}  // namespace
