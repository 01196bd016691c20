// Filling and reading tree items, list rows and combo entries by handle, as the module's
// routines do.
#pragma once

#include <windows.h>
// commctrl.h builds on the types of windows.h.
#include <commctrl.h>

#include <cstdint>
#include <string>

namespace uitest {

// The handle arrives as a 32-bit integer. Going through intptr_t sign-extends it to pointer width,
// which is how Windows widens window handles in a 64-bit program.
inline HWND as_hwnd(int32_t handle) {
  return reinterpret_cast<HWND>(static_cast<intptr_t>(handle));
}

// Inserts behind the parent's existing children, so call order is display order. The returned
// handle serves as parent for the next level; it is null when the insertion fails.
inline HTREEITEM add_item(HWND tree, HTREEITEM parent, const char* text, UINT state = 0,
                          int image = 0) {
  TVINSERTSTRUCTA in{};
  in.hParent = parent;
  in.hInsertAfter = TVI_LAST;
  in.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
  // The same bits serve as value and mask: the named states are set, and 0 touches none.
  in.item.state = in.item.stateMask = state;
  in.item.pszText = const_cast<char*>(text);
  // Both images are equal, so the picture stays the same when the item is selected.
  in.item.iImage = in.item.iSelectedImage = image;
  return reinterpret_cast<HTREEITEM>(
      SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&in)));
}

inline bool expanded(HWND tree, HTREEITEM item) {
  return (TreeView_GetItemState(tree, item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

inline void add_column(HWND list, int index, const char* text, int width = 60) {
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = width;
  column.pszText = const_cast<char*>(text);
  SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(&column));
}

inline void add_row(HWND list, int row, const char* text) {
  // iSubItem stays 0 from the zeroing, so the text belongs to the first column.
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = row;
  item.pszText = const_cast<char*>(text);
  SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

inline UINT row_state(HWND list, int row, UINT mask) {
  return ListView_GetItemState(list, row, mask);
}

// This is the row with the focus, which need not be selected; -1 when there is none.
inline int current_row(HWND list) { return ListView_GetNextItem(list, -1, LVNI_FOCUSED); }

// The selected rows as "0,2".
inline std::string selected_rows(HWND list) {
  std::string out;
  for (int row = 0, n = ListView_GetItemCount(list); row < n; ++row) {
    // The comma goes before each row but the first: rows 0 and 2 give "0", then "0,2".
    if (row_state(list, row, LVIS_SELECTED)) out += (out.empty() ? "" : ",") + std::to_string(row);
  }
  return out;
}

inline void add_entry(HWND combo, const char* text) {
  SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

inline std::string text_of(HWND hwnd) {
  // Text beyond 511 bytes is cut, as the terminator takes the last place.
  char text[512] = {};
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

}  // namespace uitest
