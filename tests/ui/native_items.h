// Filling and reading tree items, list rows and combo entries by handle, as the module's
// routines do with platform::send_message.
#pragma once

#include <winshim.h>

#include <cstdint>
#include <string>

namespace ui_test {

// Returns the new item's handle, which can be passed as the parent of the next one; TVI_LAST keeps
// siblings in the order they are added. The cast is needed because the structure also serves for
// reading text and so has a non-const pointer; inserting does not write through it.
inline HTREEITEM add_item(int32_t tree, HTREEITEM parent, const char* text) {
  TVINSERTSTRUCTA in{};
  in.hParent = parent;
  in.hInsertAfter = TVI_LAST;
  in.item.mask = TVIF_TEXT;
  in.item.pszText = const_cast<char*>(text);
  return reinterpret_cast<HTREEITEM>(
      winshim_send_message(tree, TVM_INSERTITEMA, 0, reinterpret_cast<intptr_t>(&in)));
}

// The last parameter is a mask, so the answer is non-zero only when the expanded bit is set.
inline bool expanded(int32_t tree, HTREEITEM item) {
  return winshim_send_message(tree, TVM_GETITEMSTATE, reinterpret_cast<uintptr_t>(item),
                              TVIS_EXPANDED) != 0;
}

// For a tree the "caret" item is the selected one; the result is null when nothing is selected.
inline HTREEITEM selected_item(int32_t tree) {
  return reinterpret_cast<HTREEITEM>(winshim_send_message(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

// The zeroed structure leaves the subitem at 0, so the text goes in the first column.
inline void add_row(int32_t list, int32_t row, const char* text) {
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = row;
  item.pszText = const_cast<char*>(text);
  winshim_send_message(list, LVM_INSERTITEMA, 0, reinterpret_cast<intptr_t>(&item));
}

// The control reads only the fields named in the mask, so the width of 60 counts because of
// LVCF_WIDTH.
inline void add_column(int32_t list, int32_t index, const char* text) {
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = 60;
  column.pszText = const_cast<char*>(text);
  winshim_send_message(list, LVM_INSERTCOLUMNA, static_cast<uintptr_t>(index),
                       reinterpret_cast<intptr_t>(&column));
}

// Returns only the state bits that are in `mask`, so a caller asking for one bit can test the
// result against zero.
inline UINT row_state(int32_t list, int32_t row, UINT mask) {
  return static_cast<UINT>(
      winshim_send_message(list, LVM_GETITEMSTATE, static_cast<uintptr_t>(row), mask));
}

// The current row (the focused one), -1 for none.
inline int32_t current_row(int32_t list) {
  // The search starts after the given row, so -1 makes it include row 0.
  return static_cast<int32_t>(
      winshim_send_message(list, LVM_GETNEXTITEM, static_cast<uintptr_t>(-1), LVNI_FOCUSED));
}

// The selected rows as "0,2".
inline std::string selected_rows(int32_t list) {
  std::string out;
  const auto count = winshim_send_message(list, LVM_GETITEMCOUNT, 0, 0);
  for (int32_t row = 0; row < count; ++row) {
    if (!row_state(list, row, LVIS_SELECTED)) continue;
    // The comma goes in front of every number but the first: with rows 0 and 2 selected, `out` is
    // "0" and then "0,2"; with none selected it stays empty.
    out += (out.empty() ? "" : ",") + std::to_string(row);
  }
  return out;
}

inline void add_entry(int32_t combo, const char* text) {
  winshim_send_message(combo, CB_ADDSTRING, 0, reinterpret_cast<intptr_t>(text));
}

}  // namespace ui_test
