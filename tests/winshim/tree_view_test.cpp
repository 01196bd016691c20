/*
 * Exercises a tree view through its messages: inserting, walking, deleting, and reading or
 * changing fields and states. Each test gets a fresh tree from the fixture, whose helpers turn
 * message replies into item handles, texts and flags. The central check is children, which walks a
 * sibling list in both directions and tests the parent links, so a wrong link fails even if the
 * texts come out right. Items are known by handle only, and a null handle means failure, no
 * neighbour or the top level, depending on the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "control.h"

namespace {

// Message replies and LPARAM are integers of pointer size, so handles pass through these two casts
// without losing bits.
HTREEITEM as_item(intptr_t result) { return reinterpret_cast<HTREEITEM>(result); }
intptr_t as_param(HTREEITEM item) { return reinterpret_cast<intptr_t>(item); }

class TreeViewTest : public ::testing::Test {
 protected:
  // Returns null when the tree refuses the parent or the position.
  HTREEITEM insert(HTREEITEM parent, HTREEITEM after, const char* text) {
    TVINSERTSTRUCTA in{};
    in.hParent = parent;
    in.hInsertAfter = after;
    in.item.mask = TVIF_TEXT;
    in.item.pszText = const_cast<char*>(text);
    return as_item(tree.send(TVM_INSERTITEMA, 0, &in));
  }
  HTREEITEM add(HTREEITEM parent, const char* text) { return insert(parent, TVI_LAST, text); }

  // `code` names the relation to follow; for the root and the caret the tests pass a null item.
  HTREEITEM next(HTREEITEM item, UINT code) const {
    return as_item(tree.send(TVM_GETNEXTITEM, code, as_param(item)));
  }
  intptr_t count() const { return tree.send(TVM_GETCOUNT); }
  // The mask is zero, so no field is requested and the reply says only whether the item exists.
  bool known(HTREEITEM item) const {
    TVITEMA it{};
    it.hItem = item;
    return tree.send(TVM_GETITEMA, 0, &it) != 0;
  }
  // A dead handle gives "<unknown>", which keeps it apart from an item whose text is empty.
  std::string text(HTREEITEM item) const {
    char buf[64] = {};
    TVITEMA it{};
    it.mask = TVIF_TEXT;
    it.hItem = item;
    it.pszText = buf;
    it.cchTextMax = sizeof buf;
    return tree.send(TVM_GETITEMA, 0, &it) ? buf : "<unknown>";
  }
  UINT state(HTREEITEM item, UINT mask) const {
    return static_cast<UINT>(tree.send(TVM_GETITEMSTATE, reinterpret_cast<uintptr_t>(item), mask));
  }
  // Starts at -1 so that a failed read cannot pass for "no children".
  int child_flag(HTREEITEM item) const {
    TVITEMA it{};
    it.mask = TVIF_CHILDREN;
    it.hItem = item;
    it.cChildren = -1;
    tree.send(TVM_GETITEMA, 0, &it);
    return it.cChildren;
  }

  // The texts under `parent` (NULL: top level) walked forwards, after checking that PREVIOUS
  // walks the same list backwards and PARENT leads back to `parent`.
  std::vector<std::string> children(HTREEITEM parent) const {
    std::vector<HTREEITEM> forward;
    // The top level has no item to ask for a child, so a null parent starts from TVGN_ROOT.
    for (HTREEITEM i = parent ? next(parent, TVGN_CHILD) : next(nullptr, TVGN_ROOT); i;
         i = next(i, TVGN_NEXT)) {
      forward.push_back(i);
      EXPECT_EQ(next(i, TVGN_PARENT), parent);
    }
    std::vector<HTREEITEM> backward;
    for (HTREEITEM i = forward.empty() ? nullptr : forward.back(); i; i = next(i, TVGN_PREVIOUS)) {
      // Inserting at the front turns the backward walk into forward order; a broken PREVIOUS link
      // then shows as a shorter or different list.
      backward.insert(backward.begin(), i);
    }
    EXPECT_EQ(forward, backward);
    std::vector<std::string> texts;
    for (HTREEITEM i : forward) texts.push_back(text(i));
    return texts;
  }

  Control tree{"SysTreeView32"};
};

using Texts = std::vector<std::string>;

TEST_F(TreeViewTest, InsertAfterPlacesAmongSiblings) {
  const HTREEITEM b = add(TVI_ROOT, "b");
  const HTREEITEM d = add(nullptr, "d");  // NULL parent is the top level as well.
  insert(TVI_ROOT, TVI_FIRST, "a");
  insert(TVI_ROOT, b, "c");
  insert(TVI_ROOT, d, "e");  // After the last sibling: TVI_LAST must now follow it.
  add(TVI_ROOT, "f");
  EXPECT_EQ(children(nullptr), (Texts{"a", "b", "c", "d", "e", "f"}));

  insert(b, TVI_FIRST, "b2");  // Into an empty child list.
  insert(b, TVI_FIRST, "b1");
  add(b, "b3");
  EXPECT_EQ(children(b), (Texts{"b1", "b2", "b3"}));
  // Six items at the top and three under b.
  EXPECT_EQ(count(), 9);
}

TEST_F(TreeViewTest, InsertRefusesUnknownParentOrForeignPosition) {
  const HTREEITEM a = add(TVI_ROOT, "a");
  const HTREEITEM a1 = add(a, "a1");
  Control other("SysTreeView32");
  TVINSERTSTRUCTA in{};
  in.hParent = TVI_ROOT;
  in.hInsertAfter = TVI_LAST;
  // A zero mask is enough, as only a handle is needed. The other tree stays alive, so the handle
  // is valid there and must be refused here because of its owner.
  const HTREEITEM foreign = as_item(other.send(TVM_INSERTITEMA, 0, &in));
  ASSERT_NE(foreign, nullptr);

  EXPECT_EQ(add(foreign, "x"), nullptr);          // An item of another tree.
  EXPECT_EQ(insert(TVI_ROOT, a1, "x"), nullptr);  // A position under another parent.
  EXPECT_EQ(insert(a, foreign, "x"), nullptr);
  EXPECT_EQ(tree.send(TVM_INSERTITEMA, 0, intptr_t{0}), 0);
  // The refused inserts must leave nothing behind; only a and a1 count.
  EXPECT_EQ(count(), 2);
}

TEST_F(TreeViewTest, HandlesAreNeverReusedAndNeedAllPointerBits) {
  const HTREEITEM first = add(TVI_ROOT, "first");
  ASSERT_TRUE(tree.send(TVM_DELETEITEM, 0, as_param(first)));
  const HTREEITEM second = add(TVI_ROOT, "second");
  EXPECT_NE(second, first);
  EXPECT_FALSE(known(first));
  // A handle kept in 32 bits must stop working, as on 64-bit Windows.
  const auto squeezed = reinterpret_cast<HTREEITEM>(
      static_cast<uintptr_t>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(second))));
  // Dropping the upper 32 bits must change the handle, so live handles need bits set there; a
  // small number would survive the cast and still be found.
  EXPECT_FALSE(known(squeezed));
}

TEST_F(TreeViewTest, GetNextItemNavigates) {
  const HTREEITEM a = add(TVI_ROOT, "a");
  const HTREEITEM a1 = add(a, "a1");
  const HTREEITEM a2 = add(a, "a2");
  const HTREEITEM b = add(TVI_ROOT, "b");
  struct Case {
    UINT code;
    HTREEITEM from;
    HTREEITEM expected;
  };
  // For TVGN_CHILD, null and TVI_ROOT both mean the top level. The caret is asked for here before
  // anything is selected, so it is null.
  const Case cases[] = {
      {TVGN_ROOT, nullptr, a},        {TVGN_CHILD, nullptr, a},
      {TVGN_CHILD, TVI_ROOT, a},      {TVGN_CHILD, a, a1},
      {TVGN_CHILD, a1, nullptr},      {TVGN_NEXT, a1, a2},
      {TVGN_NEXT, a2, nullptr},       {TVGN_NEXT, a, b},
      {TVGN_PREVIOUS, b, a},          {TVGN_PREVIOUS, a, nullptr},
      {TVGN_PARENT, a2, a},           {TVGN_PARENT, a, nullptr},
      {TVGN_CARET, nullptr, nullptr}, {TVGN_NEXT, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(next(c.from, c.code), c.expected) << "code " << c.code << " from " << text(c.from);
  }

  ASSERT_TRUE(tree.send(TVM_SELECTITEM, TVGN_CARET, as_param(a2)));
  EXPECT_EQ(next(nullptr, TVGN_CARET), a2);
  // Selecting item 0 clears the selection and counts as success.
  ASSERT_TRUE(tree.send(TVM_SELECTITEM, TVGN_CARET, intptr_t{0}));
  EXPECT_EQ(next(nullptr, TVGN_CARET), nullptr);
}

TEST_F(TreeViewTest, DeleteRemovesTheWholeSubtreeAndRelinksSiblings) {
  const HTREEITEM a = add(TVI_ROOT, "a");
  const HTREEITEM b = add(TVI_ROOT, "b");
  const HTREEITEM b1 = add(b, "b1");
  const HTREEITEM b11 = add(b1, "b11");
  const HTREEITEM b2 = add(b, "b2");
  add(TVI_ROOT, "c");
  // The caret sits two levels below b, so deleting b must look for it in the whole subtree, not
  // just at b.
  ASSERT_TRUE(tree.send(TVM_SELECTITEM, TVGN_CARET, as_param(b11)));

  EXPECT_TRUE(tree.send(TVM_DELETEITEM, 0, as_param(b)));
  EXPECT_EQ(children(nullptr), (Texts{"a", "c"}));
  EXPECT_EQ(count(), 2);
  for (HTREEITEM gone : {b, b1, b11, b2}) EXPECT_FALSE(known(gone));
  EXPECT_EQ(next(nullptr, TVGN_CARET), nullptr);  // The selection went with its subtree.
  EXPECT_FALSE(tree.send(TVM_DELETEITEM, 0, as_param(b)));

  // With a gone the root link has to move on to c, a different case from closing the gap that b
  // left in the middle.
  EXPECT_TRUE(tree.send(TVM_DELETEITEM, 0, as_param(a)));  // The first sibling.
  EXPECT_EQ(children(nullptr), (Texts{"c"}));
}

TEST_F(TreeViewTest, DeletingAnotherItemKeepsTheSelection) {
  const HTREEITEM a = add(TVI_ROOT, "a");
  const HTREEITEM b = add(TVI_ROOT, "b");
  ASSERT_TRUE(tree.send(TVM_SELECTITEM, TVGN_CARET, as_param(a)));
  ASSERT_TRUE(tree.send(TVM_DELETEITEM, 0, as_param(b)));
  EXPECT_EQ(next(nullptr, TVGN_CARET), a);
}

// Reuses the fixture's helpers; the parameter is the LPARAM given to TVM_DELETEITEM.
class TreeViewDeleteAllTest : public TreeViewTest,
                              public ::testing::WithParamInterface<intptr_t> {};

TEST_P(TreeViewDeleteAllTest, EmptiesTheTreeAndItStaysUsable) {
  const HTREEITEM a = add(TVI_ROOT, "a");
  add(a, "a1");
  add(TVI_ROOT, "b");
  ASSERT_TRUE(tree.send(TVM_SELECTITEM, TVGN_CARET, as_param(a)));

  EXPECT_TRUE(tree.send(TVM_DELETEITEM, 0, GetParam()));
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(next(nullptr, TVGN_ROOT), nullptr);
  EXPECT_EQ(next(nullptr, TVGN_CARET), nullptr);
  EXPECT_FALSE(known(a));

  // Stale first or last links from the emptied tree would lose this item or attach it to a deleted
  // one.
  add(TVI_ROOT, "new");
  EXPECT_EQ(children(nullptr), (Texts{"new"}));
}

// TVI_ROOT and null must both delete every item.
INSTANTIATE_TEST_SUITE_P(RootOrNull, TreeViewDeleteAllTest,
                         ::testing::Values(as_param(TVI_ROOT), intptr_t{0}));

TEST_F(TreeViewTest, DeepSubtreeDeletesWithoutRecursion) {
  const HTREEITEM top = add(TVI_ROOT, "top");
  HTREEITEM parent = top;
  // Each item becomes the parent of the next, a chain 200,000 deep below top. A delete that called
  // itself once per level could exhaust the stack.
  for (int i = 0; i < 200000; ++i) parent = add(parent, "x");
  EXPECT_EQ(count(), 200001);
  EXPECT_TRUE(tree.send(TVM_DELETEITEM, 0, as_param(top)));
  EXPECT_EQ(count(), 0);
}

TEST_F(TreeViewTest, ChildFlagFollowsRealChildren) {
  TVINSERTSTRUCTA in{};
  in.hParent = TVI_ROOT;
  in.hInsertAfter = TVI_LAST;
  in.item.mask = TVIF_CHILDREN;
  in.item.cChildren = 1;  // A claimed child that never comes.
  const HTREEITEM a = as_item(tree.send(TVM_INSERTITEMA, 0, &in));
  // The flag is worked out from real children, so the claimed 1 reads back as 0.
  EXPECT_EQ(child_flag(a), 0);

  const HTREEITEM a1 = add(a, "a1");
  EXPECT_EQ(child_flag(a), 1);
  EXPECT_EQ(child_flag(a1), 0);
  tree.send(TVM_DELETEITEM, 0, as_param(a1));
  EXPECT_EQ(child_flag(a), 0);
}

TEST_F(TreeViewTest, TextIsCutToTheCallersBuffer) {
  const HTREEITEM item = add(TVI_ROOT, "abcdef");
  struct Case {
    int capacity;
    const char* expected;
  };
  // Capacities count the terminator: 1 leaves no room for text, 6 loses the last letter and 7 is
  // the exact fit.
  for (const Case& c : {Case{1, ""}, Case{4, "abc"}, Case{6, "abcde"}, Case{7, "abcdef"}}) {
    char buf[16];
    // Fills the whole array with '#', so that the first byte past the stated capacity shows
    // whether it was overwritten.
    std::fill(std::begin(buf), std::end(buf), '#');
    TVITEMA it{};
    it.mask = TVIF_TEXT;
    it.hItem = item;
    it.pszText = buf;
    it.cchTextMax = c.capacity;
    ASSERT_TRUE(tree.send(TVM_GETITEMA, 0, &it));
    EXPECT_STREQ(buf, c.expected) << "capacity " << c.capacity;
    EXPECT_EQ(buf[c.capacity], '#') << "wrote past capacity " << c.capacity;
  }
}

TEST_F(TreeViewTest, FieldsAndStatesFollowTheirMasks) {
  TVINSERTSTRUCTA in{};
  in.hParent = TVI_ROOT;
  in.hInsertAfter = TVI_LAST;
  in.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
  in.item.pszText = const_cast<char*>("item");
  in.item.iImage = 3;
  in.item.iSelectedImage = 4;
  in.item.lParam = -77;
  in.item.state = TVIS_BOLD | TVIS_EXPANDED;
  in.item.stateMask = TVIS_BOLD;  // Only bold is meant.
  const HTREEITEM item = as_item(tree.send(TVM_INSERTITEMA, 0, &in));
  // Asking for all bits proves that the expanded bit, outside stateMask, was not stored.
  EXPECT_EQ(state(item, ~0u), static_cast<UINT>(TVIS_BOLD));

  TVITEMA set{};
  set.hItem = item;
  set.mask = TVIF_STATE | TVIF_IMAGE;
  set.iImage = 5;
  set.lParam = 99;  // Not in the mask.
  set.state = TVIS_EXPANDED;
  set.stateMask = TVIS_EXPANDED;
  ASSERT_TRUE(tree.send(TVM_SETITEMA, 0, &set));
  // The update named only the expanded bit, so bold has to survive it.
  EXPECT_EQ(state(item, ~0u), static_cast<UINT>(TVIS_BOLD | TVIS_EXPANDED));
  EXPECT_EQ(state(item, TVIS_BOLD), static_cast<UINT>(TVIS_BOLD));

  TVITEMA got{};
  got.hItem = item;
  got.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
  // Bold is set too, but must not appear in got.state because this mask leaves it out.
  got.stateMask = TVIS_EXPANDED;
  ASSERT_TRUE(tree.send(TVM_GETITEMA, 0, &got));
  EXPECT_EQ(got.iImage, 5);
  EXPECT_EQ(got.iSelectedImage, 4);
  EXPECT_EQ(got.lParam, -77);
  EXPECT_EQ(got.state, static_cast<UINT>(TVIS_EXPANDED));
  EXPECT_EQ(text(item), "item");

  set = {};
  // The mask is zero after the reset, so the handle alone can cause the refusal.
  set.hItem = reinterpret_cast<HTREEITEM>(uintptr_t{12345});
  EXPECT_FALSE(tree.send(TVM_SETITEMA, 0, &set));
}

TEST_F(TreeViewTest, ExpandAndSelectDriveTheirStateBits) {
  const HTREEITEM a = add(TVI_ROOT, "a");
  const HTREEITEM b = add(TVI_ROOT, "b");
  // TVM_GETITEMSTATE takes the item in WPARAM, while expand and select take it in LPARAM.
  const auto item = reinterpret_cast<uintptr_t>(a);

  EXPECT_TRUE(tree.send(TVM_EXPAND, TVE_EXPAND, as_param(a)));
  EXPECT_EQ(state(a, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
  EXPECT_TRUE(tree.send(TVM_EXPAND, TVE_COLLAPSE, as_param(a)));
  EXPECT_EQ(state(a, TVIS_EXPANDED), 0u);
  EXPECT_EQ(tree.send(TVM_GETITEMSTATE, item, intptr_t{0}), 0);

  tree.send(TVM_SELECTITEM, TVGN_CARET, as_param(a));
  // Moving the caret must also take the selected bit away from a.
  tree.send(TVM_SELECTITEM, TVGN_CARET, as_param(b));
  EXPECT_EQ(state(a, TVIS_SELECTED), 0u);
  EXPECT_EQ(state(b, TVIS_SELECTED), static_cast<UINT>(TVIS_SELECTED));
  EXPECT_FALSE(tree.send(TVM_SELECTITEM, TVGN_CARET, intptr_t{12345}));
  // A refused selection leaves the earlier one in place.
  EXPECT_EQ(next(nullptr, TVGN_CARET), b);
}

TEST_F(TreeViewTest, SetImageListReturnsThePreviousOne) {
  EXPECT_EQ(tree.send(TVM_SETIMAGELIST, 0, intptr_t{0x1000}), 0);
  EXPECT_EQ(tree.send(TVM_SETIMAGELIST, 0, intptr_t{0x2000}), 0x1000);
  // WPARAM chooses the list, so the handle stored under 0 must not come back for 2.
  EXPECT_EQ(tree.send(TVM_SETIMAGELIST, 2, intptr_t{0x3000}), 0);  // The state list is apart.
}

}  // namespace
