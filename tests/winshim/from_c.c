/* Hosts written in C include the header too: this file is built as strict C99 and drives a
 * tree view the way such a host does. */
#include "from_c.h"

#include <stddef.h>

#include "winshim.h"

int32_t from_c_tree_round_trip(void) {
  int32_t hwnd = winshim_create_window("SysTreeView32");
  TVINSERTSTRUCTA in = {0};
  TVITEMA item = {0};
  char buf[8] = {0};
  HTREEITEM parent;
  int32_t result = -1;

  in.hParent = TVI_ROOT;
  in.hInsertAfter = TVI_LAST;
  in.item.mask = TVIF_TEXT | TVIF_PARAM;
  in.item.pszText = "parent";
  in.item.lParam = 42;
  parent = (HTREEITEM)winshim_send_message(hwnd, TVM_INSERTITEMA, 0, (LPARAM)&in);
  in.hParent = parent;
  in.item.pszText = "child";
  winshim_send_message(hwnd, TVM_INSERTITEMA, 0, (LPARAM)&in);

  item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
  item.hItem = parent;
  item.pszText = buf;
  item.cchTextMax = (int)sizeof buf;
  if (winshim_send_message(hwnd, TVM_GETITEMA, 0, (LPARAM)&item) && item.cChildren == 1 &&
      item.lParam == 42 && buf[0] == 'p') {
    result = (int32_t)winshim_send_message(hwnd, TVM_GETCOUNT, 0, 0);
  }
  winshim_destroy_window(hwnd);
  return result;
}
