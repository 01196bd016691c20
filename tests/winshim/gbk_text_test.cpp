// Texts are GBK bytes end to end. This file is compiled with a GBK execution charset, so the
// literals below are what the module's own literals are.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "control.h"

namespace {

const char kName[] = "华东区·上海仓库";

TEST(GbkText, LiteralsAreGbk) {
  EXPECT_EQ(std::strncmp("中文", "\xd6\xd0\xce\xc4", 5), 0);
  EXPECT_EQ(std::strlen(kName), 16u);  // Eight characters, the middle dot double-byte too.
}

TEST(GbkText, RoundTripsThroughEveryControl) {
  Control tree("SysTreeView32");
  TVINSERTSTRUCTA in{};
  in.hParent = TVI_ROOT;
  in.hInsertAfter = TVI_LAST;
  in.item.mask = TVIF_TEXT;
  in.item.pszText = const_cast<char*>(kName);
  char buf[64] = {};
  TVITEMA get{};
  get.mask = TVIF_TEXT;
  get.hItem = reinterpret_cast<HTREEITEM>(tree.send(TVM_INSERTITEMA, 0, &in));
  get.pszText = buf;
  get.cchTextMax = sizeof buf;
  ASSERT_TRUE(tree.send(TVM_GETITEMA, 0, &get));
  EXPECT_STREQ(buf, kName);

  Control list("SysListView32");
  LVITEMA row{};
  row.mask = LVIF_TEXT;
  row.pszText = const_cast<char*>(kName);
  list.send(LVM_INSERTITEMA, 0, &row);
  std::memset(buf, 0, sizeof buf);
  row.pszText = buf;
  row.cchTextMax = sizeof buf;
  EXPECT_EQ(list.send(LVM_GETITEMTEXTA, 0, &row), 16);
  EXPECT_STREQ(buf, kName);

  Control combo("ComboBox");
  combo.send(CB_ADDSTRING, 0, kName);
  std::memset(buf, 0, sizeof buf);
  EXPECT_EQ(combo.send(CB_GETLBTEXT, 0, buf), 16);
  EXPECT_STREQ(buf, kName);
  EXPECT_EQ(combo.send(CB_FINDSTRINGEXACT, index_param(-1), kName), 0);
}

TEST(GbkText, CaseFoldingLeavesDoubleByteCharactersAlone) {
  // 0x81 0x41 and 0x81 0x61 are two different characters whose trail bytes are 'A' and 'a'.
  Control combo("ComboBox");
  combo.send(CB_ADDSTRING, 0, "\x81\x61");
  combo.send(CB_ADDSTRING, 0, "\x81\x41");
  EXPECT_EQ(combo.send(CB_FINDSTRINGEXACT, index_param(-1), "\x81\x41"), 1);
  EXPECT_EQ(combo.send(CB_FINDSTRINGEXACT, index_param(-1), "\x81\x61"), 0);
}

}  // namespace
